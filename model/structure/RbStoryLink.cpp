// Linking a story's beam spans into whole spans between supports, and chaining the spans across
// their supports into beam groups: the continuous beams that the host draws and reinforces.
#include "model/structure/RbStory.h"

#include "model/kit/COptions.h"
#include "model/kit/PlanGrid.h"
#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbBeamSustain.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStructure.h"
#include "platform/CacheCheck.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;

double Degrees(double degrees)
{
    return degrees * kPi / 180.0;
}

// The difference of two directions in [0, 2*pi), measured the short way round, so that spans just
// above and just below the x axis compare as the neighbours they are. A direction that could not be
// worked out (negative) is compared as it stands.
double DirectionGap(double a, double b)
{
    const double gap = std::fabs(a - b);
    if (a < 0.0 || b < 0.0)
        return gap;
    return std::fmin(gap, kTwoPi - gap);
}

// Whether two plan directions lie along one line, whichever way each points.
bool RunAlong(double a, double b, double tolerance)
{
    const double gap = std::fmod(std::fabs(a - b), kPi);
    return std::fmin(gap, kPi - gap) < tolerance;
}

int Depth(const RbBasic& member)
{
    return static_cast<int>(member.GetSize() >> 16);
}

int Width(const RbBasic& member)
{
    return static_cast<int>(member.GetSize() & 0xFFFF);
}

// Whether the two spans share an end node: the cheap half of IsLinkedAt, tested first because most
// pairs of a story's spans share none.
bool ShareANode(const RbBeamSpan& a, const RbBeamSpan& b)
{
    const int start = a.GetStartNode(), end = a.GetEndNode();
    return start == b.GetStartNode() || start == b.GetEndNode() || end == b.GetStartNode() ||
           end == b.GetEndNode();
}

int FarNode(const RbBeamSpan& span, int node)
{
    return span.GetStartNode() == node ? span.GetEndNode() : span.GetStartNode();
}

// The span's two end points moved by its end offsets; false when a node is not in the map.
bool OffsetEnds(const RbAxisNodeMap& map, const RbBeamSpan& span, CPoint2d& start, CPoint2d& end)
{
    if (!map.GetPointOfId(span.GetStartNode(), &start) || !map.GetPointOfId(span.GetEndNode(), &end))
        return false;
    start.Offset(span.GetOffset(0));
    end.Offset(span.GetOffset(1));
    return true;
}

// Beam-type bytes: the low five bits name the beam kind, the three high bits are flags.
const BYTE kFrameBeam = 0x01;
const BYTE kNonFrameBeam = 0x02;
const BYTE kCantilever = 0x06;
const BYTE kKindBits = 0x1F;
const BYTE kStartFree = 0x20;
const BYTE kEndFree = 0x40;
const BYTE kOwnGroup = 0x80;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Linking

namespace {

// Puts a span's end nodes back as they were when it was made.
class RunEnds
{
public:
    explicit RunEnds(RbBeamSpan& span) : m_span(span), m_start(span.GetStartNode()), m_end(span.GetEndNode()) {}
    ~RunEnds()
    {
        m_span.SetStartNode(m_start);
        m_span.SetEndNode(m_end);
    }
    RunEnds(const RunEnds&) = delete;
    RunEnds& operator=(const RunEnds&) = delete;

private:
    RbBeamSpan& m_span;
    const int m_start, m_end;
};

// Plan cells of the deeper-beam search, a few bays wide.
const double kLinkCellSize = 4000.0;

// Spans numbered in the order they are filed, by their end nodes, and which of them are still to
// be taken: only a span ending at one of a run's ends can continue the run, so a pass that walks a
// list for the next span to join asks this instead of testing every later span. A span's nodes may
// swap ends while it is filed, never change.
struct SpanEnds
{
    std::vector<bool> listed;
    std::unordered_map<int, std::vector<int>> byNode;   // numbers of the spans ending at a node

    // Files the next number; a null span ends nowhere.
    void Add(const RbBeamSpan* span)
    {
        const int number = static_cast<int>(listed.size());
        listed.push_back(true);
        if (span == nullptr)
            return;
        byNode[span->GetStartNode()].push_back(number);
        if (span->GetEndNode() != span->GetStartNode())
            byNode[span->GetEndNode()].push_back(number);
    }

    // The listed spans numbered above after that end at either node, ascending.
    void AtNodes(int a, int b, int after, std::vector<int>& out) const
    {
        out.clear();
        for (int node : {a, b}) {
            auto found = byNode.find(node);
            if (found == byNode.end())
                continue;
            for (int number : found->second)
                if (number > after && listed[static_cast<size_t>(number)])
                    out.push_back(number);
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
};

}  // namespace

// What the linking of a story looks up again and again, worked out once: the spans by their end
// nodes, in list order, and a grid of the spans' plan boxes. Spans are numbered by their place in
// the list when the linking begins; the list only loses spans while it runs, so these numbers keep
// its order.
struct RbStory::LinkIndex : SpanEnds   // listed: still in the story's list
{
    std::vector<RbBeamSpan*> spans;        // by number
    std::vector<int> numbers;              // the number of each place in the list, ascending
    PlanGrid grid{kLinkCellSize};
    std::vector<int> spanOfItem;           // the span numbered by each grid item
    std::vector<int> itemOfSpan;           // the grid item of each span's present line; -1: none

    LinkIndex(const CMyArray<RbBeamSpan*, RbBeamSpan*>& list, const RbAxisNodeMap& map)
    {
        for (int i = 0; i < list.GetSize(); ++i) {
            RbBeamSpan* span = list[i];
            spans.push_back(span);
            Add(span);
            numbers.push_back(i);
            itemOfSpan.push_back(-1);
            if (span != nullptr)
                File(i, map);
        }
    }

    // Files the span's line as it stands now; a span without both nodes in the map has none.
    void File(int number, const RbAxisNodeMap& map)
    {
        itemOfSpan[number] = -1;
        CPoint2d start, end;
        if (!OffsetEnds(map, *spans[number], start, end))
            return;
        itemOfSpan[number] = grid.Insert(start.x, start.y, end.x, end.y);
        spanOfItem.push_back(number);
    }

    // The place in the list of the span numbered number.
    int PlaceOf(int number) const
    {
        return static_cast<int>(std::lower_bound(numbers.begin(), numbers.end(), number) - numbers.begin());
    }

    void Unlist(int place)
    {
        listed[numbers[place]] = false;
        numbers.erase(numbers.begin() + place);
    }
};

int RbStory::LinkBeamSpan()
{
    if (m_pOwner == nullptr)
        return 0;
    const ColumnIndexScope columns(*this);
    OrientBeamSpans();
    LinkIndex index(m_arBeamSpans, m_pOwner->m_mapAxisNode);
    for (int i = 0; i < m_arBeamSpans.GetSize(); ++i)
        LinkRunFrom(i, index);
    return 0;
}

// Spans pointing westward are turned round. The reinforcement of the spans in the bands just past
// the north and the south is turned once after the import has finished: the story's flag records
// that it was, so that calling the linking again does not turn it back and forth.
void RbStory::OrientBeamSpans()
{
    const RbAxisNodeMap& map = m_pOwner->m_mapAxisNode;
    const bool turnRein = IsImportDone() != 0 && (m_dwFlag & STORYFLAG_REIN_TURNED) == 0;
    for (int i = m_arBeamSpans.GetSize() - 1; i >= 0; --i) {
        RbBeamSpan* span = m_arBeamSpans[i];
        if (span == nullptr)
            continue;
        const double a = span->AngleBy(map);
        if (a > Degrees(95.0) && a < Degrees(275.0))
            span->Reverse();
        const bool nearNorth = a > Degrees(90.0) && a <= Degrees(95.0);
        const bool nearSouth = a > Degrees(270.0) && a <= Degrees(275.0);
        if (turnRein && (nearNorth || nearSouth))
            span->ReverseRein();
    }
    if (turnRein)
        m_dwFlag |= STORYFLAG_REIN_TURNED;
}

// Joins to span i, one at a time, the first later span in list order that continues it through a
// node where nothing holds the beam; the joined spans leave the list and live on as copies in span
// i's container. Only a span ending at one of the run's ends can continue it, so only those are
// tried.
void RbStory::LinkRunFrom(int i, LinkIndex& index)
{
    RbBeamSpan* first = m_arBeamSpans[i];
    if (first == nullptr)
        return;
    const int firstNumber = index.numbers[static_cast<size_t>(i)];
    // Does not own span i; the spans joined are owned here once they leave the story's list.
    RbBeamSpan::SpanArray chain;
    chain.Add(first);
    std::vector<int> candidates;
    {
        // The run is span i itself, its ends moved out as spans join: the tests read only the
        // run's ends from it, and its own ends are back before the chain is linked.
        RunEnds ends(*first);
        RbBeamSpan& run = *first;
        for (bool joined = true; joined;) {
            joined = false;
            index.AtNodes(run.GetStartNode(), run.GetEndNode(), firstNumber, candidates);
            for (int number : candidates) {
                RbBeamSpan* next = index.spans[static_cast<size_t>(number)];
                const int node = ShareANode(*next, run) ? next->IsLinkedAt(run) : 0;
                if (node == 0 || !ContinuesRun(run, *next, node, index))
                    continue;
                if (run.GetEndNode() == node)
                    chain.Add(next);
                else
                    chain.InsertAt(0, next);
                if (next->HasDesError())
                    first->SetErrMsg(next->GetErrMsg());
                const int place = index.PlaceOf(number);
                m_arBeamSpans.RemoveAt(place);
                index.Unlist(place);
                if (run.GetStartNode() == node)
                    run.SetStartNode(FarNode(*next, node));
                else if (run.GetEndNode() == node)
                    run.SetEndNode(FarNode(*next, node));
                joined = true;
                break;
            }
        }
    }
    if (chain.GetSize() > 1) {
        RbBeamElements* container = RbBeamElements::FromSpansAsFullSpans(chain);
        container->SetPieceClassFlag(1);
        first->LinkBeamSpan(chain);
        chain.RemoveAt(chain.FindElement(first));
        chain.DeleteAll();
        first->AddBeamContainer(container);
        // The whole span now reaches where its pieces did.
        index.File(firstNumber, m_pOwner->m_mapAxisNode);
    }
    chain.RemoveAll();
}

// next meets the run at node: it continues the run when it points the same way, has the same
// section and grades, and nothing stands at node that holds the beam (a column, a wall, or a deeper
// beam passing the node).
bool RbStory::ContinuesRun(RbBeamSpan& run, RbBeamSpan& next, int node, const LinkIndex& index)
{
    const RbAxisNodeMap& map = m_pOwner->m_mapAxisNode;
    if (DirectionGap(run.AngleBy(map), next.AngleBy(map)) > Degrees(1.0))
        return false;
    if (next.GetSize() != run.GetSize())
        return false;
    if (run.IsGradeEqual(&next) == 0)
        return false;
    if (HasColumn(node) != 0 || HasWall(node, nullptr) != 0)
        return false;
    CPoint2d joint;
    map.GetPointOfId(node, &joint);
    joint.Offset(next.GetOffset(next.GetStartNode() == node ? 0 : 1));
    return !HasDeeperBeamAt(joint, run, index);
}

// Whether a listed span deeper than the run passes the point. A span whose box, widened by twice
// the tolerance, misses the point cannot pass it, so only the spans filed near it are tested.
bool RbStory::HasDeeperBeamAt(const CPoint2d& point, const RbBeamSpan& run, const LinkIndex& index) const
{
    const RbAxisNodeMap& map = m_pOwner->m_mapAxisNode;
    const int depth = Depth(run);
    const double tol = GetMergeTol();
    const double reach = 2.0 * std::fmax(tol, 0.00001) + 1.0;
    std::vector<int> near;
    index.grid.Query(point.x - reach, point.y - reach, point.x + reach, point.y + reach, near);
    for (int item : near) {
        const int number = index.spanOfItem[static_cast<size_t>(item)];
        if (!index.listed[static_cast<size_t>(number)] || index.itemOfSpan[static_cast<size_t>(number)] != item)
            continue;
        const RbBeamSpan* span = index.spans[static_cast<size_t>(number)];
        if (span->GetID() == run.GetID() || Depth(*span) <= depth)
            continue;
        CPoint2d start, end;
        if (!OffsetEnds(map, *span, start, end))
            continue;
        if (RbAxisNodeMap::PtOnLine(point, start, end, tol) != 0)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Beam groups

// The spans of the span list by id, the first of an id in list order, as the list's own search
// finds it; grouping changes no id and no membership of the list.
struct RbStory::SpanLookup
{
    const CMyArray<RbBeamSpan*, RbBeamSpan*>& list;
    std::unordered_map<int, RbBeamSpan*> byId;

    explicit SpanLookup(const CMyArray<RbBeamSpan*, RbBeamSpan*>& spans) : list(spans)
    {
        for (int i = 0; i < spans.GetSize(); ++i) {
            if (spans[i] != nullptr)
                byId.emplace(spans[i]->GetID(), spans[i]);
        }
    }

    // The first span of the list with the id, as when the lookup was made.
    RbBeamSpan* Find(int id) const
    {
        auto found = byId.find(id);
        RbBeamSpan* span = found != byId.end() ? found->second : nullptr;
        RC_CHECK_CACHE("beam grouping span ids", span == FirstInList(id));
        return span;
    }

    RbBeamSpan* FirstInList(int id) const
    {
        const int place = list.FindIndexByID(id);
        return place >= 0 ? list[place] : nullptr;
    }
};

// The ids of the span list in list order, numbered by place, each with the span its id finds; a
// span leaves (listed false) when a group takes it.
struct RbStory::GroupIndex : SpanEnds
{
    std::vector<int> ids;
    std::vector<RbBeamSpan*> spans;

    GroupIndex(const CMyArray<RbBeamSpan*, RbBeamSpan*>& list, const SpanLookup& lookup)
    {
        for (int i = 0; i < list.GetSize(); ++i) {
            if (list[i] == nullptr)
                continue;
            ids.push_back(list[i]->GetID());
            spans.push_back(lookup.Find(ids.back()));
            Add(spans.back());
        }
        assert(ids.size() == spans.size());
    }
};

int RbStory::MergeBeamSpan()
{
    if (m_pOwner == nullptr || !m_pOwner->IsOK())
        return -1;
    const ColumnIndexScope columns(*this);
    // The groups name their spans by id; forming and typing them turns spans round but adds,
    // removes and renumbers none.
    const SpanIdIndexScope spanIds(*this);
    DeleteBeamGroups();
    const SpanLookup spans(m_arBeamSpans);
    GroupIndex pending(m_arBeamSpans, spans);
    for (size_t k = 0; k < pending.ids.size(); ++k) {
        if (pending.listed[k])
            FormGroupFrom(static_cast<int>(k), pending, spans);
    }
    for (int g = 0; g < m_arBeamGroups.GetSize(); ++g)
        SetGroupType(*m_arBeamGroups[g]);
    for (int g = m_arBeamGroups.GetSize() - 1; g >= 0; --g)
        SetGroupSupports(*m_arBeamGroups[g]);
    return m_arBeamGroups.GetSize();
}

// The support points point at their groups: they go with them, so that none outlives its group.
// They go first (they never follow that pointer), so that no group searches the list for its own
// points on its way out.
void RbStory::DeleteBeamGroups()
{
    for (int i = 0; i < m_arBeamSustains.GetSize(); ++i) {
        RbBeamSustain* point = m_arBeamSustains[i];
        m_arBeamSustains[i] = nullptr;
        delete point;
    }
    m_arBeamSustains.RemoveAll();
    m_arBeamGroups.DeleteAll();
}

// Chains onto the span of pending id k the later pending spans that meet the chain's ends, taking
// them out of the pending ids, and appends the group. The later spans are met in their order once,
// each tested against the chain as it stands when the walk reaches it; only those ending at one of
// the chain's ends can join, so only those are visited.
void RbStory::FormGroupFrom(int k, GroupIndex& pending, const SpanLookup& spans)
{
    const RbBeamSpan* first = pending.spans[static_cast<size_t>(k)];
    if (first == nullptr)
        return;
    RbBeamSpan run(*first);
    CQuilArray<int, int> chain;
    chain.Add(pending.ids[static_cast<size_t>(k)]);
    CString error;
    bool hasError = false;
    if (run.HasDesError()) {
        error = run.GetErrMsg();
        hasError = true;
    }
    const RbBeamSpan* reference = &run;
    // A span marked as a group of its own (an arc) takes no neighbours.
    const bool ownGroup = (run.GetType() & kOwnGroup) != 0;
    std::vector<int> candidates;
    for (int at = k; !ownGroup;) {
        pending.AtNodes(run.GetStartNode(), run.GetEndNode(), at, candidates);
        int joined = -1;
        for (int m : candidates) {
            RbBeamSpan* next = pending.spans[static_cast<size_t>(m)];
            const int node = next != nullptr && ShareANode(run, *next) ? run.IsLinkedAt(*next) : 0;
            if (node == 0 || !JoinsGroup(run, *reference, *next))
                continue;
            const int id = pending.ids[static_cast<size_t>(m)];
            if (run.GetEndNode() == node) {
                chain.Add(id);
                run.SetEndNode(FarNode(*next, node));
            } else {
                chain.InsertAt(0, id);
                run.SetStartNode(FarNode(*next, node));
            }
            if (next->HasDesError()) {
                error = next->GetErrMsg();
                hasError = true;
            }
            pending.listed[static_cast<size_t>(m)] = false;
            reference = next;
            joined = m;
            break;
        }
        if (joined < 0)
            break;
        at = joined;
    }
    if (chain.GetSize() > 1)
        OrderGroupSpans(chain, spans);

    RbBeamGroup* group = new RbBeamGroup;
    if (hasError)
        group->SetError(error);
    group->SetOwner(this);
    group->SetID(m_arBeamGroups.Add(group) + 1);
    group->GetBeamIds().Append(chain);
}

// Groups run across their supports: only width (when the options ask for it), direction and
// grades decide.
bool RbStory::JoinsGroup(RbBeamSpan& run, const RbBeamSpan& reference, RbBeamSpan& next)
{
    const COptions* options = m_pOwner->GetOptions();
    const int ignoreWidth = options != nullptr ? options->m_bIgnoreWidth : 1;
    const double mergeAngle = options != nullptr ? options->m_dMergeAngle : 1.0;
    if (ignoreWidth == 0 && Width(run) != Width(next))
        return false;
    const RbAxisNodeMap& map = m_pOwner->m_mapAxisNode;
    if (DirectionGap(reference.AngleBy(map), next.AngleBy(map)) > Degrees(mergeAngle))
        return false;
    return run.IsGradeEqual(&next) != 0;
}

// A group that runs westward is turned round: its ids in reverse order, and its spans turned so
// that they run head to tail in that order.
void RbStory::OrderGroupSpans(CQuilArray<int, int>& chain, const SpanLookup& spans)
{
    const RbBeamSpan* first = spans.Find(chain[0]);
    const RbBeamSpan* last = spans.Find(chain[chain.GetSize() - 1]);
    if (first == nullptr || last == nullptr)
        return;
    const double d = m_pOwner->m_mapAxisNode.Direction(first->GetStartNode(), last->GetEndNode());
    if (!(d > Degrees(95.0) && d <= Degrees(275.0)))
        return;
    for (int lo = 0, hi = chain.GetSize() - 1; lo < hi; ++lo, --hi) {
        const int id = chain[lo];
        chain[lo] = chain[hi];
        chain[hi] = id;
    }
    for (int c = 1; c < chain.GetSize(); ++c) {
        RbBeamSpan* previous = spans.Find(chain[c - 1]);
        RbBeamSpan* current = spans.Find(chain[c]);
        if (previous == nullptr || current == nullptr)
            continue;
        const int v = current->IsLinkedAt(*previous);
        if (c == 1 && v == previous->GetStartNode())
            previous->Reverse();
        if (v == current->GetEndNode())
            current->Reverse();
    }
}

// A group held by a column or a wall at any node is a frame beam, else a non-frame beam; a single
// span with a pending end is a cantilever. The flag bits come from the spans.
void RbStory::SetGroupType(RbBeamGroup& group)
{
    BYTE type = group.GetType();
    if (type == 0) {
        RbBeamGroup::SpanList beams;
        group.GetBeams(&beams);
        type = 0xFF;
        bool any = false;
        for (int i = 0; i < beams.GetSize(); ++i) {
            if (beams[i] != nullptr) {
                type &= beams[i]->GetType();
                any = true;
            }
        }
        if (!any)
            type = 0;
    }
    CArray<int, int> nodes;
    group.GetNodeIds(&nodes);
    const bool held = IsGroupHeld(nodes);
    if (held)
        type = static_cast<BYTE>((type & 0xE1) | kFrameBeam);
    else
        type = static_cast<BYTE>((type & 0xE2) | kNonFrameBeam);
    if ((type & (kStartFree | kEndFree)) != 0 && nodes.GetSize() == 2)
        type = static_cast<BYTE>((type & 0xE6) | kCantilever);
    group.SetType(type);
}

// A wall that runs along a one-span group (either way) does not hold it; any other wall does.
bool RbStory::IsGroupHeld(const CArray<int, int>& nodes) const
{
    bool held = false;
    for (int i = 0; i < nodes.GetSize(); ++i) {
        if (HasColumn(nodes[i]) != 0) {
            held = true;
            continue;
        }
        double wall = 0.0;
        if (HasWall(nodes[i], &wall) == 0)
            continue;
        if (nodes.GetSize() == 2) {
            const double beam = m_pOwner->m_mapAxisNode.Direction(nodes[0], nodes[1]);
            if (RunAlong(beam, wall, Degrees(10.0)))
                continue;
        }
        held = true;
    }
    return held;
}

// The span count from the held supports, and the end flags where the first or the last node is
// not held.
void RbStory::SetGroupSupports(RbBeamGroup& group)
{
    CQuilArray<RbBeamSustain*, RbBeamSustain*> points;
    group.GetBeamsSustain(points);
    CQuilArray<int, int> positions;
    for (int i = 0; i < points.GetSize(); ++i) {
        if (points[i]->GetHas() != 0 && positions.FindElement(points[i]->GetPosID()) < 0)
            positions.Add(points[i]->GetPosID());
    }
    const int spanCount = positions.GetSize() - 1;
    group.SetSpan(spanCount > 0 ? spanCount : 1);

    CArray<int, int> nodes;
    group.GetNodeIds(&nodes);
    BYTE type = group.GetType();
    if (positions.GetSize() == 0) {
        // Held nowhere: no frame beam. The other kinds stay as they are.
        if ((type & kKindBits) == kFrameBeam)
            type = static_cast<BYTE>((type & ~kKindBits) | kNonFrameBeam);
    } else if (nodes.GetSize() > 0) {
        if (positions[0] != nodes[0])
            type |= kStartFree;
        if (positions[positions.GetSize() - 1] != nodes[nodes.GetSize() - 1])
            type |= kEndFree;
    }
    group.SetType(type);
}

// ---------------------------------------------------------------------------------------------
// Non-prismatic spans

LONG RbStory::FilterNonprismaticBeamspan()
{
    for (int i = m_arBeamSpans.GetSize() - 1; i >= 0; --i) {
        RbBeamSpan* span = m_arBeamSpans[i];
        if (span != nullptr && span->IsNonprismatic() != 0) {
            m_arNonprismaticSpans.Add(span);
            m_arBeamSpans.RemoveAt(i);
        }
    }
    return m_arNonprismaticSpans.GetSize();
}
