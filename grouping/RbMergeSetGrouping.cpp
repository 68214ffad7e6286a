// The grouping operations of the merge set: beams and spandrels of a story range, column stacks of
// the whole building. They read the model and write into it only the bottom types of column stacks.
#include "grouping/MemberLookup.h"
#include "grouping/MergeNaming.h"
#include "grouping/RbFormGroup.h"
#include "grouping/RbMergeSet.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbColumn.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

// Packed ranges hold story indices in 8 bits: stacks reach up to index 254 (to = 255).
const int kLastStackedStory = 254;
const BYTE kFrameColumn = 1;
const BYTE kOnBeam = 4;
const BYTE kOnWall = 5;
const int kOnWallAnswer = 6;

// The group of a merge: that of its first item, in the story of the item's floor.
RbBeamGroup* GroupOfMerge(RbStructure& structure, const RbMerge& merge)
{
    if (merge.Num() == 0)
        return nullptr;
    return BeamGroupIn(structure, merge.GetMerge(0).nFloor, merge.GetMerge(0).nID);
}

void SetModeOf(RbBeamMerge* merge, int mode) { merge->SetMergeMode(mode); }
void SetModeOf(RbColumnMerge*, int) {}

tagTAG_ID IdentityOf(const tagMerge& item)
{
    tagTAG_ID id;
    id.byFloor = static_cast<BYTE>(item.nFloor & 0xFF);
    id.nID = item.nID;
    return id;
}

// Moves the items of merge that belong to part, in merge's order, into target.
void MoveItems(RbMerge& merge, const RbFormGroup& part, RbMerge& target)
{
    for (int i = 0; i < merge.Num(); ) {
        const tagMerge item = merge.GetMerge(i);
        if (part.IsMember(IdentityOf(item))) {
            target.AddMerge(item);
            merge.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

struct PartList
{
    CArray<RbFormGroup*, RbFormGroup*> parts;
    ~PartList()
    {
        for (int i = 0; i < parts.GetSize(); ++i)
            delete parts[i];
    }
};

// Stable reordering: the merges of the first class, then those of the second, then the rest.
void PartitionByType(RbColumnMergeArray& merges, BYTE first, BYTE second)
{
    CArray<RbColumnMerge*, RbColumnMerge*> a, b, rest;
    for (int i = 0; i < merges.GetSize(); ++i) {
        const BYTE type = merges[i]->GetType();
        (type == first ? a : type == second ? b : rest).Add(merges[i]);
    }
    merges.RemoveAll();
    merges.Append(a);
    merges.Append(b);
    merges.Append(rest);
}

}  // namespace

// A division reads nothing but the merge's items and the model's values, which grouping never
// changes: a merge that a division left whole stays whole when divided again. Within the stories
// of a range every merge so far is divided again at each story, so remembering them keeps that
// work linear in the stories. A merge that is changed (joined across stories) must be forgotten.
class RbMergeSet::SettledMerges
{
public:
    bool Has(const RbMerge* merge) const { return m_merges.count(merge) != 0; }
    void Add(const RbMerge* merge) { m_merges.insert(merge); }
    void Clear() { m_merges.clear(); }

private:
    std::unordered_set<const RbMerge*> m_merges;
};

// ---- Shared steps ----

template <class T>
void RbMergeSet::GroupWithinStory(int story, CArray<int, int>& ids, int mode, bool sameRebar, CMyArray<T*, T*>& list)
{
    for (int i = 0; i < ids.GetSize(); ++i) {
        RbBeamGroup* g = BeamGroupIn(m_structure, story, ids[i]);
        T* merge = new T(this);
        list.Add(merge);
        SetModeOf(merge, mode);
        merge->AddMerge(ids[i], static_cast<short>(story));
        for (int j = i + 1; j < ids.GetSize(); ) {
            RbBeamGroup* g2 = BeamGroupIn(m_structure, story, ids[j]);
            if (g != nullptr && g2 != nullptr && g2->IsIdentical(*g, mode) &&
                (!sameRebar || g2->IsRebarDegreeEqual(*g))) {
                merge->AddMerge(ids[j], static_cast<short>(story));
                ids.RemoveAt(j);
            } else {
                ++j;
            }
        }
    }
}

template <class T>
void RbMergeSet::GroupAcrossStories(int mode, bool sameRebar, CMyArray<T*, T*>& list)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        RbBeamGroup* g = GroupOfMerge(m_structure, *list[i]);
        if (g == nullptr)
            continue;
        for (int j = i + 1; j < list.GetSize(); ) {
            RbBeamGroup* g2 = GroupOfMerge(m_structure, *list[j]);
            if (g2 != nullptr && g->IsIdentical(*g2, mode) && (!sameRebar || g2->IsRebarDegreeEqual(*g))) {
                T* absorbed = list[j];
                list[i]->Append(*absorbed);
                list.RemoveAt(j);
                delete absorbed;
            } else {
                ++j;
            }
        }
    }
}

// Each merge of the list, from the last, divided where its members' reinforcement disagrees: part 0
// stays, the other parts follow it as new merges in the order of the parts.
template <class T>
void RbMergeSet::DivideMerges(double tolerance, CMyArray<T*, T*>& list, int mode, SettledMerges* settled)
{
    for (int k = list.GetSize() - 1; k >= 0; --k) {
        T* merge = list[k];
        if (settled != nullptr && settled->Has(merge))
            continue;
        RbFormGroup members;
        members.Initialize(merge, 0);
        PartList divided;
        members.DivideByGroup(tolerance, divided.parts);
        for (int p = divided.parts.GetSize() - 1; p >= 1; --p) {
            T* split = new T(this);
            list.InsertAt(k + 1, split);
            SetModeOf(split, mode);
            MoveItems(*merge, *divided.parts[p], *split);
        }
        if (settled != nullptr && divided.parts.GetSize() <= 1)
            settled->Add(merge);
        members.UnInitialize();
    }
}

// ---- Beams and spandrels ----

bool RbMergeSet::MergeBeams(int from, int to, double tolerance, int mode)
{
    const int stories = m_structure.m_arStories.GetSize();
    if (to == -1)
        to = stories - 1;
    if (!m_beamRanges.CanAddRange(from, to))
        return false;
    m_beamRanges.SetRange(from, to, tolerance);
    // The merges resolve their groups, the groups' spans and the columns under them by id over and
    // over, and change no span, group or column list.
    std::vector<std::unique_ptr<RbStory::SpanIdIndexScope>> spanIds;
    std::vector<std::unique_ptr<RbStory::MemberIdIndexScope>> memberIds;
    for (int s = 0; s < stories; ++s) {
        spanIds.emplace_back(new RbStory::SpanIdIndexScope(*m_structure.m_arStories[s]));
        memberIds.emplace_back(new RbStory::MemberIdIndexScope(*m_structure.m_arStories[s]));
    }
    for (RbBeamMergeArray* held : {&m_arBeamMerges, &m_arNonConcreteBeams}) {
        for (int i = held->GetSize() - 1; i >= 0; --i) {
            RbBeamMerge* merge = (*held)[i];
            const int floor = merge->Num() > 0 ? merge->GetMerge(0).nFloor & 0xFF : -1;
            if (merge->Num() > 0 && from <= floor && floor <= to) {
                held->RemoveAt(i);
                delete merge;
            }
        }
    }

    RbBeamMergeArray list, nonConcrete;
    SettledMerges settled;
    const int last = std::min(to, stories - 1);
    for (int s = std::max(from, 0); s <= last; ++s) {
        CArray<int, int> ids;
        CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = m_structure.m_arStories[s]->GetBeamGroupArray();
        for (int g = 0; g < groups.GetSize(); ++g) {
            if (groups[g]->GetType() == 0)
                continue;
            if (groups[g]->GetConcreteMat() == -1) {
                RbBeamMerge* single = new RbBeamMerge(this);
                nonConcrete.Add(single);
                single->SetMergeMode(mode);
                single->AddMerge(groups[g]->GetID(), static_cast<short>(s));
            } else {
                ids.Add(groups[g]->GetID());
            }
        }
        GroupWithinStory(s, ids, mode, true, list);
        if (s == last && to - from > 0 && stories > 1 && list.GetSize() > 0) {
            settled.Clear();   // joined merges change, absorbed ones are deleted
            GroupAcrossStories(mode, true, list);
        }
        if (tolerance >= 0.0)
            DivideMerges(tolerance, list, mode, &settled);
    }

    SortMergesByFloor(list);
    SetMergeBeamName1ton(list);
    m_arBeamMerges.Append(list);
    list.RemoveAll();
    SetMergeBeamName1ton(nonConcrete);
    m_arNonConcreteBeams.Append(nonConcrete);
    nonConcrete.RemoveAll();
    return true;
}

bool RbMergeSet::MergeSpandrels(int from, int to, double tolerance, int mode)
{
    const int stories = m_structure.m_arStories.GetSize();
    if (to == -1)
        to = stories - 1;
    if (!m_spandrelRanges.CanAddRange(from, to))
        return false;
    m_spandrelRanges.SetRange(from, to, tolerance);

    RbSpandrelMergeArray list;
    const int last = std::min(to, stories - 1);
    for (int s = std::max(from, 0); s <= last; ++s) {
        CArray<int, int> ids;
        CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = m_structure.m_arStories[s]->GetBeamGroupArray();
        for (int g = 0; g < groups.GetSize(); ++g) {
            if (groups[g]->GetType() == 0 && groups[g]->GetConcreteMat() != -1)
                ids.Add(groups[g]->GetID());
        }
        GroupWithinStory(s, ids, mode, false, list);
    }
    if (to - from > 0 && stories > 1 && list.GetSize() > 0)
        GroupAcrossStories(mode, false, list);
    if (tolerance >= 0.0)
        DivideMerges(tolerance, list, mode);
    for (int k = 0; k < list.GetSize(); ++k) {
        list[k]->SetID(k + 1);
        CString name;
        name.Format("LL%d", k + 1);
        list[k]->SetName(name);
        list[k]->UpdateRein();
    }
    m_arSpandrelMerges.Append(list);
    list.RemoveAll();
    return true;
}

// ---- Columns ----

void RbMergeSet::StackColumns(int s, int below)
{
    CMyArray<RbColumn*, RbColumn*>& columns = m_structure.m_arStories[s]->GetColumnArray();
    for (int c = 0; c < columns.GetSize(); ++c) {
        RbColumn& column = *columns[c];
        const int node = column.GetNode();
        const bool concrete = column.GetConcreteMat() != -1;
        RbColumnMerge* stack = nullptr;
        for (int m = 0; concrete && m < m_arColumnMerges.GetSize() && stack == nullptr; ++m) {
            RbColumnMerge* held = m_arColumnMerges[m];
            if (held->GetID() == node && held->To() == below && held->GetType() == column.GetType())
                stack = held;
        }
        if (stack != nullptr) {
            tagMerge item = stack->GetMerge(0);
            item.nFloor = RbColumnMerge::PackRange(stack->From(), s + 1);
            stack->SetMerge(0, item);
            continue;
        }
        RbColumnMerge* merge = new RbColumnMerge(this);
        (concrete ? m_arColumnMerges : m_arNonConcreteColumns).Add(merge);
        merge->SetID(node);
        merge->AddMerge(node, RbColumnMerge::PackRange(s, s + 1));
    }
}

// What the bottom column of each stack above story 0 stands on, as the low 4 bits of its type.
void RbMergeSet::MarkBottomTypes()
{
    for (int i = m_arColumnMerges.GetSize() - 1; i >= 0; --i) {
        RbColumnMerge& merge = *m_arColumnMerges[i];
        if (merge.From() < 1)
            continue;
        RbStory* below = StoryOfIndex(m_structure, merge.From() - 1);
        const int id = merge.GetMerge(0).nID;
        BYTE bottom = kFrameColumn;
        if (below->HasColumn(id) != 0)
            bottom = kFrameColumn;
        else if (below->HasWall(id, nullptr) == kOnWallAnswer)
            bottom = kOnWall;
        else if (below->HasBeam(id) != 0)
            bottom = kOnBeam;
        RbColumn* column = ColumnIn(m_structure, merge.From(), id);
        if (column != nullptr)
            column->SetType(static_cast<BYTE>((column->GetType() & 0xF0) | bottom));
    }
}

bool RbMergeSet::AreStacksIdentical(const RbColumnMerge& m, const RbColumnMerge& m2) const
{
    if (m.From() != m2.From() || m.To() != m2.To())
        return false;
    for (int f = m.From(); f < m.To(); ++f) {
        RbColumn* c = ColumnIn(m_structure, f, m.GetID());
        RbColumn* c2 = ColumnIn(m_structure, f, m2.GetID());
        if (c == nullptr || c2 == nullptr)
            continue;
        if (c->IsIdentical(c2, nullptr) == 0 || c->IsRebarDegreeEqual(c2) == 0 ||
            c->GetCornerFlag() != c2->GetCornerFlag() || c->GetType() != c2->GetType())
            return false;
    }
    return true;
}

void RbMergeSet::JoinIdenticalStacks()
{
    for (int i = 0; i < m_arColumnMerges.GetSize(); ++i) {
        for (int j = m_arColumnMerges.GetSize() - 1; j > i; --j) {
            RbColumnMerge* m2 = m_arColumnMerges[j];
            if (!AreStacksIdentical(*m_arColumnMerges[i], *m2))
                continue;
            m_arColumnMerges[i]->Append(*m2);
            m_arColumnMerges.RemoveAt(j);
            delete m2;
        }
    }
}

void RbMergeSet::DivideColumnMerges(double tolerance)
{
    DivideMerges(tolerance, m_arColumnMerges, 0);
    // A stack is known by its first member.
    for (int i = 0; i < m_arColumnMerges.GetSize(); ++i) {
        if (m_arColumnMerges[i]->Num() > 0)
            m_arColumnMerges[i]->SetID(m_arColumnMerges[i]->GetMerge(0).nID);
    }
}

void RbMergeSet::OrderColumnMerges()
{
    SortColumnMergesByFloor(m_arColumnMerges);
    PartitionByType(m_arColumnMerges, kFrameColumn, kOnBeam);
}

bool RbMergeSet::MergeColumn(double tolerance)
{
    const int stories = m_structure.m_arStories.GetSize();
    if (stories == 0)
        return false;
    m_arColumnMerges.DeleteAll();
    m_arNonConcreteColumns.DeleteAll();
    // The stacks find their columns by id over and over; stacking adds, removes and renumbers none.
    std::vector<std::unique_ptr<RbStory::MemberIdIndexScope>> memberIds;
    for (int s = 0; s < stories; ++s)
        memberIds.emplace_back(new RbStory::MemberIdIndexScope(*m_structure.m_arStories[s]));
    StackColumns(0, -1);
    for (int s = 1; s < stories && s <= kLastStackedStory; ++s)
        StackColumns(s, m_structure.m_arStories[s]->GetLevel().byBelow);
    MarkBottomTypes();
    if (m_arColumnMerges.GetSize() == 0)
        return false;
    JoinIdenticalStacks();
    if (tolerance >= 0.0)
        DivideColumnMerges(tolerance);
    OrderColumnMerges();
    SetMergeColumnName();
    SetMergeColumnNonConcreteName();
    return true;
}
