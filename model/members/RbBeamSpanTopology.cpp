// The topology of beam spans: whether two spans meet, the plan direction, reversal, extending a span
// over its neighbour or over a whole chain, and cutting a span at nodes into pieces.
#include "model/members/RbBeamSpan.h"
#include "model/kit/CQuilArray.h"
#include "model/kit/GeUtils.h"
#include "model/kit/QuilGeLineUnbounded.h"
#include "model/structure/RbAxisNodeMap.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Kinds of the end and middle values: top steel 0, bottom steel 1.
const int kTop = 0;
const int kBottom = 1;
enum Zone { kStartZone = 0, kMiddleZone = 1, kEndZone = 2 };

const std::uint32_t kPieceMark = 8000000;

void SwapRein(RbBeamSpan& span, int i, int j)
{
    double value = span.GetRein(i);
    span.SetRein(i, span.GetRein(j));
    span.SetRein(j, value);
}

CPoint2d MidPoint(const CPoint2d& a, const CPoint2d& b)
{
    return CPoint2d((a.x + b.x) / 2, (a.y + b.y) / 2);
}

bool OnSegment(const CPoint2d& p, const CPoint2d& a, const CPoint2d& b)
{
    return IsPointOnLineFine(&p, &a, &b, true);
}

// The three zones of a chain along its line E1-E2, split at the quarter points Q1 and Q2.
struct ChainZones
{
    CPoint2d e1, e2, q1, q2;
    double maxima[3][2] = {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};

    void Add(double value, const CPoint2d& p, int kind)
    {
        if (OnSegment(p, q1, q2) && p != q1 && p != q2)
            Raise(kMiddleZone, kind, value);
        else if (OnSegment(p, e1, q1))
            Raise(kStartZone, kind, value);
        else if (OnSegment(p, e2, q2))
            Raise(kEndZone, kind, value);
        else {
            // Beside the line: the foot point decides, and at a quarter point it counts in two zones.
            CPoint2d foot = QuilGeLineUnbounded(e1, e2).GetFootPoint(p);
            if (OnSegment(foot, e1, q1))
                Raise(kStartZone, kind, value);
            if (OnSegment(foot, e2, q2))
                Raise(kEndZone, kind, value);
            if (OnSegment(foot, q1, q2))
                Raise(kMiddleZone, kind, value);
        }
    }

    void Raise(int zone, int kind, double value) { maxima[zone][kind] = std::max(maxima[zone][kind], value); }
};

// The points of the chain that occur once (exact equality), in list order.
bool FindChainEnds(const CQuilArray<CPoint2d, CPoint2d>& points, CPoint2d& e1, CPoint2d& e2)
{
    int found = 0;
    for (int i = 0; i < points.GetSize() && found < 2; ++i) {
        int occurrences = 0;
        for (int j = 0; j < points.GetSize(); ++j)
            if (points[j].x == points[i].x && points[j].y == points[i].y)
                ++occurrences;
        if (occurrences == 1)
            (found++ == 0 ? e1 : e2) = points[i];
    }
    return found == 2;
}

}  // namespace

int RbBeamSpan::IsLinkedAt(RbBeamSpan& other)
{
    double mine[6], theirs[6];
    GetJtOffsetData(mine[0], mine[1], mine[2], mine[3], mine[4], mine[5]);
    other.GetJtOffsetData(theirs[0], theirs[1], theirs[2], theirs[3], theirs[4], theirs[5]);
    for (int i = 0; i < 6; ++i)
        if (!IsDoubleEqualRel(mine[i], theirs[i], 0.1, 0.00001))
            return 0;
    const int start = GetStartNode(), end = GetEndNode();
    if (start == other.GetStartNode() || start == other.GetEndNode())
        return start;
    if (end == other.GetStartNode() || end == other.GetEndNode())
        return end;
    return 0;
}

double RbBeamSpan::AngleBy(const RbAxisNodeMap& map) const
{
    CPoint2d start, end;
    if (!map.GetPointOfId(GetStartNode(), &start) || !map.GetPointOfId(GetEndNode(), &end))
        return -1.0;
    start.Offset(GetOffset(0));
    end.Offset(GetOffset(1));
    return RbAxisNodeMap::Direction(start, end);
}

RbBeamSpan& RbBeamSpan::ReverseRein()
{
    SwapRein(*this, 0, 3);
    SwapRein(*this, 8, 9);
    return *this;
}

RbBeamSpan& RbBeamSpan::Reverse()
{
    const int start = GetStartNode();
    SetStartNode(GetEndNode());
    SetEndNode(start);
    std::swap(GetOffset(0), GetOffset(1));
    return ReverseRein();
}

RbBeamSpan& RbBeamSpan::LinkBeamSpan(RbBeamSpan& other)
{
    const int n = IsLinkedAt(other);
    if (n == 0)
        return *this;
    const bool otherStartsAtN = other.GetStartNode() == n;
    const int farNode = otherStartsAtN ? other.GetEndNode() : other.GetStartNode();
    const CSize farOffset = other.GetOffset(otherStartsAtN ? 1 : 0);
    const bool outerIsStart = GetStartNode() == n;
    if (outerIsStart)
        SetStartNode(farNode);
    else
        SetEndNode(farNode);
    GetOffset(outerIsStart ? 0 : 1) = farOffset;
    if (!HasRein() || !other.HasRein())
        return *this;

    const int outerTop = outerIsStart ? 0 : 3, outerBottom = outerIsStart ? 8 : 9;
    const int otherTopAtN = otherStartsAtN ? 0 : 3, otherBottomAtN = otherStartsAtN ? 8 : 9;
    const int otherTopFar = otherStartsAtN ? 3 : 0, otherBottomFar = otherStartsAtN ? 9 : 8;
    SetRein(2, std::max({GetRein(2), GetRein(outerTop), other.GetRein(otherTopAtN), other.GetRein(2)}));
    SetRein(1, std::max({GetRein(1), GetRein(outerBottom), other.GetRein(otherBottomAtN), other.GetRein(1)}));
    SetRein(outerTop, other.GetRein(otherTopFar));
    SetRein(outerBottom, other.GetRein(otherBottomFar));
    for (int index : {10, 4, 5})
        SetRein(index, std::max(GetRein(index), other.GetRein(index)));
    return *this;
}

RbBeamSpan& RbBeamSpan::LinkBeamSpan(const SpanArray& chain)
{
    if (chain.GetSize() == 0)
        return *this;
    if (chain.GetSize() == 1) {
        for (int index : {0, 2, 3, 8, 1, 9})
            SetRein(index, chain[0]->GetRein(index));
    } else {
        CondenseChainRein(chain);
    }
    SetStartNode(chain[0]->GetStartNode());
    SetEndNode(chain[chain.GetSize() - 1]->GetEndNode());
    return *this;
}

void RbBeamSpan::CondenseChainRein(const SpanArray& chain)
{
    CQuilArray<CPoint2d, CPoint2d> points;
    for (int i = 0; i < chain.GetSize(); ++i) {
        CPoint2d start, end;
        GetNodePoint(chain[i]->GetStartNode(), start);
        GetNodePoint(chain[i]->GetEndNode(), end);
        points.Add(start);
        points.Add(end);
    }
    ChainZones zones;
    // A ring or a chain with one free end has no line to measure along: its values stay.
    if (!FindChainEnds(points, zones.e1, zones.e2))
        return;
    CPoint2d middle = MidPoint(zones.e1, zones.e2);
    zones.q1 = MidPoint(middle, zones.e1);
    zones.q2 = MidPoint(middle, zones.e2);
    for (int i = 0; i < chain.GetSize(); ++i) {
        const RbBeamSpan& span = *chain[i];
        const CPoint2d& p = points[2 * i];
        const CPoint2d& q = points[2 * i + 1];
        const CPoint2d c = MidPoint(p, q);
        zones.Add(span.GetRein(0), p, kTop);
        zones.Add(span.GetRein(8), p, kBottom);
        zones.Add(span.GetRein(3), q, kTop);
        zones.Add(span.GetRein(9), q, kBottom);
        zones.Add(span.GetRein(2), c, kTop);
        zones.Add(span.GetRein(1), c, kBottom);
    }
    SetRein(0, zones.maxima[kStartZone][kTop]);
    SetRein(2, zones.maxima[kMiddleZone][kTop]);
    SetRein(3, zones.maxima[kEndZone][kTop]);
    SetRein(8, zones.maxima[kStartZone][kBottom]);
    SetRein(1, zones.maxima[kMiddleZone][kBottom]);
    SetRein(9, zones.maxima[kEndZone][kBottom]);
}

// The mark keeps every bit of 8000000 set, as hosts test it, and spanId + i fills the bits the
// mark leaves free, lowest first. Below 512 that is exactly spanId + i OR 8000000; larger values
// keep all their bits instead of merging into the mark.
int RbBeamSpan::PieceId(int spanId, int i)
{
    std::uint32_t value = static_cast<std::uint32_t>(spanId) + static_cast<std::uint32_t>(i);
    std::uint32_t id = kPieceMark;
    for (std::uint32_t bit = 1; value != 0 && bit < 0x80000000u; bit <<= 1) {
        if (kPieceMark & bit)
            continue;
        if (value & 1u)
            id |= bit;
        value >>= 1;
    }
    return static_cast<int>(id);
}

// Adding one carries through the set bits, mark bits included, into the lowest free bit that is
// clear; the mark bits it cleared on the way are set again.
int RbBeamSpan::NextPieceId(int id)
{
    return static_cast<int>((static_cast<std::uint32_t>(id) + 1u) | kPieceMark);
}

int RbBeamSpan::BreakBeamSpan(SpanArray& pieces, const CUIntArray& nodes,
                              const CArray<CSize, CSize>& offsets) const
{
    pieces.DeleteAll();
    const int count = nodes.GetSize();
    for (int i = -1; i < count; ++i) {
        RbBeamSpan* piece = new RbBeamSpan(*this);
        if (i >= 0) {
            piece->SetStartNode(static_cast<int>(nodes[i]));
            piece->GetOffset(0) = i < offsets.GetSize() ? offsets[i] : CSize();
        }
        if (i < count - 1) {
            piece->SetEndNode(static_cast<int>(nodes[i + 1]));
            piece->GetOffset(1) = i + 1 < offsets.GetSize() ? offsets[i + 1] : CSize();
        }
        if (i >= 0) {
            CString name;
            name.Format("%s(%d)", GetName().c_str(), i + 2);
            piece->SetName(name);
            piece->SetID(PieceId(GetID(), i));
        }
        if (piece->GetStartNode() == piece->GetEndNode())
            delete piece;
        else
            pieces.Add(piece);
    }
    return pieces.GetSize();
}
