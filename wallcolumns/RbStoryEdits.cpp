// The host's edits of single boundary elements, by clicked point: the remove, rebuild and recalculate
// lists and their execution, and the element and wall queries the host places its clicks with.
#include "model/structure/RbStory.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "platform/CStringArray.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbWallColumnBuilder.h"
#include "wallcolumns/RbXLWallColumn.h"
#include "wallcolumns/RbXTWallColumn.h"

namespace {

// The order settles ties: FindWallColByPos returns the first match, so a rectangle wins over a T
// at the same position.
const std::initializer_list<LONG> kFindOrder = {WALLCOL_RECT, WALLCOL_ONE, WALLCOL_L, WALLCOL_OL,
                                                WALLCOL_T, WALLCOL_OT, WALLCOL_XT, WALLCOL_XL};
// RemoveSingle visits the whole list of codes, so the order affects only the sequence of deletions
// and of the names reported.
const std::initializer_list<LONG> kRemoveOrder = {WALLCOL_RECT, WALLCOL_ONE, WALLCOL_L, WALLCOL_OL,
                                                  WALLCOL_XL, WALLCOL_T, WALLCOL_OT, WALLCOL_XT};
// The results of CheckPtOnSegment and AngleRelation that the queries below look for. They are
// equal in value but belong to different functions.
enum { kOnSegment = 1, kSquare = 1 };

double WallDirection(RbWall& wall)
{
    return LineAngle(wall.StartPoint(), wall.EndPoint(), 1);
}

// The first column of the list whose outline holds pt: generation built the element of the walls
// ending there with that column.
RbColumn* ColumnAt(CMyArray<RbColumn*, RbColumn*>& columns, const CPoint2d& pt)
{
    for (int i = 0; i < columns.GetSize(); ++i) {
        if (columns[i] != nullptr && columns[i]->PtInPolygon(pt))
            return columns[i];
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The edit lists

LONG RbStory::AppendEditPoint(PointList& list, const CPoint2d& pt)
{
    // A point is taken only once the elements are built and no new build is pending; otherwise the
    // list stays unchanged.
    if ((m_dwFlag & STORY_WALLCOL_BUILT) && !(m_dwFlag & STORY_WALLCOL_BUILD_PENDING))
        return list.Add(pt);
    return 0;
}

// Several elements can share a position, so each point is searched again until nothing is found
// there. The result counts dissolved groups as well as deleted elements.
LONG RbStory::ExecuteRemoveWallcol()
{
    LONG count = 0;
    for (int i = 0; i < m_arRemovePoints.GetSize(); ++i) {
        RbWallColumn* e;
        while ((e = FindWallColByPos(m_arRemovePoints[i])) != nullptr) {
            // Groups go first: they hold pointers to their members, and e must still be alive for
            // its name to be read.
            count += RemoveOverlapped(e, nullptr);
            LONG removed = RemoveSingle(e, nullptr);
            count += removed;
            // If nothing was removed, the next search would find the same element again and the
            // loop would not end.
            if (removed == 0)
                break;
        }
    }
    m_arRemovePoints.RemoveAll();
    return count;
}

// Dissolves each group with a member of e's name. Members are matched by name, not by pointer, and
// e itself is not deleted.
LONG RbStory::RemoveOverlapped(RbWallColumn* e, CStringArray* names)
{
    if (e == nullptr)
        return 0;
    CString name = e->GetName();
    LONG count = 0;
    // Backwards, because RemoveAt moves the later groups down one place.
    for (int i = m_arOverlapped.GetSize() - 1; i >= 0; --i) {
        RbOverlappedWallColumn* group = m_arOverlapped[i];
        if (group == nullptr)
            continue;
        CWallColList& members = group->GetElems();
        bool holds = false;
        for (int j = 0; j < members.GetSize() && !holds; ++j)
            holds = members[j] != nullptr && _mbscmp(members[j]->GetName(), name) == 0;
        if (!holds)
            continue;
        if (names != nullptr)
            names->Add(group->GetName());
        ++count;
        // The members stay in the story as single elements.
        for (int j = 0; j < members.GetSize(); ++j) {
            // The mark has to go, or FindOverlappedWallCol would turn these elements away when
            // groups are formed again.
            if (members[j] != nullptr)
                members[j]->SetOverlapped(0);
        }
        m_arOverlapped.RemoveAt(i);
        delete group;
    }
    return count;
}

// Deletes the elements that carry e's name in all eight lists, so duplicates go together. After a
// result above 0 the caller must not use e.
LONG RbStory::RemoveSingle(RbWallColumn* e, CStringArray* names)
{
    if (e == nullptr)
        return 0;
    CString name = e->GetName();   // e itself goes below
    LONG count = 0;
    for (LONG code : kRemoveOrder) {
        VisitWallColArray(code, [&](auto& list) {
            for (int i = list.GetSize() - 1; i >= 0; --i) {
                if (list[i] == nullptr || _mbscmp(list[i]->GetName(), name) != 0)
                    continue;
                if (names != nullptr)
                    names->Add(name);
                ++count;
                auto* element = list[i];
                list.RemoveAt(i);
                delete element;
            }
        });
    }
    return count;
}

// Rebuilds the elements at the listed points, then groups them. The result counts the rebuilt
// elements that are not 2-wall T's. Without an RbDataObj as owner nothing is rebuilt, but the list
// is still emptied.
LONG RbStory::ExecuteRebuildWallcol()
{
    RbDataObj* data = dynamic_cast<RbDataObj*>(m_pOwner);
    WallColList tees, others;
    for (int i = 0; data != nullptr && i < m_arRebuildPoints.GetSize(); ++i) {
        // A fresh number for each point: NextWallColNumber looks at the names and ids in the
        // story, so it takes account of what the previous point added.
        RbWallColumnBuilder builder(data, NextWallColNumber());
        const CPoint2d& pt = m_arRebuildPoints[i];
        RbColumn* column = ColumnAt(m_arColumns, pt);
        // A column whose outline holds the point decides how the element is rebuilt; the bare
        // point is used only when there is none.
        RbWallColumn* e = column != nullptr ? builder.RebuildWallColumnsAtColumn(this, column, nullptr)
                                            : builder.RebuildWallColumns(this, pt);
        if (e != nullptr)
            (Is2WallT(e) ? tees : others).Add(e);
    }
    // Grouping waits until all points are rebuilt, so that the walk can reach every new neighbour.
    // The 2-wall T's start first, as in the grouping of the whole story.
    for (WallColList* list : {&tees, &others}) {
        for (int i = 0; i < list->GetSize(); ++i) {
            // An earlier walk may already have taken this element into its group.
            if (!(*list)[i]->IsOverlapped())
                OverlappedWallCol((*list)[i], NextWallColNumber());
        }
    }
    m_arRebuildPoints.RemoveAll();
    return others.GetSize();
}

LONG RbStory::ExecuteRecalcWallcol()
{
    LONG count = 0;
    for (int i = 0; i < m_arRecalcPoints.GetSize(); ++i) {
        RbWallColumn* e = FindWallColByPos(m_arRecalcPoints[i]);
        if (e == nullptr)
            continue;
        ++count;
        // Sizes come before the outline is emptied: the T element, for one, trims its sizes
        // against the existing vertices and does nothing without them. The steel comes last
        // because its area is taken from the new outline.
        e->RecalcSize();
        e->GetOutLineVetext().RemoveAll();
        e->RecalVertext();
        e->CalcAs();
        e->CalcAsv();
    }
    // One pass over the whole story after the single elements, since changed outlines can alter
    // the overlaps. It runs even if no point matched an element.
    if (m_arRecalcPoints.GetSize() > 0) {
        RecalWallcolData(0, 1);
        OverlappedWallCol(GetWallColSize());
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Queries

RbWallColumn* RbStory::FindWallColByPos(CPoint2d pt)
{
    // Overlap groups are not in kFindOrder, so the result is a single element.
    WallColList all;
    ListWallCols(kFindOrder, all);
    for (int i = 0; i < all.GetSize(); ++i) {
        const CPoint2d* pos = all[i]->GetPos();
        if (pos != nullptr && *pos == pt)
            return all[i];
    }
    return nullptr;
}

// An empty name returns 0 and leaves out as it was; otherwise out is cleared first. An element is
// added once per matching wall slot, so a 2-wall T appears twice for its through wall.
LONG RbStory::GetWallArrayColByWallName(CString name, WallColList& out)
{
    if (name.IsEmpty())
        return 0;
    out.RemoveAll();
    WallColList all;
    ListWallCols(kFindOrder, all);
    for (int i = 0; i < all.GetSize(); ++i) {
        RbWall* wall;
        for (LONG j = 0; (wall = all[i]->WallItem(j)) != nullptr; ++j) {
            if (_mbscmp(wall->GetName(), name) == 0)
                out.Add(all[i]);
        }
    }
    return out.GetSize();
}

// Counts the 2-wall T's whose position lies on the wall. Points are appended to out without
// clearing it, and a null out gives the count alone.
LONG RbStory::Find2WallTPts(RbWall* wall, PointList* out)
{
    if (wall == nullptr)
        return 0;
    LONG count = 0;
    for (int i = 0; i < m_arT.GetSize(); ++i) {
        RbTWallColumn* tee = m_arT[i];
        const CPoint2d* pos = tee != nullptr && Is2WallT(tee) ? tee->GetPos() : nullptr;
        if (pos == nullptr || CheckPtOnSegment(wall->StartPoint(), wall->EndPoint(), *pos) != kOnSegment)
            continue;
        ++count;
        if (out != nullptr)
            out->Add(*pos);
    }
    return count;
}

// Works from the walls instead of the elements, so it needs no built T's: it looks for walls
// square to this one that have an end on it.
LONG RbStory::Find2WallTPts2(RbWall* wall, PointList* out)
{
    if (wall == nullptr)
        return 0;
    double tol = AngleToleranceRadians();
    double direction = WallDirection(*wall);
    LONG count = 0;
    for (int i = 0; i < m_arWallsForReifBrief.GetSize(); ++i) {
        RbWall* w = m_arWallsForReifBrief[i];
        // The wall itself is in the list too and is passed over by its name.
        if (w == nullptr || _mbscmp(w->GetName(), wall->GetName()) == 0 ||
            AngleRelation(WallDirection(*w), direction, tol) != kSquare)
            continue;
        for (const CPoint2d& end : {w->StartPoint(), w->EndPoint()}) {
            if (CheckPtOnSegment(wall->StartPoint(), wall->EndPoint(), end) == kOnSegment) {
                ++count;
                if (out != nullptr)
                    out->Add(end);
                // One wall counts once; its start is tried before its end.
                break;
            }
        }
    }
    return count;
}
