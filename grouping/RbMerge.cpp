/*
 * Keeps a list of (floor, member id) items with the reinforcement values and optional texts that
 * stand for all of them. The list feeds RbFormGroup, whose per-value maxima TakeMemberMaxima
 * writes back into the merge, while the section getters ask element 0. Values and texts are paired
 * by index, and SetReinCount sizes both together. MergeWith and Unmerge change the owning set as
 * well as the items, so both refuse to work without an owner. Save and LoadVersion1 must keep the
 * same field order.
 */
#include "grouping/RbMerge.h"

#include "grouping/RbBeamMerge.h"
#include "grouping/RbColumnMerge.h"
#include "grouping/RbFormGroup.h"
#include "grouping/RbMergeSet.h"
#include "platform/CArchive.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(RbMerge, CObject)

namespace {
// Save writes 2 bytes of floor, 2 of padding and 4 of id per item, and this has to match.
const int kItemBytes = 8;
const int kValuesPerFloor = 5;
// These two must equal the row widths 11 and 7 in RbFormGroup.cpp: SetReinCount sizes the values
// with these, and TakeMemberMaxima fills them from rows built with those.
const int kBeamFactor = 11;
const int kColumnFactor = 7;
}  // namespace

RbMerge::RbMerge() : RbBasic(0), m_bHasPatterns(false), m_pSet(nullptr), m_nNoNode(0) {}

RbMerge::RbMerge(const RbMergeSet* owner) : RbMerge()
{
    SetOwner(owner);
}

// Does not take the merge out of its set; MergeWith does that itself before it deletes one.
RbMerge::~RbMerge()
{
    Empty();
}

// ---- Items ----

int RbMerge::AddMerge(const tagMerge& item)
{
    // Searches from the end, so among equal items, which Append can create, the last one's index
    // is returned.
    for (int i = m_arItems.GetSize() - 1; i >= 0; --i) {
        if (m_arItems[i] == item)
            return i;
    }
    return m_arItems.Add(item);
}

int RbMerge::AddMerge(int memberId, short floor)
{
    tagMerge item;
    item.nFloor = floor;
    item.nID = memberId;
    return AddMerge(item);
}

RbMerge& RbMerge::operator+=(const RbMerge* other)
{
    if (other != nullptr)
        Append(*other);
    return *this;
}

void RbMerge::Append(const RbMerge& other)
{
    // Copied by count first: other may be this merge.
    const int count = other.m_arItems.GetSize();
    for (int i = 0; i < count; ++i)
        m_arItems.Add(tagMerge(other.m_arItems[i]));
}

void RbMerge::Empty()
{
    ClearPatterns();
    m_arItems.RemoveAll();
}

bool RbMerge::IsContain(int memberId, int floor) const
{
    for (int i = 0; i < m_arItems.GetSize(); ++i) {
        // The floor is narrowed like the stored one: a packed range of 51201 (200 << 8 | 1) is
        // held as -14335 and would not match without the cast.
        if (m_arItems[i].nID == memberId && m_arItems[i].nFloor == static_cast<short>(floor))
            return true;
    }
    return false;
}

// ---- Reinforcement values and patterns ----

int RbMerge::BasicFactor() const
{
    if (IsKindOf(RUNTIME_CLASS(RbBeamMerge)))
        return kBeamFactor;
    if (IsKindOf(RUNTIME_CLASS(RbColumnMerge)))
        return kColumnFactor;
    return 0;
}

void RbMerge::ClearPatterns()
{
    m_arPatterns.RemoveAll();
    m_bHasPatterns = false;
}

void RbMerge::SetReinCount(int n)
{
    ClearPatterns();
    // For a beam merge with n = 3 this gives 33 values and texts, and 15 for the second array.
    // GetReinCount divides back: 33 / 11 = 3.
    const int count = BasicFactor() * n;
    m_arPatterns.SetSize(count);
    m_bHasPatterns = true;
    ResetValueArrays(count, static_cast<short>(kValuesPerFloor * n));
}

int RbMerge::GetReinCount() const
{
    const int factor = BasicFactor();
    return factor != 0 ? GetReinValueCount() / factor : 0;
}

CString RbMerge::GetPattern(int i) const
{
    if (!m_bHasPatterns || i < 0 || i >= m_arPatterns.GetSize())
        return CString();
    return m_arPatterns[i];
}

void RbMerge::SetPattern(int i, const char* text)
{
    if (m_bHasPatterns && i >= 0 && i < m_arPatterns.GetSize())
        m_arPatterns[i] = text != nullptr ? text : "";
}

void RbMerge::CopyPatternsInto(RbMerge& target) const
{
    if (!m_bHasPatterns)
        return;
    if (!target.m_bHasPatterns) {
        target.m_arPatterns.SetSize(m_arPatterns.GetSize());
        target.m_bHasPatterns = true;
    }
    // The copy stops at the shortest of both text lists and both value counts, so no index leaves
    // either merge. Empty texts are skipped and do not wipe a text the target already has.
    int count = m_arPatterns.GetSize();
    if (target.m_arPatterns.GetSize() < count)
        count = target.m_arPatterns.GetSize();
    if (GetReinValueCount() < count)
        count = GetReinValueCount();
    if (target.GetReinValueCount() < count)
        count = target.GetReinValueCount();
    for (int i = 0; i < count; ++i) {
        if (!m_arPatterns[i].IsEmpty())
            target.m_arPatterns[i] = m_arPatterns[i];
    }
}

// ---- Element 0's getters ----

void RbMerge::GetRebarDegree(BYTE& first, BYTE& second)
{
    second = 0;
    RbBasic* element = nullptr;
    if (GetElement(0, &element) && element != nullptr)
        element->GetRebarDegree(first, second);
}

BYTE RbMerge::GetBarSize() const
{
    RbBasic* element = nullptr;
    return GetElement(0, &element) && element != nullptr ? element->GetBarSize() : 0;
}

WORD RbMerge::GetPattern() const
{
    RbBasic* element = nullptr;
    return GetElement(0, &element) && element != nullptr ? element->GetPattern() : 0;
}

int RbMerge::GetConcreteMat() const
{
    RbBasic* element = nullptr;
    return GetElement(0, &element) && element != nullptr ? element->GetConcreteMat() : 0;
}

BYTE RbMerge::GetCornerBarSize() const
{
    RbBasic* element = nullptr;
    return GetElement(0, &element) && element != nullptr ? element->GetCornerBarSize() : 0;
}

int& RbMerge::GetColID(int)
{
    m_nNoNode = 0;
    return m_nNoNode;
}

int RbMerge::GetPosition(CPoint2d&, bool, double, double, bool, int, RbBasic** element) const
{
    if (element != nullptr)
        *element = nullptr;
    return 0;
}

int RbMerge::TakeMemberMaxima()
{
    // Initialize throws away the process-wide table, so this must not run while another form group
    // is still being queried or divided. UnInitialize below is needed because the destructor would
    // not free the table.
    RbFormGroup values;
    if (values.Initialize(this, 0) == 0)
        return 0;
    const std::vector<float> maxima = values.Maxima();
    for (int i = 0; i < values.CountOfRein(); ++i)
        SetRein(i, maxima[static_cast<size_t>(i)]);
    values.UnInitialize();
    return 1;
}

void RbMerge::PositionChoice::Offer(const CPoint2d& candidate, RbBasic* member)
{
    const double c = m_bAlongY ? candidate.y : candidate.x;
    if (m_bInBand && !(m_dLo <= c && c < m_dHi))
        return;
    // With a band the choice runs across it: a band on y picks the smallest x, a band on x the
    // smallest y. Without a band, alongY picks the smallest y and otherwise the smallest x
    // decides.
    const bool better = m_bAlongY == m_bInBand ? candidate.x < m_ptChosen.x : candidate.y < m_ptChosen.y;
    if (!m_bFound || better) {
        m_ptChosen = candidate;
        m_pChosen = member;
        m_bFound = true;
    }
}

int RbMerge::PositionChoice::Result(CPoint2d& pt, RbBasic** element) const
{
    if (!m_bFound)
        return 0;
    pt = m_ptChosen;
    if (element != nullptr)
        *element = m_pChosen;
    return 1;
}

// ---- Joining and splitting ----

int RbMerge::NameNumber(const CString& name)
{
    const char* p = name.c_str();
    while (*p != '\0' && !(*p >= '0' && *p <= '9'))
        ++p;
    int number = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // From 214748363 one more digit gives at most 2147483639, which fits in an int; from
        // 214748364 a 9 would not. The remaining digits are ignored.
        if (number > 214748363)   // a name's number is a label: stop before it could overflow
            break;
        number = number * 10 + (*p - '0');
    }
    return number;
}

int RbMerge::MergeWith(RbMerge*& other, RbMerge*& result)
{
    RbMergeSet* set = GetOwner();
    // The merge given up is deleted: it must be another merge held by the same set, or the set
    // would keep a pointer to a deleted merge.
    if (other == nullptr || other == this || set == nullptr || other->GetOwner() != set ||
        !set->Holds(this) || !set->Holds(other))
        return 0;
    if (CanMergeByGeometry(other) == 0)
        return 0;
    // On equal numbers this merge is the one kept.
    if (NameNumber(GetName()) <= NameNumber(other->GetName())) {
        Append(*other);
        result = this;
        set->RemoveMerge(other);
        delete other;
        other = nullptr;
        return 1;
    }
    other->Append(*this);
    result = other;
    // The set lets go of the merge before it is deleted, and after the delete no member may be
    // touched, so result is set beforehand.
    set->RemoveMerge(this);
    delete this;
    return 1;
}

int RbMerge::Unmerge(const MergeItemArray& items, RbMerge** newMerge)
{
    RbMergeSet* set = GetOwner();
    if (set == nullptr || items.GetSize() == 0 || items.GetSize() >= Num())
        return 0;
    // Each entry must name an item of its own: an entry given twice for one item would otherwise
    // remove an item that is not there.
    MergeItemArray left;
    left.Copy(m_arItems);
    for (int i = 0; i < items.GetSize(); ++i) {
        // Each match is taken out of the working copy, so with items A, B, C a request for A, A
        // fails on the second A while m_arItems is still whole.
        int at = -1;
        for (int k = 0; k < left.GetSize() && at < 0; ++k)
            at = left[k] == items[i] ? k : -1;
        if (at < 0)
            return 0;
        left.RemoveAt(at);
    }
    std::unique_ptr<RbMerge> split(static_cast<RbMerge*>(GetRuntimeClass()->CreateObject()));
    if (!split)
        return 0;
    split->m_arItems.Copy(items);
    split->SetName(GetName());
    // The owner is needed before the envelope is built: form group lookups reach the model through
    // it and would leave zeros without one.
    split->SetOwner(set);
    m_arItems.Copy(left);

    // Both envelopes come before CopyPatternsInto, which limits itself by the value counts of the
    // two merges.
    UpdateRein();
    split->UpdateRein();
    CopyPatternsInto(*split);
    split->SetID(0);
    // Until this release, split frees the new merge if a step throws; afterwards the pointer
    // passes to the set.
    RbMerge* filed = split.release();
    set->AddMerge(filed, *this);
    if (newMerge != nullptr)
        *newMerge = filed;
    return 1;
}

// ---- Archive ----

void RbMerge::Save(CArchive& ar) const
{
    RbBasic::Save(ar);
    ar << m_arItems.GetSize();
    for (int i = 0; i < m_arItems.GetSize(); ++i)
        ar << m_arItems[i].nFloor << static_cast<WORD>(0) << m_arItems[i].nID;
    const int patterns = m_bHasPatterns ? m_arPatterns.GetSize() : 0;
    ar << patterns;
    for (int i = 0; i < patterns; ++i)
        ar << m_arPatterns[i];
}

void RbMerge::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbMerge::LoadVersion1(CArchive& ar, WORD version)
{
    RbBasic::Load(ar, version);
    // Items and texts are read into local arrays and assigned only once everything is in, since a
    // read may throw midway.
    MergeItemArray items;
    const int count = ar.ReadArrayCount(kItemBytes);
    items.SetSize(count);
    for (int i = 0; i < count; ++i) {
        WORD padding;
        ar >> items[i].nFloor >> padding >> items[i].nID;
    }
    CStringArray patterns;
    const int patternCount = ar.ReadArrayCount(1);
    patterns.SetSize(patternCount);
    for (int i = 0; i < patternCount; ++i)
        ar >> patterns[i];

    m_arItems.Copy(items);
    ClearPatterns();
    if (patternCount >= 1) {
        m_arPatterns.Copy(patterns);
        m_bHasPatterns = true;
    }
}
