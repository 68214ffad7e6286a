// The division of a story's beam spans at their supports: every span is cut where a column stands
// under it, where the end of another beam or wall lands on it and where another beam or wall crosses
// it. The span keeps its place, name and id in the span list; its pieces go into its container.
#include "model/structure/RbStory.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/PieceIdLedger.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStructure.h"
#include "platform/CUIntArray.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Two cuts closer than this are one cut; a crossing takes a node that lies closer than this.
const double kNearDistance = 100.0;
// Below this merge tolerance the point-on-segment test falls back to its fine form, which does not
// tell the ends of the segment from its inside.
const double kFineTolerance = 0.00001;

enum { kOff = 0, kAtStart = 1, kAtEnd = 2, kInside = 3 };

struct SpanCut
{
    UINT node;
    CSize offset;
    CPoint2d point;     // the node's point moved by the offset
    double distance;    // from the span's start point, once the cuts are ordered
};

// Where p lies on the segment a-b. The fine test answers "inside" at the ends too; a point that
// the axis-node map would take for an end is at that end, so that the members standing at a span's
// own end nodes never cut it, whatever the merge tolerance.
int WhereOnSegment(const CPoint2d& p, const CPoint2d& a, const CPoint2d& b, double tol)
{
    const int where = RbAxisNodeMap::PtOnLine(p, a, b, tol);
    if (where == kInside && tol < kFineTolerance) {
        if (p == a)
            return kAtStart;
        if (p == b)
            return kAtEnd;
    }
    return where;
}

// The span being cut, its plan segment and the cuts found so far.
class SpanDivision
{
public:
    SpanDivision(RbAxisNodeMap& map, const CPoint2d& a, const CPoint2d& b)
        : m_map(map), m_a(a), m_b(b), m_tol(GetMergeTol())
    {
    }

    void AddColumn(const RbColumn& column);
    // A beam or a wall: its ends that land on the span, or the point where it crosses it.
    void AddLineMember(const RbBasic& member);
    void MergeCloseCuts();
    void OrderAlongSpan();
    // Pieces as BreakBeamSpan takes them.
    void GetCuts(CUIntArray& nodes, CArray<CSize, CSize>& offsets) const;
    bool IsEmpty() const { return m_cuts.empty(); }

private:
    void AddCut(int node, CSize offset, const CPoint2d& fallback);
    int CrossingNode(const CPoint2d& crossing);
    bool MemberEnd(const RbBasic& member, int k, CPoint2d& point) const;
    int WhereOnSpan(const CPoint2d& p) const;

    RbAxisNodeMap& m_map;
    CPoint2d m_a, m_b;
    double m_tol;
    std::vector<SpanCut> m_cuts;
};

// Where p lies on the span. A point outside the span's box widened by the tolerance is off it
// whatever the point test would find; the box spares the test for the many members far away.
int SpanDivision::WhereOnSpan(const CPoint2d& p) const
{
    const double margin = std::fmax(m_tol, kFineTolerance) + 1.0;
    if (p.x < std::fmin(m_a.x, m_b.x) - margin || p.x > std::fmax(m_a.x, m_b.x) + margin ||
        p.y < std::fmin(m_a.y, m_b.y) - margin || p.y > std::fmax(m_a.y, m_b.y) + margin)
        return kOff;
    return WhereOnSegment(p, m_a, m_b, m_tol);
}

// The cut point is the node's point moved by the cut's offset; a node the map lacks falls back to
// the point at which the cut was found.
void SpanDivision::AddCut(int node, CSize offset, const CPoint2d& fallback)
{
    SpanCut cut;
    cut.node = static_cast<UINT>(node);
    cut.offset = offset;
    if (m_map.GetPointOfId(node, &cut.point))
        cut.point.Offset(offset);
    else
        cut.point = fallback;
    cut.distance = 0.0;
    m_cuts.push_back(cut);
}

void SpanDivision::AddColumn(const RbColumn& column)
{
    CPoint2d top;
    if (!m_map.GetPointOfId(column.GetUpperNode(), &top))
        return;
    top.Offset(column.GetOffset(0));
    if (WhereOnSpan(top) == kInside)
        AddCut(column.GetID(), column.GetOffset(0), top);
}

bool SpanDivision::MemberEnd(const RbBasic& member, int k, CPoint2d& point) const
{
    if (!m_map.GetPointOfId(member.GetColID(k), &point))
        return false;
    point.Offset(member.GetOffset(k));
    return true;
}

void SpanDivision::AddLineMember(const RbBasic& member)
{
    CPoint2d end[2];
    // A member without both of its nodes has no plan line to test.
    if (!MemberEnd(member, 0, end[0]) || !MemberEnd(member, 1, end[1]))
        return;
    int side[2];
    for (int k = 0; k < 2; ++k) {
        side[k] = RbAxisNodeMap::Flag(end[k], m_a, m_b);
        const int where = WhereOnSpan(end[k]);
        if (where == kInside)
            AddCut(member.GetColID(k), member.GetOffset(k), end[k]);
        else if (where == kAtStart || where == kAtEnd)
            side[k] = 0;
    }
    // Only a member that passes from one side of the span to the other, with neither end of the
    // span on it, crosses the span.
    if (side[0] * side[1] >= 0)
        return;
    if (RbAxisNodeMap::PtOnLine(m_a, end[0], end[1], m_tol) > 0 ||
        RbAxisNodeMap::PtOnLine(m_b, end[0], end[1], m_tol) > 0)
        return;
    if (RbAxisNodeMap::Flag(m_a, end[0], end[1]) * RbAxisNodeMap::Flag(m_b, end[0], end[1]) >= 0)
        return;
    CPoint2d crossing;
    // The side tests can pass for segments whose crossing the bounded intersection does not accept
    // (within its tolerance of an end); such a member gives no cut rather than one at a stray point.
    if (!IntersectSegments(&end[0], &end[1], &m_a, &m_b, true, &crossing))
        return;
    const CPoint2d whole(std::trunc(crossing.x), std::trunc(crossing.y));
    AddCut(CrossingNode(whole), CSize(0, 0), whole);
}

// The node at the crossing: one at the point, else the first one near it in the map's order, else
// a new one. A node id 0 found near it is no node.
int SpanDivision::CrossingNode(const CPoint2d& crossing)
{
    int node = m_map.GetIdOfPoint(crossing);
    if (node != 0)
        return node;
    POSITION pos = m_map.GetStartPosition();
    while (pos != nullptr) {
        int id = 0;
        CPoint2d point;
        m_map.GetNextAssoc(pos, id, point);
        if (RbAxisNodeMap::Length(point, crossing) < kNearDistance) {
            node = id;
            break;
        }
    }
    return node != 0 ? node : m_map.Add(crossing);
}

// The cut found first wins over the later ones near it.
void SpanDivision::MergeCloseCuts()
{
    for (size_t i = 0; i < m_cuts.size(); ++i) {
        size_t j = i + 1;
        while (j < m_cuts.size()) {
            if (RbAxisNodeMap::Length(m_cuts[i].point, m_cuts[j].point) < kNearDistance)
                m_cuts.erase(m_cuts.begin() + static_cast<std::ptrdiff_t>(j));
            else
                ++j;
        }
    }
}

void SpanDivision::OrderAlongSpan()
{
    for (SpanCut& cut : m_cuts)
        cut.distance = RbAxisNodeMap::Length(m_a, cut.point);
    for (size_t i = 0; i < m_cuts.size(); ++i)
        for (size_t j = i + 1; j < m_cuts.size(); ++j)
            if (m_cuts[i].distance > m_cuts[j].distance)
                std::swap(m_cuts[i], m_cuts[j]);
}

void SpanDivision::GetCuts(CUIntArray& nodes, CArray<CSize, CSize>& offsets) const
{
    for (const SpanCut& cut : m_cuts) {
        nodes.Add(cut.node);
        offsets.Add(cut.offset);
    }
}

}  // namespace

int RbStory::DivideBeamSpan()
{
    if (m_pOwner == nullptr)
        return 0;
    // Piece ids follow from span ids, so that the pieces of neighbouring spans can meet; the ledger
    // moves a piece to a free id where they do.
    PieceIdLedger ids(*this);
    for (int i = 0; i < m_arBeamSpans.GetSize(); ++i) {
        if (m_arBeamSpans[i] != nullptr) {
            DivideSpanAtSupports(*m_arBeamSpans[i]);
            ids.Settle(*m_arBeamSpans[i]);
        }
    }
    return 0;
}

void RbStory::DivideSpanAtSupports(RbBeamSpan& span)
{
    RbAxisNodeMap& map = m_pOwner->m_mapAxisNode;
    CPoint2d a, b;
    // A span whose nodes are not in the map has no plan segment to cut.
    if (!map.GetPointOfId(span.GetStartNode(), &a) || !map.GetPointOfId(span.GetEndNode(), &b))
        return;
    SpanDivision division(map, a, b);
    for (int i = 0; i < m_arColumns.GetSize(); ++i) {
        if (m_arColumns[i] != nullptr)
            division.AddColumn(*m_arColumns[i]);
    }
    for (int i = 0; i < m_arBeamSpans.GetSize(); ++i) {
        const RbBeamSpan* other = m_arBeamSpans[i];
        if (other != nullptr && other->GetID() != span.GetID())
            division.AddLineMember(*other);
    }
    for (int i = 0; i < m_arWalls.GetSize(); ++i) {
        if (m_arWalls[i] != nullptr)
            division.AddLineMember(*m_arWalls[i]);
    }
    division.MergeCloseCuts();
    if (division.IsEmpty())
        return;
    division.OrderAlongSpan();

    CUIntArray nodes;
    CArray<CSize, CSize> offsets;
    division.GetCuts(nodes, offsets);
    RbBeamSpan::SpanArray pieces;
    span.BreakBeamSpan(pieces, nodes, offsets);
    span.AddBeamContainer(RbBeamElements::FromSpansAsMiniBeams(pieces));
}
