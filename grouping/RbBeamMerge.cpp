/*
 * Keeps a group of alike continuous beams as (floor, group id) items and looks the beam groups up
 * through the owning set each time they are needed. Member 0 stands for the whole merge when type,
 * span count or geometry is asked for, while floors, widths and envelopes run over the items.
 * UpdateRein sets the span count, takes the members' maxima, applies the INI factors and then
 * builds the value envelope, in that order. A name depends on the other beam merges of the set, so
 * a successful merge has them all named again.
 */
#include "grouping/RbBeamMerge.h"

#include "grouping/CIniReader.h"
#include "grouping/MemberLookup.h"
#include "grouping/MergeNaming.h"
#include "grouping/RbMergeIterator.h"
#include "grouping/RbMergeSet.h"
#include "model/kit/GeUtils.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbBeamSustain.h"
#include "model/members/RbColumn.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_DYNCREATE(RbBeamMerge, RbMerge)

namespace {

// Strides of the two flat arrays: value i of span s is at s * 11 + i in the reinforcement array,
// and value k at s * 5 + k in the value array.
const int kValuesPerSpan = 11;
const int kVPerSpan = 5;
// Cuts the end marks 0x20 and 0x40 off the type byte, so that 0x21, 0x41 and 0x61 all compare as
// kind 1.
const BYTE kKindMask = 31;
const double kPi = 3.14159265358979323846;

// The beam kinds that share a number sequence with the frame beams (frame beams and cantilevers).
bool IsFrameClass(BYTE kind)
{
    return kind == 1 || kind == 6;
}

}  // namespace

// Needed by the run-time class, which creates objects without arguments. Mode 1 holds until
// SetMergeMode or Load replaces it.
RbBeamMerge::RbBeamMerge() : m_nMergeMode(1) {}

RbBeamMerge::RbBeamMerge(const RbMergeSet* owner) : RbMerge(owner), m_nMergeMode(1) {}

RbBeamMerge::~RbBeamMerge() {}

// ---- Members ----

RbBeamGroup* RbBeamMerge::GetMember(int i) const
{
    // The index is checked before GetMerge reads the item. Since the group is searched for anew at
    // each call, callers have to expect null even for a valid index.
    RbMergeSet* set = GetOwner();
    if (set == nullptr || i < 0 || i >= Num())
        return nullptr;
    return BeamGroupIn(set->GetStructure(), GetMerge(i).nFloor, GetMerge(i).nID);
}

int RbBeamMerge::GetElement(int i, RbBasic** element) const
{
    RbBeamGroup* group = GetMember(i);
    if (group == nullptr)
        return 0;
    if (element != nullptr)
        *element = group;
    return 1;
}

int RbBeamMerge::GetSpan() const
{
    RbBeamGroup* group = GetMember(0);
    return group != nullptr ? group->GetSpan() : 0;
}

BYTE RbBeamMerge::GetType() const
{
    RbBeamGroup* group = GetMember(0);
    return group != nullptr ? group->GetType() : 0;
}

int RbBeamMerge::GetConcreteMat() const
{
    RbBeamGroup* group = GetMember(0);
    return group != nullptr ? group->GetConcreteMat() : 0;
}

// ---- Floors ----

int RbBeamMerge::IsOnFloor(int floor) const
{
    for (int i = 0; i < Num(); ++i) {
        // Narrowed to the short that the items store, so both sides compare alike, a floor of -1
        // included.
        if (GetMerge(i).nFloor == static_cast<short>(floor))
            return 1;
    }
    return 0;
}

int RbBeamMerge::HasThisFloor(short floor) const
{
    return IsOnFloor(floor);
}

// Adds to what the array already holds and sorts the whole, so callers pass an empty one. The
// indices are 0-based; the cast through WORD turns a floor of -1 into 65535, which sorts last.
void RbBeamMerge::Floors(CUIntArray& floors) const
{
    for (int i = 0; i < Num(); ++i) {
        const UINT floor = static_cast<WORD>(GetMerge(i).nFloor);
        bool seen = false;
        for (int k = 0; k < floors.GetSize() && !seen; ++k)
            seen = floors[k] == floor;
        if (!seen)
            floors.Add(floor);
    }
    std::sort(floors.GetData(), floors.GetData() + floors.GetSize());
}

int RbBeamMerge::Floors(CString& text) const
{
    CUIntArray floors;
    Floors(floors);
    text.Empty();
    for (int i = 0; i < floors.GetSize(); ++i) {
        CString number;
        number.Format(i == 0 ? "%u" : ",%u", floors[i] + 1);
        text += number;
    }
    return floors.GetSize();
}

// Compares the floors as signed shorts, so a floor of -1 is the lowest here, although Floors puts
// it last.
short RbBeamMerge::LowwestFloor() const
{
    short lowest = Num() > 0 ? GetMerge(0).nFloor : 0;
    for (int i = 1; i < Num(); ++i)
        lowest = std::min(lowest, GetMerge(i).nFloor);
    return lowest;
}

// A floor of -1 arrives here as 65535 and so falls outside any ordinary story range.
bool RbBeamMerge::FloorsWithin(int from, int to) const
{
    CUIntArray floors;
    Floors(floors);
    for (int i = 0; i < floors.GetSize(); ++i) {
        if (static_cast<int>(floors[i]) < from || static_cast<int>(floors[i]) > to)
            return false;
    }
    return true;
}

bool RbBeamMerge::IsContain(int spanId, int floor) const
{
    for (int i = 0; i < Num(); ++i) {
        if (GetMerge(i).nFloor != static_cast<short>(floor))
            continue;
        RbBeamGroup* group = GetMember(i);
        if (group != nullptr && group->IsContain(spanId))
            return true;
    }
    return false;
}

// The two arrays run in parallel. Items (floor 2, id 7), (floor 0, id 4), (floor 2, id 9) give ids
// 7, 4 and floors 2, 0: the first item of a floor wins and nothing is sorted.
void RbBeamMerge::GetFirstCmptFromEveryFloor(CArray<int, int&>& ids, CUIntArray& floors) const
{
    ids.RemoveAll();
    floors.RemoveAll();
    for (int i = 0; i < Num(); ++i) {
        const UINT floor = static_cast<WORD>(GetMerge(i).nFloor);
        bool seen = false;
        for (int k = 0; k < floors.GetSize() && !seen; ++k)
            seen = floors[k] == floor;
        if (seen)
            continue;
        // Add takes an int&, so the id has to be in a modifiable variable.
        int id = GetMerge(i).nID;
        ids.Add(id);
        floors.Add(floor);
    }
}

// ---- Supports ----

int RbBeamMerge::GetMinColumnWidth() const
{
    if (Num() == 0)
        return -1;
    int smallest = -1;
    for (int i = 0; i < Num(); ++i) {
        RbBeamGroup* group = GetMember(i);
        if (group == nullptr)
            return -1;
        const int width = group->GetMinColumnWidth();
        // These two are answers about the member, not widths, and end the search at once. Taken
        // into the comparison, a -1 would look like "no width yet" and be overwritten by the next
        // member.
        if (width == -1 || width == 0)
            return width;
        if (smallest < 0 || width < smallest)
            smallest = width;
    }
    return smallest;
}

void RbBeamMerge::BraceWidthsOf(RbBeamGroup& group, CArray<int, int>& widths) const
{
    RbStory* story = group.GetOwner();
    const double direction = group.Direction();
    CQuilArray<RbBeamSustain*, RbBeamSustain*> supports;
    group.GetBeamsSustain(supports);
    // Distinct position ids in support order, leaving out supports whose GetHas is 0. The order
    // matters, because GetMinBraceWidth matches the members by index.
    CArray<int, int> positions;
    for (int k = 0; k < supports.GetSize(); ++k) {
        const int id = supports[k]->GetPosID();
        bool seen = false;
        for (int p = 0; p < positions.GetSize() && !seen; ++p)
            seen = positions[p] == id;
        if (supports[k]->GetHas() != 0 && !seen)
            positions.Add(id);
    }
    for (int p = 0; p < positions.GetSize(); ++p) {
        CMyArray<RbColumn*, RbColumn*>* columns = story != nullptr ? &story->GetColumnArray() : nullptr;
        const int index = columns != nullptr ? columns->FindIndexByID(positions[p]) : -1;
        if (index < 0) {
            // A position without a column still takes a slot; dropping it would shift all later
            // positions of this member against those of the others.
            widths.Add(-1);
            continue;
        }
        const RbColumn& column = *(*columns)[index];
        // The size packs two dimensions in one DWORD. Between 45 and 135 degrees, or 225 and 315,
        // from the beam's direction the high word counts, otherwise the low one. With 600 high and
        // 500 low, a difference of 90 degrees gives 600 and one of 0 gives 500. A high word of 0
        // falls back to the low one.
        const double d = column.GetAngle() - direction;
        const DWORD size = column.GetSize();
        const short high = static_cast<short>(size >> 16);
        const short low = static_cast<short>(size & 0xFFFF);
        const bool across = (d > kPi / 4 && d < 3 * kPi / 4) || (d > 5 * kPi / 4 && d < 7 * kPi / 4);
        widths.Add(across && high != 0 ? high : low);
    }
}

void RbBeamMerge::GetMinBraceWidth(CArray<int, int>& widths) const
{
    if (Num() == 0)
        return;
    CArray<int, int> all;
    for (int i = 0; i < Num(); ++i) {
        RbBeamGroup* group = GetMember(i);
        if (group != nullptr)
            BraceWidthsOf(*group, all);
    }
    // The widths lie member after member, so k is the number of positions per member, which relies
    // on all members contributing equally many. Two members with three positions each give 6 / 2 =
    // 3, and position 1 is the smaller of all[1] and all[4]. A -1 is below any width and so
    // survives as the result.
    const int k = all.GetSize() / Num();
    for (int j = 0; j < k; ++j) {
        int smallest = all[j];
        for (int at = j + k; at < all.GetSize(); at += k)
            smallest = std::min(smallest, all[at]);
        widths.Add(smallest);
    }
}

// ---- Merging and naming ----

int RbBeamMerge::CanMergeByGeometry(const RbMerge* other) const
{
    return CanMergeByGeometry(other, m_nMergeMode);
}

int RbBeamMerge::CanMergeByGeometry(const RbMerge* other, int mode) const
{
    // Element 0 of the other merge is read as a beam group: only a beam merge has one.
    if (other == nullptr || !other->IsKindOf(RUNTIME_CLASS(RbBeamMerge)))
        return 0;
    // A merge without items has no geometry to contradict, so it fits any other beam merge. This
    // has to come before the element lookup, which would fail and give 0.
    if (Num() == 0 || other->Num() == 0)
        return 1;
    RbBasic* mine = nullptr;
    RbBasic* theirs = nullptr;
    if (!GetElement(0, &mine) || !other->GetElement(0, &theirs))
        return 0;
    return static_cast<RbBeamGroup*>(mine)->IsIdentical(*static_cast<RbBeamGroup*>(theirs), mode);
}

int RbBeamMerge::MergeWith(RbMerge*& other, RbMerge*& result)
{
    RbMergeSet* set = GetOwner();   // this merge may be gone afterwards
    const int merged = RbMerge::MergeWith(other, result);
    if (merged != 0)
        set->SetMergeBeamName();
    return merged;
}

// Finds the first story range that holds all floors of this merge, then counts the other merges of
// its class inside it. With two other frame beams, one cantilever and three secondary beams there,
// a frame beam gets number 4. A merge that fits no range gets 1.
CString RbBeamMerge::MakeName() const
{
    RbMergeSet* set = GetOwner();
    int from = 0, to = -1;
    bool inRange = false;
    if (set != nullptr) {
        // The set creates the iterators and this method deletes them. from and to keep the
        // matching range, because the loop ends before Item is called again.
        std::unique_ptr<RbMergeDataIterator> ranges(set->NewMergeDataIterator(MERGE_BEAM));
        for (ranges->Start(); !ranges->Done() && !inRange; ranges->Next()) {
            double tolerance;
            ranges->Item(from, to, tolerance);
            inRange = FloorsWithin(from, to);
        }
    }
    const BYTE type = GetType();
    const bool frameClass = IsFrameClass(type & kKindMask);
    int number = 1;
    if (set != nullptr && inRange) {
        std::unique_ptr<RbMergeIterator> merges(set->NewIterator(MERGE_BEAM));
        for (merges->Start(); !merges->Done(); merges->Next()) {
            const RbBeamMerge* merge = static_cast<const RbBeamMerge*>(merges->Item());
            // Leaving itself out gives the same number whether or not this merge is already in the
            // set.
            if (merge == this || IsFrameClass(merge->GetType() & kKindMask) != frameClass)
                continue;
            if (merge->FloorsWithin(from, to))
                ++number;
        }
    }
    return MakeBeamMergeName(number, type, GetSpan());
}

bool RbBeamMerge::MemberPoint(int i, CPoint2d& pt, RbBeamGroup*& group) const
{
    group = GetMember(i);
    if (group == nullptr)
        return false;
    RbBeamGroup::SpanList spans;
    group->GetBeams(&spans);
    if (spans.GetSize() == 0 || spans[0] == nullptr)
        return false;
    // The offsets are added to both end nodes before the midpoint is taken: ends at x = 0 and 7501
    // give 3750.5, truncated to 3750. The owner needs no check, since GetMember found a group
    // through it.
    const RbBeamSpan& span = *spans[0];
    const RbAxisNodeMap& nodes = GetOwner()->GetStructure().m_mapAxisNode;
    CPoint2d start(0.0, 0.0), end(0.0, 0.0);
    nodes.GetPointOfId(span.GetStartNode(), &start);
    nodes.GetPointOfId(span.GetEndNode(), &end);
    start.Offset(span.GetOffset(0));
    end.Offset(span.GetOffset(1));
    pt = CPoint2d(TruncatedToInt((start.x + end.x) * 0.5), TruncatedToInt((start.y + end.y) * 0.5));
    return true;
}

int RbBeamMerge::GetPosition(CPoint2d& pt, bool alongY, double lo, double hi, bool inBand, int floor,
                             RbBasic** element) const
{
    if (element != nullptr)
        *element = nullptr;
    PositionChoice choice(alongY, lo, hi, inBand);
    for (int i = 0; i < Num(); ++i) {
        // Floor -1 offers item 0 alone, whatever its floor; any other value offers each item on
        // that floor. Items without a usable first span are passed over, and PositionChoice picks
        // among the rest.
        if (floor == -1 ? i != 0 : GetMerge(i).nFloor != static_cast<short>(floor))
            continue;
        CPoint2d candidate;
        RbBeamGroup* group = nullptr;
        if (MemberPoint(i, candidate, group))
            choice.Offer(candidate, group);
    }
    return choice.Result(pt, element);
}

// ---- Envelope ----

void RbBeamMerge::UpdateRein()
{
    // The count is set first because it gives the envelope its length. The factors multiply in
    // place, so they may only follow freshly taken maxima; applied twice, 1.2 would become 1.44.
    // Without maxima neither later step runs.
    RbBeamGroup* first = GetMember(0);
    SetReinCount(first != nullptr ? first->GetBeamIds().GetSize() : 0);
    if (TakeMemberMaxima() == 0)
        return;
    ApplyIniFactors();
    BuildValueEnvelope();
}

void RbBeamMerge::ApplyIniFactors()
{
    // Read at every envelope, so that a change of the file takes effect at the next one. The
    // stirrup factors and the spandrel section of the file amplify nothing here.
    CIniReader ini;
    // A missing key gives 1.0 and leaves the values as they are.
    const double frameSupport = ini.GetDouble("框架梁", "支座负筋放大系数", 1.0);
    const double frameMidspan = ini.GetDouble("框架梁", "跨中正筋放大系数", 1.0);
    const double frameTorsion = ini.GetDouble("框架梁", "抗扭纵筋放大系数", 1.0);
    const double secondarySupport = ini.GetDouble("次梁", "支座负筋放大系数", 1.0);
    const double secondaryMidspan = ini.GetDouble("次梁", "跨中正筋放大系数", 1.0);
    // Only kind 1 takes the frame factors. Cantilevers, though numbered with the frame beams, use
    // the secondary ones and no torsion factor.
    const bool frame = (GetType() & kKindMask) == 1;
    const double support = frame ? frameSupport : secondarySupport;
    const double midspan = frame ? frameMidspan : secondaryMidspan;
    const double torsion = frame ? frameTorsion : 1.0;

    for (int s = 0; s < GetReinCount(); ++s) {
        for (int i = 0; i < kValuesPerSpan; ++i) {
            double factor = 1.0;
            // Values 0 and 3 of a span take the support factor, 1 the midspan and 6 the torsion
            // factor; the other seven stay unchanged. For span 2, value 3 is at 2 * 11 + 3 = 25.
            if (i == 0 || i == 3)
                factor = support;
            else if (i == 1)
                factor = midspan;
            else if (i == 6)
                factor = torsion;
            const int at = s * kValuesPerSpan + i;
            SetRein(at, GetRein(at) * factor);
        }
    }
}

void RbBeamMerge::BuildValueEnvelope()
{
    for (int m = 0; m < Num(); ++m) {
        RbBeamGroup* group = GetMember(m);
        if (group == nullptr)
            continue;
        RbBeamGroup::SpanList spans;
        group->GetBeams(&spans);
        for (int j = spans.GetSize() - 1; j >= 0; --j) {
            if (spans[j] == nullptr)
                continue;
            for (int k = 0; k < kVPerSpan; ++k) {
                const double value = spans[j]->GetV(k);
                const int at = j * kVPerSpan + k;
                // Magnitudes are compared but the signed value is stored: -80 replaces 60, and a
                // later 70 does not replace -80. On a tie the value already held stays.
                if (std::fabs(value) > std::fabs(GetV(at)))
                    SetV(at, value);
            }
        }
    }
}

// ---- Archive ----

void RbBeamMerge::Save(CArchive& ar) const
{
    RbMerge::Save(ar);
    // The mode follows the base block, and LoadVersion1 must read in the same order.
    ar << m_nMergeMode;
}

void RbBeamMerge::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbBeamMerge::LoadVersion1(CArchive& ar, WORD version)
{
    // The version matters only to the base block; the mode is read for every version.
    RbMerge::Load(ar, version);
    int mode;
    ar >> mode;
    m_nMergeMode = mode;
}
