/*
 * Copies the reinforcement values of a merge's members out of the model into a table of float
 * rows, then compares and combines members by looking up their rows. The table, its index and the
 * row length are static, so all groups read the same rows and Initialize on one group replaces
 * them for the others. A group itself stores only identities, so copies and parts stay small.
 * Value queries find rows through GetData, and DivideByGroup hands the row pointers to
 * DivideMembers. The destructor leaves the table alone, so a run has to end with UnInitialize.
 */
#include "grouping/RbFormGroup.h"

#include "grouping/FormGroupDivision.h"
#include "grouping/MemberLookup.h"
#include "grouping/RbBeamMerge.h"
#include "grouping/RbMerge.h"
#include "grouping/RbMergeSet.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CacheCheck.h"

#include <algorithm>
#include <cassert>
#include <cmath>

std::vector<std::unique_ptr<tagGRP>> RbFormGroup::m_arRefs;
std::unordered_map<uint64_t, size_t> RbFormGroup::m_refIndex;
int RbFormGroup::m_nLenOfAs = 0;

namespace {

// Packs floor and id into one key: floor 2 with id 5 gives 0x200000005. The id goes through
// uint32_t first, since a negative id widened directly would fill the upper half with ones and
// hide the floor.
uint64_t RefKey(const tagTAG_ID& id)
{
    return (static_cast<uint64_t>(id.byFloor) << 32) | static_cast<uint32_t>(id.nID);
}

const int kBeamValues = 11;
const int kColumnValues = 7;
const float kNoMinimum = 100000.0f;
const float kBandEdge = 0.00001f;

// Reaches the model through the merge's owning set, so a merge without a set gives null. The floor
// is cut to its low byte, the same byte that goes into the member's identity.
RbBeamGroup* BeamGroupOf(RbMerge& merge, const tagMerge& item)
{
    RbMergeSet* set = merge.GetOwner();
    return set != nullptr ? BeamGroupIn(set->GetStructure(), static_cast<WORD>(item.nFloor) & 0xFF, item.nID) : nullptr;
}

// 0.0 for no rows, -1.0 as soon as a value is negative, else the largest (a missing row reads 0.0).
float LargestValue(const std::vector<const float*>& rows, int i)
{
    float largest = 0.0f;
    for (const float* row : rows) {
        const float v = row != nullptr ? row[i] : 0.0f;
        if (v < 0.0f)
            return -1.0f;
        if (v > largest)
            largest = v;
    }
    return largest;
}

void FillBeamValues(RbMerge& merge, const tagMerge& item, int spans, float* values)
{
    RbBeamGroup* group = BeamGroupOf(merge, item);
    if (group == nullptr)
        return;
    RbBeamGroup::SpanList list;
    group->GetBeams(&list);
    // The row length comes from item 0: beams beyond it are left out, and spans this group lacks
    // keep their 0.0. Span j starts at j * 11, so value 3 of span 2 goes to place 25.
    for (int j = 0; j < spans && j < list.GetSize(); ++j) {
        if (list[j] == nullptr)
            continue;
        for (int i = 0; i < kBeamValues; ++i)
            values[j * kBeamValues + i] = static_cast<float>(list[j]->GetRein(i));
    }
}

void FillColumnValues(RbMerge& merge, const tagMerge& item, const CUIntArray& floors, float* values)
{
    // Each floor has its own block of 7 values, in the order Floors gave. One is taken off the
    // floor entry for the lookup, and a floor where no column is found keeps its zeros.
    for (int j = 0; j < floors.GetSize(); ++j) {
        RbMergeSet* set = merge.GetOwner();
        RbColumn* column = set != nullptr ? ColumnIn(set->GetStructure(), static_cast<int>(floors[j]) - 1, item.nID) : nullptr;
        if (column == nullptr)
            continue;
        for (int i = 0; i < kColumnValues; ++i)
            values[j * kColumnValues + i] = static_cast<float>(column->GetRein(i));
    }
}

}  // namespace

// The flag starts at 1, so a group made without Initialize passes DivideByGroup's check and uses
// whatever table is current.
RbFormGroup::RbFormGroup() : m_bInitialized(1) {}

RbFormGroup::RbFormGroup(tagTAG_ID id) : m_bInitialized(1)
{
    m_arMembers.Add(id);
}

RbFormGroup::RbFormGroup(const RbFormGroup& other) : m_bInitialized(other.m_bInitialized)
{
    m_arMembers.Copy(other.m_arMembers);
}

RbFormGroup& RbFormGroup::operator=(const RbFormGroup& other)
{
    if (this != &other) {
        m_bInitialized = other.m_bInitialized;
        m_arMembers.Copy(other.m_arMembers);
    }
    return *this;
}

RbFormGroup::~RbFormGroup() {}

// ---- Run ----

int RbFormGroup::Initialize(RbMerge* merge, int)
{
    UnInitialize();
    if (merge == nullptr)
        return 0;
    const bool beams = merge->IsKindOf(RUNTIME_CLASS(RbBeamMerge));
    CUIntArray floors;
    int spans = 0;
    if (beams) {
        RbBeamGroup* first = merge->Num() > 0 ? BeamGroupOf(*merge, merge->GetMerge(0)) : nullptr;
        spans = first != nullptr ? first->GetBeamIds().GetSize() : 0;
        m_nLenOfAs = kBeamValues * spans;
    } else {
        merge->Floors(floors);
        m_nLenOfAs = kColumnValues * floors.GetSize();
    }

    SetCount(merge->Num());
    for (int k = 0; k < merge->Num(); ++k) {
        const tagMerge item = merge->GetMerge(k);
        std::unique_ptr<tagGRP> record(new tagGRP);
        record->id.byFloor = static_cast<BYTE>(item.nFloor & 0xFF);
        record->id.nID = item.nID;
        // The trailing parentheses zero the row, which the fill functions rely on when they skip a
        // missing beam or column. At least one float is allocated, so a row exists even when the
        // length is 0.
        record->pValues.reset(new float[m_nLenOfAs > 0 ? m_nLenOfAs : 1]());
        if (beams)
            FillBeamValues(*merge, item, spans, record->pValues.get());
        else
            FillColumnValues(*merge, item, floors, record->pValues.get());
        m_arMembers[k] = record->id;
        // Done before push_back, while the size still equals the new record's place. emplace keeps
        // an existing entry, so two items with the same id and low floor byte, such as floors
        // 0x0301 and 0x0501, both read the first record.
        m_refIndex.emplace(RefKey(record->id), m_arRefs.size());
        m_arRefs.push_back(std::move(record));
    }
    // One record per item of the merge; the index holds each member once, at its first record.
    assert(static_cast<int>(m_arRefs.size()) == merge->Num() && m_refIndex.size() <= m_arRefs.size());
    m_bInitialized = 1;
    return static_cast<int>(m_arRefs.size());
}

void RbFormGroup::UnInitialize()
{
    m_arMembers.RemoveAll();
    FreeArray();
    m_nLenOfAs = 0;
    m_bInitialized = 0;
}

// m_nLenOfAs is kept: after this call alone Average still accepts its index and reads 0.0 for the
// missing rows, whereas after UnInitialize it returns -1.0.
void RbFormGroup::FreeArray()
{
    m_arRefs.clear();
    m_refIndex.clear();
}

// ---- Members ----

void RbFormGroup::SetCount(int n)
{
    m_arMembers.SetSize(n);
}

int RbFormGroup::IsMember(const tagTAG_ID& id) const
{
    for (int i = 0; i < m_arMembers.GetSize(); ++i) {
        if (m_arMembers[i] == id)
            return 1;
    }
    return 0;
}

tagTAG_ID RbFormGroup::operator[](int i) const
{
    if (i < 0 || i >= m_arMembers.GetSize()) {
        tagTAG_ID none;
        none.byFloor = 255;
        none.nID = 0;
        return none;
    }
    return m_arMembers[i];
}

tagTAG_ID& RbFormGroup::operator[](int i)
{
    return m_arMembers[i];
}

// Returns a pointer into the shared table, valid until the next Initialize, UnInitialize or
// FreeArray.
float* RbFormGroup::GetData(tagTAG_ID id) const
{
    auto found = m_refIndex.find(RefKey(id));
    float* values = nullptr;
    if (found != m_refIndex.end()) {
        assert(found->second < m_arRefs.size());
        values = m_arRefs[found->second]->pValues.get();
    }
    RC_CHECK_CACHE("form group table index", values == SearchData(id));
    return values;
}

float* RbFormGroup::SearchData(const tagTAG_ID& id)
{
    for (const std::unique_ptr<tagGRP>& record : m_arRefs)
        if (record->id == id)
            return record->pValues.get();
    return nullptr;
}

// ---- Set operations ----

RbFormGroup& RbFormGroup::operator|=(const RbFormGroup& other)
{
    const int count = other.Count();
    for (int i = 0; i < count; ++i) {
        const tagTAG_ID id = other.m_arMembers[i];
        if (!IsMember(id))
            m_arMembers.Add(id);
    }
    return *this;
}

RbFormGroup& RbFormGroup::operator+=(const RbFormGroup& other)
{
    return *this |= other;
}

RbFormGroup& RbFormGroup::operator&=(const RbFormGroup& other)
{
    // Goes from the end so that RemoveAt does not shift a member still to be visited.
    for (int i = m_arMembers.GetSize() - 1; i >= 0; --i) {
        if (!other.IsMember(m_arMembers[i]))
            m_arMembers.RemoveAt(i);
    }
    return *this;
}

// Takes out the shared members and adds nothing: {1, 2, 3} with {2, 4} leaves {1, 3}.
RbFormGroup& RbFormGroup::operator^=(const RbFormGroup& other)
{
    for (int i = m_arMembers.GetSize() - 1; i >= 0; --i) {
        if (other.IsMember(m_arMembers[i]))
            m_arMembers.RemoveAt(i);
    }
    return *this;
}

int RbFormGroup::operator==(const RbFormGroup& other) const
{
    if (Count() != other.Count())
        return 0;
    for (int i = 0; i < Count(); ++i) {
        // Both directions are needed because a group may hold an identity twice: {1, 1} and {1, 2}
        // have equal counts, and the first test alone would pass.
        if (!other.IsMember(m_arMembers[i]) || !IsMember(other.m_arMembers[i]))
            return 0;
    }
    return 1;
}

// ---- Value queries ----

float RbFormGroup::ValueOf(const tagTAG_ID& id, int i) const
{
    const float* values = GetData(id);
    return values != nullptr ? values[i] : 0.0f;
}

std::vector<const float*> RbFormGroup::Rows() const
{
    std::vector<const float*> rows(static_cast<size_t>(Count()));
    for (int m = 0; m < Count(); ++m)
        rows[static_cast<size_t>(m)] = GetData(m_arMembers[m]);
    return rows;
}

float RbFormGroup::Average(int i) const
{
    if (i < 0 || i >= m_nLenOfAs)
        return -1.0f;
    if (Count() == 0)
        return 0.0f;
    double sum = 0.0;
    // A member without a record adds 0.0 but still counts: 4.0 and a missing row average 2.0.
    for (int m = 0; m < Count(); ++m)
        sum += ValueOf(m_arMembers[m], i);
    return static_cast<float>(sum / Count());
}

float RbFormGroup::Maximun(int i) const
{
    if (i < 0 || i >= m_nLenOfAs)
        return -1.0f;
    return LargestValue(Rows(), i);
}

float RbFormGroup::Minimum(int i) const
{
    if (i < 0 || i >= m_nLenOfAs)
        return -1.0f;
    float smallest = kNoMinimum;
    for (int m = 0; m < Count(); ++m) {
        const float v = ValueOf(m_arMembers[m], i);
        if (v < smallest)
            smallest = v;
    }
    return smallest;
}

float RbFormGroup::Total() const
{
    float total = 0.0f;
    for (int m = 0; m < Count(); ++m) {
        for (int i = 0; i < m_nLenOfAs; ++i)
            total += ValueOf(m_arMembers[m], i);
    }
    return total;
}

int RbFormGroup::GroupBy(float lo, float hi, int i, RbFormGroup& out) const
{
    // out is emptied before this group is read, so it must be a different group.
    out.Clear();
    for (int m = 0; m < Count(); ++m) {
        const float v = ValueOf(m_arMembers[m], i);
        // With lo 1.0 and hi 2.0, a value of 1.0 is left out and 2.0 is taken, as is one that
        // rounding put just above 2.0.
        if (lo < v && (v < hi || std::fabs(v - hi) < kBandEdge))
            out.m_arMembers.Add(m_arMembers[m]);
    }
    return out.Count();
}

std::vector<float> RbFormGroup::Maxima() const
{
    const std::vector<const float*> rows = Rows();
    std::vector<float> maxima(static_cast<size_t>(std::max(m_nLenOfAs, 0)));
    for (int i = 0; i < m_nLenOfAs; ++i)
        maxima[static_cast<size_t>(i)] = LargestValue(rows, i);
    return maxima;
}

// ---- Division ----

int RbFormGroup::DivideByGroup(double tolerance, CArray<RbFormGroup*, RbFormGroup*>& parts)
{
    if (m_bInitialized == 0 || Count() == 0)
        return 0;
    // One member, or no values to disagree on: the group is one part.
    if (Count() == 1 || m_nLenOfAs <= 0) {
        parts.Add(new RbFormGroup(*this));
        return Count() == 1 ? 1 : parts.GetSize();
    }
    // Each member's row is found once, and its identity numbered once, for the whole division.
    const std::vector<float> zeros(static_cast<size_t>(m_nLenOfAs), 0.0f);
    std::vector<DivisionMember> members(static_cast<size_t>(Count()));
    std::unordered_map<uint64_t, int> identities;
    for (int m = 0; m < Count(); ++m) {
        DivisionMember& member = members[static_cast<size_t>(m)];
        const float* row = GetData(m_arMembers[m]);
        // A member without a record is compared as a row of zeros. DivideMembers gets plain
        // pointers, so zeros and the table must stay unchanged until it returns.
        member.values = row != nullptr ? row : zeros.data();
        // Equal members share a number: A, B, A become 0, 1, 0, because emplace returns the entry
        // already there.
        member.identity = identities.emplace(RefKey(m_arMembers[m]), static_cast<int>(identities.size())).first->second;
    }
    const int before = parts.GetSize();
    int placed = 0;
    // Each inner vector holds places in m_arMembers, which are turned back into identities here.
    // Working by place keeps repeated members apart, so each copy lands in a part.
    for (const std::vector<int>& places : DivideMembers(members, static_cast<int>(identities.size()), m_nLenOfAs, tolerance)) {
        placed += static_cast<int>(places.size());
        RbFormGroup* part = new RbFormGroup;
        part->m_bInitialized = m_bInitialized;
        part->m_arMembers.SetSize(static_cast<int>(places.size()));
        for (size_t p = 0; p < places.size(); ++p)
            part->m_arMembers[static_cast<int>(p)] = m_arMembers[places[p]];
        parts.Add(part);
    }
    // Every member ends in exactly one part; no more parts than members.
    assert(placed == Count() && parts.GetSize() - before <= Count());
    (void)before;
    (void)placed;
    return parts.GetSize();
}
