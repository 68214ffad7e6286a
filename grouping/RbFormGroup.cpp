#include "grouping/RbFormGroup.h"

#include "grouping/MemberLookup.h"
#include "grouping/RbBeamMerge.h"
#include "grouping/RbMerge.h"
#include "grouping/RbMergeSet.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<std::unique_ptr<tagGRP>> RbFormGroup::m_arRefs;
std::unordered_map<uint64_t, size_t> RbFormGroup::m_refIndex;
int RbFormGroup::m_nLenOfAs = 0;

namespace {

uint64_t RefKey(const tagTAG_ID& id)
{
    return (static_cast<uint64_t>(id.byFloor) << 32) | static_cast<uint32_t>(id.nID);
}

const int kBeamValues = 11;
const int kColumnValues = 7;
const float kNoMinimum = 100000.0f;
const float kBandEdge = 0.00001f;

RbBeamGroup* BeamGroupOf(RbMerge& merge, const tagMerge& item)
{
    RbMergeSet* set = merge.GetOwner();
    return set != nullptr ? BeamGroupIn(set->GetStructure(), static_cast<WORD>(item.nFloor) & 0xFF, item.nID) : nullptr;
}

// |value - reference| / reference; a reference of 0 counts every other value as infinitely far.
double RelativeDifference(double value, double reference)
{
    const double difference = std::fabs(value - reference);
    if (reference == 0.0)
        return difference == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    return difference / reference;
}

void FillBeamValues(RbMerge& merge, const tagMerge& item, int spans, float* values)
{
    RbBeamGroup* group = BeamGroupOf(merge, item);
    if (group == nullptr)
        return;
    RbBeamGroup::SpanList list;
    group->GetBeams(&list);
    for (int j = 0; j < spans && j < list.GetSize(); ++j) {
        if (list[j] == nullptr)
            continue;
        for (int i = 0; i < kBeamValues; ++i)
            values[j * kBeamValues + i] = static_cast<float>(list[j]->GetRein(i));
    }
}

void FillColumnValues(RbMerge& merge, const tagMerge& item, const CUIntArray& floors, float* values)
{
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
        record->pValues.reset(new float[m_nLenOfAs > 0 ? m_nLenOfAs : 1]());
        if (beams)
            FillBeamValues(*merge, item, spans, record->pValues.get());
        else
            FillColumnValues(*merge, item, floors, record->pValues.get());
        m_arMembers[k] = record->id;
        m_refIndex.emplace(RefKey(record->id), m_arRefs.size());
        m_arRefs.push_back(std::move(record));
    }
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

float* RbFormGroup::GetData(tagTAG_ID id) const
{
    auto found = m_refIndex.find(RefKey(id));
    return found != m_refIndex.end() ? m_arRefs[found->second]->pValues.get() : nullptr;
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
    for (int i = m_arMembers.GetSize() - 1; i >= 0; --i) {
        if (!other.IsMember(m_arMembers[i]))
            m_arMembers.RemoveAt(i);
    }
    return *this;
}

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

float RbFormGroup::Average(int i) const
{
    if (i < 0 || i >= m_nLenOfAs)
        return -1.0f;
    if (Count() == 0)
        return 0.0f;
    double sum = 0.0;
    for (int m = 0; m < Count(); ++m)
        sum += ValueOf(m_arMembers[m], i);
    return static_cast<float>(sum / Count());
}

float RbFormGroup::Maximun(int i) const
{
    if (i < 0 || i >= m_nLenOfAs)
        return -1.0f;
    float largest = 0.0f;
    for (int m = 0; m < Count(); ++m) {
        const float v = ValueOf(m_arMembers[m], i);
        if (v < 0.0f)
            return -1.0f;
        if (v > largest)
            largest = v;
    }
    return largest;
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
    out.Clear();
    for (int m = 0; m < Count(); ++m) {
        const float v = ValueOf(m_arMembers[m], i);
        if (lo < v && (v < hi || std::fabs(v - hi) < kBandEdge))
            out.m_arMembers.Add(m_arMembers[m]);
    }
    return out.Count();
}

float RbFormGroup::SumOfMaxima() const
{
    float sum = 0.0f;
    for (int i = 0; i < m_nLenOfAs; ++i)
        sum += Maximun(i);
    return sum;
}

// ---- Division ----

// Every band is a part of this group, and members of one identity share one record and so one
// band: a band is a mark per identity, so that each intersection and union is one pass over the
// members rather than a search of one group per member of the other.
void RbFormGroup::FindCore(double tolerance, RbFormGroup& core, RbFormGroup& all) const
{
    const int count = Count();
    if (m_nLenOfAs <= 0 || count == 0)
        return;
    std::vector<const float*> rows(static_cast<size_t>(count));
    std::vector<int> identity(static_cast<size_t>(count));   // the first place of each member's identity
    {
        std::unordered_map<uint64_t, int> first;
        for (int m = 0; m < count; ++m) {
            rows[static_cast<size_t>(m)] = GetData(m_arMembers[m]);
            identity[static_cast<size_t>(m)] = first.emplace(RefKey(m_arMembers[m]), m).first->second;
        }
    }
    auto value = [&rows](int m, int i) {
        const float* row = rows[static_cast<size_t>(m)];
        return row != nullptr ? row[i] : 0.0f;
    };
    std::vector<char> inBand(static_cast<size_t>(count)), inAll(static_cast<size_t>(count));
    std::vector<int> corePlaces, allPlaces, band;
    for (int i = 0; i < m_nLenOfAs; ++i) {
        double sum = 0.0;
        for (int m = 0; m < count; ++m)
            sum += value(m, i);
        const float average = static_cast<float>(sum / count);
        const float lo = static_cast<float>((1.0 - tolerance) * average);
        band.clear();
        std::fill(inBand.begin(), inBand.end(), 0);
        for (int m = 0; m < count; ++m) {
            const float v = value(m, i);
            if (average > 0.0f && !(lo < v && (v < average || std::fabs(v - average) < kBandEdge)))
                continue;
            band.push_back(m);
            inBand[static_cast<size_t>(identity[static_cast<size_t>(m)])] = 1;
        }
        if (i == 0) {
            corePlaces = band;
            allPlaces = band;
            for (int m : band)
                inAll[static_cast<size_t>(identity[static_cast<size_t>(m)])] = 1;
            continue;
        }
        corePlaces.erase(std::remove_if(corePlaces.begin(), corePlaces.end(),
                                        [&](int m) { return !inBand[static_cast<size_t>(identity[static_cast<size_t>(m)])]; }),
                         corePlaces.end());
        for (int m : band) {
            char& seen = inAll[static_cast<size_t>(identity[static_cast<size_t>(m)])];
            if (!seen)
                allPlaces.push_back(m);
            seen = 1;
        }
    }
    auto fill = [this](RbFormGroup& group, const std::vector<int>& places) {
        group.m_bInitialized = m_bInitialized;
        group.m_arMembers.SetSize(static_cast<int>(places.size()));
        for (size_t p = 0; p < places.size(); ++p)
            group.m_arMembers[static_cast<int>(p)] = m_arMembers[places[p]];
    };
    fill(core, corePlaces);
    fill(all, allPlaces);
    // A core member is needed for the division to end; when no value band holds a member in
    // common, the first member of the union stands in, or the group's first member.
    if (core.Count() == 0) {
        core = *this;
        core.Clear();
        core.m_arMembers.Add(all.Count() > 0 ? all.m_arMembers[0] : m_arMembers[0]);
    }
}

// A candidate whose total is near the core's sum of maxima joins when no value of it exceeds the
// core's maximum; one that exceeds it is deferred.
void RbFormGroup::AddCandidates(double tolerance, const RbFormGroup& candidates, RbFormGroup& core,
                                RbFormGroup& deferred) const
{
    const float reference = core.SumOfMaxima();
    for (int c = 0; c < candidates.Count(); ++c) {
        const RbFormGroup candidate(candidates.m_arMembers[c]);
        if (RelativeDifference(candidate.Total(), reference) > tolerance)
            continue;
        bool covered = true;
        for (int i = 0; i < m_nLenOfAs && covered; ++i)
            covered = core.Maximun(i) >= ValueOf(candidates.m_arMembers[c], i);
        (covered ? core : deferred).m_arMembers.Add(candidates.m_arMembers[c]);
    }
}

// A deferred member joins when, with it, every member's values lie near the maxima, or every
// member's total lies near the sum of the maxima.
void RbFormGroup::AddDeferred(double tolerance, const RbFormGroup& deferred, RbFormGroup& core) const
{
    for (int d = 0; d < deferred.Count(); ++d) {
        RbFormGroup joined(core);
        joined.m_arMembers.Add(deferred.m_arMembers[d]);
        bool near = true;
        for (int b = 0; b < joined.Count() && near; ++b) {
            const RbFormGroup alone(joined.m_arMembers[b]);
            for (int i = 0; i < m_nLenOfAs && near; ++i)
                near = RelativeDifference(alone.Minimum(i), joined.Maximun(i)) < tolerance;
        }
        if (!near) {
            const float reference = joined.SumOfMaxima();
            near = true;
            for (int b = 0; b < joined.Count() && near; ++b)
                near = RelativeDifference(RbFormGroup(joined.m_arMembers[b]).Total(), reference) <= tolerance;
        }
        if (near)
            core.m_arMembers.Add(deferred.m_arMembers[d]);
    }
}

// The members outside the core: those whose total stays within the core's sum of maxima are
// divided first, then those above it.
void RbFormGroup::DivideRest(double tolerance, const RbFormGroup& core,
                             CArray<RbFormGroup*, RbFormGroup*>& parts) const
{
    const float reference = core.SumOfMaxima();
    RbFormGroup rest(*this);
    rest ^= core;
    RbFormGroup high(rest);
    high.Clear();
    for (int r = 0; r < rest.Count(); ++r) {
        if (RbFormGroup(rest.m_arMembers[r]).Total() > reference)
            high.m_arMembers.Add(rest.m_arMembers[r]);
    }
    RbFormGroup low(rest);
    low ^= high;
    if (low.Count() > 0)
        low.DivideByGroup(tolerance, parts);
    if (high.Count() > 0)
        high.DivideByGroup(tolerance, parts);
}

int RbFormGroup::DivideByGroup(double tolerance, CArray<RbFormGroup*, RbFormGroup*>& parts)
{
    if (m_bInitialized == 0 || Count() == 0)
        return 0;
    // One member, or no values to disagree on: the group is one part.
    if (Count() == 1 || m_nLenOfAs <= 0) {
        parts.Add(new RbFormGroup(*this));
        return Count() == 1 ? 1 : parts.GetSize();
    }
    RbFormGroup core(*this), all(*this);
    FindCore(tolerance, core, all);
    RbFormGroup candidates(all);
    candidates ^= core;
    RbFormGroup deferred(*this);
    deferred.Clear();
    AddCandidates(tolerance, candidates, core, deferred);
    AddDeferred(tolerance, deferred, core);
    parts.Add(new RbFormGroup(core));
    DivideRest(tolerance, core, parts);
    return parts.GetSize();
}
