// The division of a story's beam spans at their supports: every span is cut where a column stands
// under it, where the end of another beam or wall lands on it and where another beam or wall crosses
// it. The span keeps its place, name and id in the span list; its pieces go into its container.
#include "model/structure/RbStory.h"

#include "model/kit/GeUtils.h"
#include "model/kit/PlanGrid.h"
#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/PieceIdLedger.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStructure.h"
#include "platform/CUIntArray.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Two cuts closer than this are one cut; a crossing takes a node that lies closer than this.
const double kNearDistance = 100.0;
// Below this merge tolerance the point-on-segment test falls back to its fine form, which does not
// tell the ends of the segment from its inside.
const double kFineTolerance = 0.00001;
// The cells of the grid by which a span finds the members near it, in millimetres.
const double kSupportCellSize = 4000.0;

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

    // A column whose top, moved by its offset, is top.
    void AddColumn(const RbColumn& column, const CPoint2d& top);
    // A beam or a wall with its ends moved by its offsets: its ends that land on the span, or the
    // point where it crosses it.
    void AddLineMember(const RbBasic& member, const CPoint2d (&end)[2]);
    // A member lying wholly outside this box gives the span no cut.
    void GetReach(CPoint2d& low, CPoint2d& high) const;
    // The node the last crossing added to the map, once; 0 when none was added.
    int TakeAddedNode();
    void MergeCloseCuts();
    void OrderAlongSpan();
    // Pieces as BreakBeamSpan takes them.
    void GetCuts(CUIntArray& nodes, CArray<CSize, CSize>& offsets) const;
    bool IsEmpty() const { return m_cuts.empty(); }

private:
    void AddCut(int node, CSize offset, const CPoint2d& fallback);
    int CrossingNode(const CPoint2d& crossing);
    int WhereOnSpan(const CPoint2d& p) const;
    double Margin() const { return std::fmax(m_tol, kFineTolerance) + 1.0; }

    RbAxisNodeMap& m_map;
    CPoint2d m_a, m_b;
    double m_tol;
    std::vector<SpanCut> m_cuts;
    int m_addedNode = 0;
};

// Where p lies on the span. A point outside the span's box widened by the tolerance is off it
// whatever the point test would find; the box spares the test for the many members far away.
int SpanDivision::WhereOnSpan(const CPoint2d& p) const
{
    const double margin = Margin();
    if (p.x < std::fmin(m_a.x, m_b.x) - margin || p.x > std::fmax(m_a.x, m_b.x) + margin ||
        p.y < std::fmin(m_a.y, m_b.y) - margin || p.y > std::fmax(m_a.y, m_b.y) + margin)
        return kOff;
    return WhereOnSegment(p, m_a, m_b, m_tol);
}

// An end outside the box is off the span, and a member crossing the span passes through its box.
void SpanDivision::GetReach(CPoint2d& low, CPoint2d& high) const
{
    const double margin = Margin();
    low = CPoint2d(std::fmin(m_a.x, m_b.x) - margin, std::fmin(m_a.y, m_b.y) - margin);
    high = CPoint2d(std::fmax(m_a.x, m_b.x) + margin, std::fmax(m_a.y, m_b.y) + margin);
}

int SpanDivision::TakeAddedNode()
{
    const int node = m_addedNode;
    m_addedNode = 0;
    return node;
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

void SpanDivision::AddColumn(const RbColumn& column, const CPoint2d& top)
{
    if (WhereOnSpan(top) == kInside)
        AddCut(column.GetID(), column.GetOffset(0), top);
}

void SpanDivision::AddLineMember(const RbBasic& member, const CPoint2d (&end)[2])
{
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
    if (node != 0)
        return node;
    m_addedNode = m_map.Add(crossing);
    return m_addedNode;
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

// The members that can cut the story's spans, with their plan points worked out once for the whole
// division, and a grid of their boxes by which a span finds the few near it. Entries follow the
// order in which a span visits them: columns, beam spans, walls, each in array order.
struct RbStory::SpanSupports
{
    enum Kind { kColumn, kBeam, kWall };
    struct Entry
    {
        Kind kind;
        int order;         // the place of the member in the visit order
        const RbBasic* member;
        CPoint2d end[2];   // a column's top twice; a line member's two ends, moved by their offsets
    };

    std::vector<Entry> entries;   // the members whose nodes are in the map
    PlanGrid grid{kSupportCellSize};
    std::unordered_set<int> nodes;  // every node a member of the story stands on

    // The members' points as the map holds them now.
    void Build(const RbStory& story, const RbAxisNodeMap& map)
    {
        entries.clear();
        grid.Clear();
        nodes.clear();
        int order = 0;
        for (int i = 0; i < story.m_arColumns.GetSize(); ++i, ++order)
            if (const RbColumn* column = story.m_arColumns[i])
                AddColumn(*column, order, map);
        for (int i = 0; i < story.m_arBeamSpans.GetSize(); ++i, ++order)
            if (const RbBeamSpan* span = story.m_arBeamSpans[i])
                AddLine(kBeam, *span, order, map);
        for (int i = 0; i < story.m_arWalls.GetSize(); ++i, ++order)
            if (const RbWall* wall = story.m_arWalls[i])
                AddLine(kWall, *wall, order, map);
    }

    void AddColumn(const RbColumn& column, int order, const RbAxisNodeMap& map)
    {
        nodes.insert(column.GetUpperNode());
        Entry entry{kColumn, order, &column, {}};
        if (!map.GetPointOfId(column.GetUpperNode(), &entry.end[0]))
            return;
        entry.end[0].Offset(column.GetOffset(0));
        entry.end[1] = entry.end[0];
        Add(entry);
    }

    // A member without both of its nodes has no plan line to test.
    void AddLine(Kind kind, const RbBasic& member, int order, const RbAxisNodeMap& map)
    {
        Entry entry{kind, order, &member, {}};
        bool whole = true;
        for (int k = 0; k < 2; ++k) {
            nodes.insert(member.GetColID(k));
            if (map.GetPointOfId(member.GetColID(k), &entry.end[k]))
                entry.end[k].Offset(member.GetOffset(k));
            else
                whole = false;
        }
        if (whole)
            Add(entry);
    }

    void Add(const Entry& entry)
    {
        grid.Insert(entry.end[0].x, entry.end[0].y, entry.end[1].x, entry.end[1].y);
        entries.push_back(entry);
    }

    // The entries whose box meets the box low-high, in the visit order.
    void Near(const CPoint2d& low, const CPoint2d& high, std::vector<int>& out) const
    {
        grid.Query(low.x, low.y, high.x, high.y, out);
    }

    // The first place in near past the member at order visited.
    size_t After(const std::vector<int>& near, int visited) const
    {
        size_t c = 0;
        while (c < near.size() && entries[static_cast<size_t>(near[c])].order <= visited)
            ++c;
        return c;
    }
};

int RbStory::DivideBeamSpan()
{
    if (m_pOwner == nullptr)
        return 0;
    // Piece ids follow from span ids, so that the pieces of neighbouring spans can meet; the ledger
    // moves a piece to a free id where they do.
    PieceIdLedger ids(*this);
    SpanSupports supports;
    supports.Build(*this, m_pOwner->m_mapAxisNode);
    for (int i = 0; i < m_arBeamSpans.GetSize(); ++i) {
        if (m_arBeamSpans[i] != nullptr) {
            DivideSpanAtSupports(*m_arBeamSpans[i], supports);
            ids.Settle(*m_arBeamSpans[i]);
        }
    }
    return 0;
}

void RbStory::DivideSpanAtSupports(RbBeamSpan& span, SpanSupports& supports)
{
    RbAxisNodeMap& map = m_pOwner->m_mapAxisNode;
    CPoint2d a, b;
    // A span whose nodes are not in the map has no plan segment to cut.
    if (!map.GetPointOfId(span.GetStartNode(), &a) || !map.GetPointOfId(span.GetEndNode(), &b))
        return;
    SpanDivision division(map, a, b);
    CPoint2d low, high;
    division.GetReach(low, high);
    std::vector<int> near;
    supports.Near(low, high, near);
    for (size_t c = 0; c < near.size();) {
        const SpanSupports::Entry& entry = supports.entries[static_cast<size_t>(near[c])];
        if (entry.kind == SpanSupports::kColumn)
            division.AddColumn(static_cast<const RbColumn&>(*entry.member), entry.end[0]);
        else if (entry.kind == SpanSupports::kWall || entry.member->GetID() != span.GetID())
            division.AddLineMember(*entry.member, entry.end);
        // A crossing node given an id that a member stands on moves that member: the points are
        // worked out again, and the visit goes on after the member just visited.
        const int added = division.TakeAddedNode();
        if (added != 0 && supports.nodes.count(added) != 0) {
            const int visited = entry.order;
            supports.Build(*this, map);
            supports.Near(low, high, near);
            c = supports.After(near, visited);
        } else {
            ++c;
        }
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
