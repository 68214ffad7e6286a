/*
 * Treats each item as a column stack and reads the story range from item 0's packed floor, so the
 * items of a merge must share one range. A column is found by story and id through ColumnAt, on
 * which the type, comparison, message and envelope code all rest. Story indices are 0-based with
 * To excluded, whereas Floors gives 1-based numbers. After a successful merge the set names its
 * column merges again.
 */
#include "grouping/RbColumnMerge.h"

#include "grouping/MemberLookup.h"
#include "grouping/MergeNaming.h"
#include "grouping/RbMergeSet.h"
#include "model/members/RbColumn.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(RbColumnMerge, RbMerge)

namespace {

// Stride of the value array, whose first block belongs to story From.
const int kVPerStory = 5;

// The pieces between the separators; the last piece is always kept, so "" gives one empty piece.
void SplitString(const CString& text, char separator, CStringArray& pieces)
{
    pieces.RemoveAll();
    int start = 0;
    for (int at = text.Find(separator); at >= 0; at = text.Find(separator, start)) {
        pieces.Add(text.Mid(start, at - start));
        start = at + 1;
    }
    // Text after the last separator, or an empty piece when the text ends with one: "a@b@" gives
    // "a", "b" and "".
    pieces.Add(text.Mid(start));
}

bool HasRealMessage(const CString& text)
{
    CStringArray pieces;
    SplitString(text, '@', pieces);
    for (int i = 0; i < pieces.GetSize(); ++i) {
        // An empty piece differs from "No Message" and counts as real. That is why getMsg strips
        // trailing separators first: "No Message@" would otherwise pass as a message.
        if (pieces[i].CompareNoCase("No Message") != 0)
            return true;
    }
    return false;
}

}  // namespace

// ---- Range ----

int RbColumnMerge::From() const
{
    // Low byte of the packed range. Stories 2 to 5 are stored as 0x0602, giving From 2 and To 6.
    return Num() > 0 ? static_cast<WORD>(GetMerge(0).nFloor) & 0xFF : 0;
}

int RbColumnMerge::To() const
{
    // The short is negative once To reaches 128; going through WORD makes the shift work on the
    // unsigned pattern.
    return Num() > 0 ? (static_cast<WORD>(GetMerge(0).nFloor) >> 8) & 0xFF : 0;
}

// ---- Members ----

RbColumn* RbColumnMerge::ColumnAt(int story, int id) const
{
    RbMergeSet* set = GetOwner();
    return set != nullptr ? ColumnIn(set->GetStructure(), story, id) : nullptr;
}

int RbColumnMerge::GetElement(int i, RbBasic** element) const
{
    if (Num() == 0)
        return 0;
    return GetElement(i, GetMerge(0).nID, element);
}

int RbColumnMerge::GetElement(int i, int id, RbBasic** element) const
{
    // i counts stories upwards from the bottom of the range, not items: with From 2, i = 1 looks
    // in story 2 + 1 = 3.
    RbColumn* column = ColumnAt(From() + i, id);
    if (column == nullptr)
        return 0;
    if (element != nullptr)
        *element = column;
    return 1;
}

BYTE RbColumnMerge::GetType() const
{
    RbBasic* element = nullptr;
    return GetElement(0, &element) ? static_cast<RbColumn*>(element)->GetType() : 0;
}

// ---- Floors ----

void RbColumnMerge::Floors(CUIntArray& floors) const
{
    // A range of 2 to 6 gives 3, 4, 5, 6. The array is emptied first, so old contents do not
    // matter.
    floors.RemoveAll();
    for (int f = From() + 1; f <= To(); ++f)
        floors.Add(static_cast<UINT>(f));
}

int RbColumnMerge::HasThisFloor(short floor) const
{
    // Takes a 0-based story index: for From 2 and To 6, story 5 belongs to the merge and 6 does
    // not.
    return From() <= floor && floor < To() ? 1 : 0;
}

bool RbColumnMerge::IsContain(int id, int floor) const
{
    for (int i = 0; i < Num(); ++i) {
        if (GetMerge(i).nID == id)
            return true;
    }
    return false;
}

short RbColumnMerge::LowwestFloor() const
{
    short lowest = static_cast<short>(From());
    for (int i = 1; i < Num(); ++i)
        lowest = std::min<short>(lowest, static_cast<WORD>(GetMerge(i).nFloor) & 0xFF);
    return lowest;
}

// ---- Merging, naming, messages ----

int RbColumnMerge::CanMergeByGeometry(const RbMerge* other) const
{
    if (other == nullptr || !other->IsKindOf(RUNTIME_CLASS(RbColumnMerge)))
        return 0;
    const RbColumnMerge& them = *static_cast<const RbColumnMerge*>(other);
    CUIntArray mine, theirs;
    Floors(mine);
    them.Floors(theirs);
    // Equal ranges are required first, so the loop below can use one story index for both stacks.
    // Two empty ranges pass with no column compared.
    if (mine.GetSize() != theirs.GetSize())
        return 0;
    for (int i = 0; i < mine.GetSize(); ++i) {
        if (mine[i] != theirs[i])
            return 0;
    }
    for (int i = 0; i < mine.GetSize(); ++i) {
        // Back from the 1-based number to the story index. The merge's own id serves as column id
        // here, so it has to be the id of its stack's columns.
        const int story = static_cast<int>(mine[i]) - 1;
        RbColumn* a = ColumnAt(story, GetID());
        RbColumn* b = ColumnAt(story, them.GetID());
        if (a == nullptr || b == nullptr || a->IsIdentical(b, nullptr) == 0)
            return 0;
    }
    return 1;
}

int RbColumnMerge::MergeWith(RbMerge*& other, RbMerge*& result)
{
    RbMergeSet* set = GetOwner();   // this merge may be gone afterwards
    const int merged = RbMerge::MergeWith(other, result);
    if (merged != 0)
        set->SetMergeColumnName();
    return merged;
}

CString RbColumnMerge::MakeName() const
{
    RbMergeSet* set = GetOwner();
    // Counts all column merges of the set, whatever their type or stories: with 4 in the set the
    // name gets number 5.
    const int count = set != nullptr ? set->GetColumnMergeSet().GetSize() : 0;
    return MakeColumnMergeName(count + 1, GetType());
}

int RbColumnMerge::GetPosition(CPoint2d& pt, bool alongY, double lo, double hi, bool inBand, int floor,
                               RbBasic** element) const
{
    if (element != nullptr)
        *element = nullptr;
    // Floor -1 asks for the bottom story of the range.
    const int level = floor == -1 ? 0 : floor;
    RbMergeSet* set = GetOwner();
    if (set == nullptr)
        return 0;
    const RbAxisNodeMap& nodes = set->GetStructure().m_mapAxisNode;
    PositionChoice choice(alongY, lo, hi, inBand);
    for (int i = 0; i < Num(); ++i) {
        RbBasic* member = nullptr;
        // One column or node that cannot be found ends the search with 0, unlike beam merges,
        // which pass over such a member.
        if (!GetElement(level, GetMerge(i).nID, &member))
            return 0;
        RbColumn* column = static_cast<RbColumn*>(member);
        CPoint2d candidate(0.0, 0.0);
        if (!nodes.GetPointOfId(column->GetNode(), &candidate))
            return 0;
        candidate.Offset(column->GetOffset(0));
        choice.Offer(candidate, column);
    }
    return choice.Result(pt, element);
}

void RbColumnMerge::getMsg(CArray<CDesignOutputMsg, CDesignOutputMsg&>& msgs) const
{
    msgs.RemoveAll();
    for (int s = From(); s < To(); ++s) {
        for (int i = 0; i < Num(); ++i) {
            RbColumn* column = ColumnAt(s, GetMerge(i).nID);
            if (column == nullptr)
                continue;
            // The separators are trimmed from local strings, so the column's own texts stay as
            // they are.
            CString err = column->GetErrMsg();
            err.TrimRight('@');
            CString warn = column->GetWarnMsg();
            warn.TrimRight('@');
            if (!HasRealMessage(err) && !HasRealMessage(warn))
                continue;
            CDesignOutputMsg msg;
            // Owner and story index need no check here, because ColumnAt has just found a column
            // through them.
            msg.m_strStory = GetOwner()->GetStructure().m_arStories[s]->GetName();
            msg.m_strMember = column->GetName();
            msg.m_strError = err;
            msg.m_strWarning = warn;
            msgs.Add(msg);
        }
    }
}

// ---- Envelope ----

void RbColumnMerge::UpdateRein()
{
    // One block per story of the range. It is set before the maxima are taken, and without maxima
    // the value envelope is not built.
    SetReinCount(To() - From());
    if (TakeMemberMaxima() == 0)
        return;
    BuildValueEnvelope();
}

void RbColumnMerge::BuildValueEnvelope()
{
    for (int i = 0; i < Num(); ++i) {
        for (int f = From(); f < To(); ++f) {
            RbColumn* column = ColumnAt(f, GetMerge(i).nID);
            if (column == nullptr)
                continue;
            for (int k = 0; k < kVPerStory; ++k) {
                const double value = column->GetV(k);
                // Stories count from From: with From 2, story 4 and k = 3 the slot is 2 * 5 + 3 =
                // 13. Stacks of the merge share the slots, and each keeps the signed value of the
                // largest magnitude.
                const int at = (f - From()) * kVPerStory + k;
                if (std::fabs(value) > std::fabs(GetV(at)))
                    SetV(at, value);
            }
        }
    }
}
