// The beam group's view of what stands under it: which chain nodes hold it, its depth at a point,
// its narrowest column, whether two groups are alike for drawing once, and how two groups meet.
#include "model/members/RbBeamGroup.h"

#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <cmath>
#include <utility>

namespace {

const BYTE kKindMask = 0x1F;
const BYTE kFreeEnds = 0x20 | 0x40;
const BYTE kArcSpan = 0x80;
const BYTE kFrameBeam = 1;
const BYTE kCantilever = 6;
const double kTwoPi = 2.0 * 3.14159265358979323846;
const double kJoinAngleTolerance = 0.001;
const double kSpanLengthTolerance = 10.0;
const double kWidthTolerance = 1e-6;

int Depth(const RbBeamSpan& span)
{
    // The packed size holds the depth in its high 16 bits and the width in its low 16: 0x025800FA
    // is depth 600, width 250.
    return static_cast<int>(span.GetSize() >> 16);
}

int Width(const RbBeamSpan& span)
{
    return static_cast<int>(span.GetSize() & 0xFFFF);
}

RbColumn* ColumnOfNode(RbStory& story, int node)
{
    const int index = story.FindColumnIndex(node);
    return index >= 0 ? story.GetColumnArray()[index] : nullptr;
}

RbWall* WallOfNode(RbStory& story, int node)
{
    CMyArray<RbWall*, RbWall*>& walls = story.GetWallArray();
    for (int i = 0; i < walls.GetSize(); ++i)
        if (walls[i] != nullptr && (walls[i]->GetEnd1() == node || walls[i]->GetEnd2() == node))
            return walls[i];
    return nullptr;
}

// Two directions of [0, 2*pi) that lie on either side of the +x axis are as close as their distance
// round it; a direction that could not be had (-1.0) matches only itself.
double DirectionDifference(double a, double b)
{
    double d = std::fabs(a - b);
    // Wrapping must not touch -1.0: against 5.2832 the plain distance is 6.2832, which wrapped
    // would be about 0 and pass as a match.
    if (a < 0.0 || b < 0.0)
        return d;
    return std::fmin(d, kTwoPi - d);
}

}  // namespace

// ---- Supports ----

bool RbBeamGroup::IsGeometricSupport(int node) const
{
    RbStory* story = GetOwner();
    return story->HasColumn(node) != 0 || story->HasWall(node, nullptr) != 0;
}

// The story's groups are asked in array order, and the first that decides ends the search. A
// deeper beam holds the node, a shallower one does not, and at equal depth the kind decides; an
// equal beam that is neither frame beam nor cantilever leaves the question to the next group.
bool RbBeamGroup::IsHeldByCrossingBeams(int v, int depth, int nodesLeft, bool& crossed) const
{
    RbStory* story = GetOwner();
    CPoint2d p;
    NodePoint(v, p);
    CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = story->GetBeamGroupArray();
    for (int k = 0; k < groups.GetSize(); ++k) {
        const RbBeamGroup* g = groups[k];
        if (g == nullptr || g->GetID() == GetID())
            continue;
        const int h = g->GetHeight(p);
        if (h != 0)
            crossed = true;
        if (h > depth)
            return true;
        if (h != depth)
            continue;
        const BYTE kind = g->GetType() & kKindMask;
        // An equal frame beam holds the node unless this group has a free end and two nodes are
        // left in the caller's list. In a one-span group with a free end, the end node is tested
        // first and dropped; the start node then counts one node left and is held.
        if (kind == kFrameBeam)
            return !((m_byType & kFreeEnds) != 0 && nodesLeft == 2);
        if (kind == kCantilever) {
            SpanList spans;
            GetLiveBeams(spans);
            // An equal cantilever holds a chain of several spans, but a single span only when its
            // other end has no column or wall.
            if (spans.GetSize() != 1)
                return true;
            CArray<int, int> nodes;
            GetNodeIds(&nodes);
            const int other = nodes[0] != v ? nodes[0] : nodes[1];
            return !IsGeometricSupport(other);
        }
    }
    return false;
}

int RbBeamGroup::GetSupports(CArray<int, int>* nodes, int* onlyBeams) const
{
    CArray<int, int> local;
    CArray<int, int>& list = nodes != nullptr ? *nodes : local;
    list.RemoveAll();
    // onlyBeams is not written on this exit, so the caller must give it a starting value.
    if (GetNodeIds(&list) <= 0)
        return 0;
    if (onlyBeams != nullptr)
        *onlyBeams = 1;
    SpanList spans;
    GetLiveBeams(spans);
    CArray<int, int> crossings;
    // Walking from the end keeps the lower indexes valid after a removal, so node i is still the
    // end of span i - 1; node 0 takes the first span's depth.
    for (int i = list.GetSize() - 1; i >= 0; --i) {
        const int v = list[i];
        if (IsGeometricSupport(v)) {
            if (onlyBeams != nullptr)
                *onlyBeams = 0;
            continue;
        }
        const int depth = Depth(*spans[i > 0 ? i - 1 : 0]);
        bool crossed = false;
        const bool support = IsHeldByCrossingBeams(v, depth, list.GetSize(), crossed);
        if (crossed)
            crossings.InsertAt(0, v);
        if (!support)
            list.RemoveAt(i);
    }
    // When onlyBeams is asked for and no column or wall was met, the crossed nodes replace the
    // held ones. A beam 600 deep, crossed only at one inner node by a beam 400 deep, has no
    // supports with a null onlyBeams but one otherwise.
    if (onlyBeams != nullptr && *onlyBeams == 1)
        list.Copy(crossings);
    return list.GetSize();
}

int RbBeamGroup::GetHeight(const CPoint2d& p) const
{
    SpanList spans;
    GetLiveBeams(spans);
    if (spans.GetSize() == 0)
        return -1;
    for (int k = 0; k < spans.GetSize(); ++k) {
        CPoint2d a, b;
        SpanPoints(*spans[k], a, b);
        // At a node shared by two spans the earlier one answers: with depths 500 and 700 in chain
        // order the result is 500.
        if (RbAxisNodeMap::PtOnLine(p, a, b, GetMergeTol()) != 0)
            return Depth(*spans[k]);
    }
    return 0;
}

int RbBeamGroup::GetMinColumnWidth() const
{
    if (FirstSpan() == nullptr)
        return -1;
    const double dir = Direction();
    CArray<int, int> supports;
    if (GetSupports(&supports, nullptr) == 0)
        return -1;
    int w = 0;
    for (int k = 0; k < supports.GetSize(); ++k) {
        // A span was found above, which takes an owner story, so the pointer is not null here.
        RbColumn* column = ColumnOfNode(*GetOwner(), supports[k]);
        if (column == nullptr)
            continue;
        const int width = static_cast<short>(static_cast<int>(column->GetSprtWidth(dir)));
        // A w of 0 means no width has been taken yet: widths 500, 400, 600 leave w at 500, 400,
        // 400.
        if (width < w || w <= 0)
            w = width;
    }
    return w;
}

// ---- Comparison ----

bool RbBeamGroup::HasSupportAt(int node) const
{
    RbStory* story = GetOwner();
    return story != nullptr && (ColumnOfNode(*story, node) != nullptr || WallOfNode(*story, node) != nullptr);
}

bool RbBeamGroup::SupportWidthAt(int node, double direction, double& width) const
{
    RbStory* story = GetOwner();
    if (story == nullptr)
        return false;
    if (RbColumn* column = ColumnOfNode(*story, node)) {
        width = column->GetSprtWidth(direction);
        return true;
    }
    if (RbWall* wall = WallOfNode(*story, node)) {
        width = wall->GetSprtWidth(direction);
        return true;
    }
    return false;
}

int RbBeamGroup::IsIdentical(const RbBeamGroup& other, int mode) const
{
    if (m_byType != other.m_byType)
        return 0;
    SpanList mine, theirs;
    GetLiveBeams(mine);
    other.GetLiveBeams(theirs);
    if (mine.GetSize() != theirs.GetSize())
        return 0;

    for (int i = 0; i < mine.GetSize(); ++i) {
        const RbBeamSpan& a = *mine[i];
        const RbBeamSpan& b = *theirs[i];
        CPoint2d as, ae, bs, be;
        SpanPoints(a, as, ae);
        other.SpanPoints(b, bs, be);
        if ((a.GetType() & kArcSpan) != 0 && (b.GetType() & kArcSpan) != 0) {
            CPoint2d ac, bc;
            NodePoint(a.GetCenter(), ac);
            other.NodePoint(b.GetCenter(), bc);
            const double sweepA = RbAxisNodeMap::Direction(ac, as) - RbAxisNodeMap::Direction(ac, ae);
            const double sweepB = RbAxisNodeMap::Direction(bc, bs) - RbAxisNodeMap::Direction(bc, be);
            if (sweepA != sweepB || RbAxisNodeMap::Length(ac, as) != RbAxisNodeMap::Length(bc, bs))
                return 0;
        } else {
            // A pair with only one arc also comes here and fails, because the arc flag makes the
            // types differ.
            if (a.GetSize() != b.GetSize() || a.GetType() != b.GetType())
                return 0;
            const double lengthA = RbAxisNodeMap::Length(as, ae);
            const double lengthB = RbAxisNodeMap::Length(bs, be);
            // Lengths 3000 and 3009 pass, 3000 and 3010 do not; the negated test also rejects a
            // length that is not a number.
            if (!(std::fabs(lengthA - lengthB) < kSpanLengthTolerance))
                return 0;
        }
        // Only the whole parts count: 2.1 and 2.9 agree, 2.9 and 3.0 do not.
        if (static_cast<int>(a.GetV(1)) != static_cast<int>(b.GetV(1)))
            return 0;
    }

    CArray<int, int> nodesA, nodesB;
    GetNodeIds(&nodesA);
    other.GetNodeIds(&nodesB);
    const double dir = Direction();
    for (int j = 0; j < nodesA.GetSize() && j < nodesB.GetSize(); ++j) {
        const bool supportA = HasSupportAt(nodesA[j]);
        const bool supportB = other.HasSupportAt(nodesB[j]);
        if (supportA != supportB)
            return 0;
        if (mode != 0 || !supportA)
            continue;
        double widthA = 0.0, widthB = 0.0;
        SupportWidthAt(nodesA[j], dir, widthA);
        other.SupportWidthAt(nodesB[j], dir, widthB);
        if (std::fabs(widthA - widthB) >= kWidthTolerance)
            return 0;
    }
    return 1;
}

int RbBeamGroup::IsRebarDegreeEqual(RbBeamGroup& other)
{
    // GetRebarDegree writes nothing for a group without spans, so the zeros are what such a group
    // is compared by; two groups without spans come out equal.
    BYTE a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    GetRebarDegree(a1, a2);
    other.RbBeamGroup::GetRebarDegree(b1, b2);
    return a1 == b1 && a2 == b2 ? 1 : 0;
}

// ---- How two groups meet ----

int RbBeamGroup::CanMergeByGeometry(const RbBeamGroup* other) const
{
    if (other == nullptr)
        return 0;
    CArray<int, int> a, b;
    if (GetNodeIds(&a) <= 0 || other->GetNodeIds(&b) <= 0)
        return 0;
    const int aFirst = a[0], aLast = a[a.GetSize() - 1];
    const int bFirst = b[0], bLast = b[b.GetSize() - 1];
    // The first match wins, so two groups that meet at both ends get the lower mode: chains 1 to 5
    // and 5 to 1 give mode 2, although mode 3 would fit too.
    int mode = 0;
    if (aFirst == bFirst)
        mode = 1;
    else if (aFirst == bLast)
        mode = 2;
    else if (aLast == bFirst)
        mode = 3;
    else if (aLast == bLast)
        mode = 4;
    else
        return 0;

    const RbBeamSpan* mine = mode <= 2 ? FirstSpan() : LastSpan();
    const RbBeamSpan* theirs = (mode == 1 || mode == 3) ? other->FirstSpan() : other->LastSpan();
    CPoint2d p1, p2, q1, q2;
    SpanPoints(*mine, p1, p2);
    other->SpanPoints(*theirs, q1, q2);
    // In these modes the chains run against each other at the shared node. Two beams leaving it at
    // 0 and pi lie in one line; turning the second round makes both directions 0, so the angle
    // test accepts them.
    if (mode == 1 || mode == 4)
        std::swap(q1, q2);
    const double difference =
        DirectionDifference(RbAxisNodeMap::Direction(p1, p2), RbAxisNodeMap::Direction(q1, q2));
    if (difference > kJoinAngleTolerance)
        return 0;
    const COptions* options = GetOwner()->GetOwner() != nullptr ? GetOwner()->GetOwner()->GetOptions() : nullptr;
    // Only the widths must agree: 250 beside 300 gives 0, while different depths still join.
    if (options != nullptr && options->m_bIgnoreWidth == 0 && Width(*mine) != Width(*theirs))
        return 0;
    return mode;
}
