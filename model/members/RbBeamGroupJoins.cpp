// Joining beam groups end to end and splitting them again, and the support points of a group:
// collecting them, adding one inside a span and removing one between two spans or at an end.
#include "model/members/RbBeamGroup.h"

#include "model/members/RbBeamSpan.h"
#include "model/members/RbBeamSustain.h"
#include "model/structure/RbStory.h"

#include <algorithm>
#include <vector>

namespace {

const BYTE kKindMask = 0x1F;
const BYTE kStartFree = 0x20;
const BYTE kEndFree = 0x40;

// The distinct groups of list other than self, in list order.
void PendingGroups(const RbBeamGroup::GroupList& list, const RbBeamGroup* self, RbBeamGroup::GroupList& pending)
{
    // Nulls, self and repeats are dropped, so a group named twice in list is joined and deleted
    // only once.
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] != nullptr && list[i] != self && pending.FindElement(list[i]) < 0)
            pending.Add(list[i]);
}

// The chain cut into runs of neighbouring ids that are all listed or all unlisted.
std::vector<std::vector<int>> CutIntoRuns(const CQuilArray<int, int>& chain, const CArray<int, int>& listed)
{
    // A new run starts wherever the listed state changes: chain 5, 6, 7, 8 with 6 and 7 listed
    // gives (5), (6, 7), (8). An empty chain gives no runs at all.
    std::vector<std::vector<int>> runs;
    bool previous = false;
    for (int k = 0; k < chain.GetSize(); ++k) {
        const int id = chain[k];
        bool isListed = false;
        for (int i = 0; i < listed.GetSize() && !isListed; ++i)
            isListed = listed[i] == id;
        if (k == 0 || isListed != previous)
            runs.emplace_back();
        runs.back().push_back(id);
        previous = isListed;
    }
    return runs;
}

void SetChain(CQuilArray<int, int>& chain, const std::vector<int>& ids)
{
    chain.RemoveAll();
    for (int id : ids)
        chain.Add(id);
}

void RemoveEvery(RbBeamGroup::GroupList& list, RbBeamGroup* group)
{
    // Runs backwards because RemoveAt shifts the later entries down. Only pointer values are
    // compared, so group may already be deleted.
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (list[i] == group)
            list.RemoveAt(i);
}

}  // namespace

// ---- Joining ----

BYTE RbBeamGroup::JoinedType(BYTE otherType) const
{
    // The low five bits come from this group alone, while a flag above them survives only when
    // both groups carry it: 0x61 joined with 0x22 gives 0x21.
    return static_cast<BYTE>((m_byType & otherType & ~kKindMask) | (m_byType & kKindMask));
}

// Takes over other's beam ids and then deletes other, so the caller's pointer is dead after a
// return of 1. Every test comes before the first change, so a return of 0 leaves both groups as
// they were.
int RbBeamGroup::MergeWith(RbBeamGroup* other)
{
    RbStory* story = GetOwner();
    if (other == nullptr || other == this || story == nullptr)
        return 0;
    CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = story->GetBeamGroupArray();
    const int index = groups.FindElement(other);
    if (index < 0)
        return 0;
    const int mode = CanMergeByGeometry(other);
    if (mode == 0)
        return 0;

    // Modes 1 and 2 put other's ids in front, the rest put them behind, and modes 1 and 4 reverse
    // them first. With 1, 2 here and 3, 4 in other, modes 1 to 4 give 4 3 1 2, then 3 4 1 2, then
    // 1 2 3 4, then 1 2 4 3.
    CQuilArray<int, int> ids;
    ids.Copy(other->m_arBeamIds);
    if (mode == 1 || mode == 4)
        std::reverse(ids.GetData(), ids.GetData() + ids.GetSize());
    if (mode <= 2)
        m_arBeamIds.InsertAt(0, &ids);
    else
        m_arBeamIds.Append(ids);
    m_byType = JoinedType(other->m_byType);
    m_nSpan += other->m_nSpan;

    groups.RemoveAt(index);
    delete other;
    return 1;
}

int RbBeamGroup::MergeWith(int id)
{
    RbStory* story = GetOwner();
    if (story == nullptr)
        return 0;
    CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = story->GetBeamGroupArray();
    const int index = groups.FindIndexByID(id);
    return index >= 0 ? MergeWith(groups[index]) : 0;
}

int RbBeamGroup::MergeWith(GroupList& groups)
{
    if (CanMerge(groups) == 0)
        return 0;
    GroupList pending;
    PendingGroups(groups, this, pending);
    // Each join lengthens this chain, so a group that did not touch it before may fit now; the
    // search therefore starts again at the front of pending after every join.
    while (pending.GetSize() > 0) {
        int next = -1;
        for (int i = 0; i < pending.GetSize() && next < 0; ++i)
            if (CanMergeByGeometry(pending[i]) != 0)
                next = i;
        if (next < 0)
            return 0;
        RbBeamGroup* joined = pending[next];
        if (MergeWith(joined) == 0)
            return 0;
        // joined is deleted: neither list may name it any more.
        pending.RemoveAt(next);
        RemoveEvery(groups, joined);
    }
    return 1;
}

// Spreads outward from this group: reached grows while the outer loop walks it, so each group
// found is tried against those still pending. If this group touches A and A touches B, B is
// reached through A. An empty list gives 1.
int RbBeamGroup::CanMerge(const GroupList& groups) const
{
    GroupList pending;
    PendingGroups(groups, this, pending);
    CQuilArray<const RbBeamGroup*, const RbBeamGroup*> reached;
    reached.Add(this);
    for (int r = 0; r < reached.GetSize(); ++r) {
        for (int p = 0; p < pending.GetSize();) {
            if (reached[r]->CanMergeByGeometry(pending[p]) != 0) {
                reached.Add(pending[p]);
                pending.RemoveAt(p);
            } else {
                ++p;
            }
        }
    }
    return pending.GetSize() == 0 ? 1 : 0;
}

// ---- Splitting ----

int RbBeamGroup::Unmerge(const CArray<int, int>& ids)
{
    // At least one beam must stay unlisted. The test also turns away an empty chain, so runs[0]
    // exists further down.
    const int count = m_arBeamIds.GetSize();
    if (ids.GetSize() >= count)
        return 0;
    for (int i = 0; i < ids.GetSize(); ++i)
        if (!IsContain(ids[i]))
            return 0;
    if (ids.GetSize() == 0)
        return 1;
    RbStory* story = GetOwner();
    if (story == nullptr)
        return 0;

    // This group keeps the first run and each later run gets a group of its own, so unlisted beams
    // on either side of a listed run end up in separate groups.
    const std::vector<std::vector<int>> runs = CutIntoRuns(m_arBeamIds, ids);
    CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = story->GetBeamGroupArray();
    int at = groups.FindElement(this);
    at = at >= 0 ? at + 1 : groups.GetSize();
    CQuilArray<RbBeamGroup*, RbBeamGroup*> made;
    for (size_t r = 1; r < runs.size(); ++r) {
        RbBeamGroup* group = new RbBeamGroup(*this);
        SetChain(group->m_arBeamIds, runs[r]);
        group->SetID(FindAvailId());
        group->SetOwner(story);
        groups.InsertAt(at++, group);
        made.Add(group);
    }
    SetChain(m_arBeamIds, runs[0]);

    // A run that no node holds still counts as one span, as the grouping pass counts it.
    made.InsertAt(0, this);
    for (int g = 0; g < made.GetSize(); ++g)
        made[g]->m_nSpan = std::max(1, made[g]->GetSupports(nullptr, nullptr) - 1);
    return 1;
}

// ---- Support points ----

void RbBeamGroup::ReleaseSustains()
{
    RbStory* story = GetOwner();
    if (story == nullptr)
        return;
    // The story's list owns the support points, so each is deleted and removed together; going
    // backwards keeps the indices still to be visited valid.
    CQuilArray<RbBeamSustain*, RbBeamSustain*>& sustains = story->GetBeamSustainArray();
    for (int i = sustains.GetSize() - 1; i >= 0; --i) {
        if (sustains[i] != nullptr && sustains[i]->GetBeamGroup() == this) {
            delete sustains[i];
            sustains.RemoveAt(i);
        }
    }
}

void RbBeamGroup::GetBeamsSustain(CQuilArray<RbBeamSustain*, RbBeamSustain*>& out)
{
    out.RemoveAll();
    RbStory* story = GetOwner();
    if (story == nullptr)
        return;
    // The group's previous support points are deleted before new ones are built, so pointers kept
    // from an earlier call die here.
    ReleaseSustains();
    const double dir = Direction();
    SpanList spans;
    GetLiveBeams(spans);
    CQuilArray<RbBeamSustain*, RbBeamSustain*>& owned = story->GetBeamSustainArray();
    for (int k = 0; k < spans.GetSize(); ++k) {
        CQuilArray<RbBeamSustain*, RbBeamSustain*> points;
        spans[k]->GetSustains(points, dir, this);
        // Both lists get the same pointers: ReleaseSustains later deletes them through the story's
        // list, and out merely borrows them.
        out.Append(points);
        owned.Append(points);
    }
}

// Adding stops at the first span that accepts the node. Removing depends on how many spans end
// there: two are joined into one, a single one gets the free flag of that end, and with none
// nothing changes.
void RbBeamGroup::ChangeBeamSustain(int add, int node)
{
    SpanList spans;
    GetLiveBeams(spans);
    if (add != 0) {
        // The first span that has the node as an end or a piece junction takes the support.
        for (int k = 0; k < spans.GetSize(); ++k)
            if (spans[k]->ChangeBeamSpanForAddSustain(node, this) != 0)
                break;
        return;
    }
    RbBeamSpan* first = nullptr;
    RbBeamSpan* second = nullptr;
    for (int k = 0; k < spans.GetSize() && second == nullptr; ++k) {
        if (spans[k]->GetStartNode() != node && spans[k]->GetEndNode() != node)
            continue;
        (first == nullptr ? first : second) = spans[k];
    }
    if (second != nullptr)
        JoinAtRemovedSupport(first, second, node);
    else if (first != nullptr)
        first->SetType(static_cast<BYTE>(first->GetType() | (first->GetStartNode() == node ? kStartFree : kEndFree)));
}

// The two spans that met at node become one: first takes the pieces of both, is rebuilt from them
// and takes second's name; second leaves the chain and the story.
void RbBeamGroup::JoinAtRemovedSupport(RbBeamSpan* first, RbBeamSpan* second, int node)
{
    // The container has to be built first: Explode hands out pieces only from a split container,
    // and LinkBeamSpan needs at least one.
    first->CombinMiniBeams(second, node);
    const CString name = second->GetName();
    {
        CMyArray<RbBeamSpan*, RbBeamSpan*> pieces;
        first->Explode(pieces);
        first->LinkBeamSpan(pieces);
    }
    const int at = m_arBeamIds.FindElement(second->GetID());
    if (at >= 0)
        m_arBeamIds.RemoveAt(at);
    if (RbStory* story = GetOwner()) {
        CMyArray<RbBeamSpan*, RbBeamSpan*>& owned = story->GetBeamSpanArray();
        const int index = owned.FindElement(second);
        if (index >= 0) {
            owned.RemoveAt(index);
            delete second;
        }
    }
    first->SetName(name);
    m_nSpan = std::max(1, m_nSpan - 1);
}
