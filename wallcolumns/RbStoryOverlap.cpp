// Overlap grouping of a story's boundary elements: from each element the walk goes on over shared
// walls to the neighbours whose released outlines cross its own, and every chain of two or more
// becomes one RbOverlappedWallColumn; also the process-wide number of the edits.
#include "model/structure/RbStory.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbModelState.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbXLWallColumn.h"
#include "wallcolumns/RbXTWallColumn.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace {

// The order in which grouping starts its walks, and the order of the neighbour search (XT before XL).
const std::initializer_list<LONG> kGroupOrder = {WALLCOL_RECT, WALLCOL_ONE, WALLCOL_L, WALLCOL_OL,
                                                 WALLCOL_T, WALLCOL_OT, WALLCOL_XL, WALLCOL_XT};
const std::initializer_list<LONG> kNeighbourOrder = {WALLCOL_RECT, WALLCOL_ONE, WALLCOL_L, WALLCOL_OL,
                                                     WALLCOL_T, WALLCOL_OT, WALLCOL_XT, WALLCOL_XL};

bool SameName(RbBasic* a, RbBasic* b)
{
    return a != nullptr && b != nullptr && _mbscmp(a->GetName(), b->GetName()) == 0;
}

// The number an element's or a group's name carries after its last '<' or '(' ("YAZ<12>",
// "GAZ(7)"); 0 for none. Neither byte can be the second byte of a two-byte character.
LONG NumberInName(const CString& name)
{
    const char* open = nullptr;
    for (const char* p = name; *p != '\0'; ++p) {
        if (*p == '<' || *p == '(')
            open = p;
    }
    if (open == nullptr || !std::isdigit(static_cast<unsigned char>(open[1])))
        return 0;
    long long n = std::strtoll(open + 1, nullptr, 10);
    return static_cast<LONG>(std::min<long long>(n, std::numeric_limits<LONG>::max()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Element lists

void RbStory::ListWallCols(std::initializer_list<LONG> codes, WallColList& out)
{
    for (LONG code : codes) {
        VisitWallColArray(code, [&out](auto& list) {
            for (int i = 0; i < list.GetSize(); ++i) {
                if (list[i] != nullptr)
                    out.Add(list[i]);
            }
        });
    }
}

LONG RbStory::GetAllWallcolSize()
{
    RbModelState& state = ModelState();
    if (state.byAllWallcolStarted == 0) {
        state.nAllWallcolCounter = GetWallColSize() + m_arOverlapped.GetSize() + 101;
        state.byAllWallcolStarted = 1;
    } else {
        ++state.nAllWallcolCounter;
    }
    return state.nAllWallcolCounter;
}

LONG RbStory::GetHighestWallColNumber()
{
    WallColList all;
    ListWallCols(kGroupOrder, all);
    for (int i = 0; i < m_arOverlapped.GetSize(); ++i) {
        if (m_arOverlapped[i] != nullptr)
            all.Add(m_arOverlapped[i]);
    }
    LONG highest = 0;
    for (int i = 0; i < all.GetSize(); ++i)
        highest = std::max({highest, static_cast<LONG>(all[i]->GetID()), NumberInName(all[i]->GetName())});
    return highest;
}

LONG RbStory::NextWallColNumber()
{
    // The process-wide number alone repeats the numbers of a story that reached further, as one
    // loaded from another document does; names are how elements are found again and removed.
    return std::max(GetAllWallcolSize(), GetHighestWallColNumber());
}

bool RbStory::IsGroupMember(const RbWallColumn* col)
{
    for (int i = 0; i < m_arOverlapped.GetSize(); ++i) {
        RbOverlappedWallColumn* group = m_arOverlapped[i];
        if (group == nullptr)
            continue;
        const CWallColList& members = group->GetElems();
        for (int j = 0; j < members.GetSize(); ++j) {
            if (members[j] == col)
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Grouping

LONG RbStory::OverlappedWallCol(LONG startId)
{
    WallColList ordered, others;
    ListWallCols(kGroupOrder, others);
    for (int i = others.GetSize() - 1; i >= 0; --i) {
        if (others[i]->IsDeleted())
            others.RemoveAt(i);
    }
    // The 2-wall T elements start their walks first: a wall running through a junction ties the
    // elements on both of its sides together.
    for (int i = 0; i < others.GetSize();) {
        if (Is2WallT(others[i])) {
            ordered.Add(others[i]);
            others.RemoveAt(i);
        } else {
            ++i;
        }
    }
    ordered.Append(others);
    // Counted from the element count alone, a group's id could be an element's, and the look-up by
    // id would find the element and never the group.
    LONG id = std::max(startId, GetHighestWallColNumber());
    for (int i = 0; i < ordered.GetSize(); ++i) {
        if (!ordered[i]->IsOverlapped())
            id += OverlappedWallCol(ordered[i], id);
    }
    for (int i = 0; i < m_arOverlapped.GetSize(); ++i)
        m_arOverlapped[i]->Overlapped();
    return m_arOverlapped.GetSize();
}

LONG RbStory::OverlappedWallCol(RbWallColumn* col, LONG id)
{
    if (col == nullptr)
        return 0;
    if (IsGroupMember(col)) {
        // Its steel would count twice and two contours would overlap.
        col->SetOverlapped(1);
        return 0;
    }
    WallColList elems;
    FreeWallList frees;
    if (FindOverlappedWallCol(elems, frees, col) == 1) {
        col->SetOverlapped(0);
        return 0;
    }
    if (Is2WallT(col)) {
        // The through walls of the group's 2-wall T elements run on into other members: they are
        // not free as whole walls.
        CArray<RbWall*, RbWall*> through;
        for (int i = 0; i < elems.GetSize(); ++i) {
            if (Is2WallT(elems[i]))
                through.Add(elems[i]->WallItem(0));
        }
        for (int i = frees.GetSize() - 1; i >= 0; --i) {
            for (int j = 0; j < through.GetSize(); ++j) {
                if (frees[i].nEnd == 0 && SameName(frees[i].pWall, through[j])) {
                    frees.RemoveAt(i);
                    break;
                }
            }
        }
    }
    RbOverlappedWallColumn* group = new RbOverlappedWallColumn(elems, frees);
    group->SetOwner(this);
    group->SetID(id + 1);
    group->InitName();
    group->SetWallColType(WALLCOL_OVERLAPPED);
    group->Overlapped();
    m_arOverlapped.Add(group);
    return 1;
}

LONG RbStory::FindOverlappedWallCol(WallColList& elems, FreeWallList& frees, RbWallColumn* col)
{
    if (col->IsOverlapped() || IsGroupMember(col))
        return 1;
    col->SetOverlapped(1);
    elems.Add(col);
    bool twoWallT = Is2WallT(col) != 0;
    RbWall* wall;
    for (LONG i = 0; (wall = col->WallItem(i)) != nullptr; ++i) {
        LONG end = !twoWallT ? 0 : i == 0 ? -1 : i == 1 ? 1 : 0;
        RbWallColumn* other = FindOtherWallCol(col, wall, end);
        if (other != nullptr) {
            PointList mine, theirs;
            GetReleasedVertexBySetting(col, &mine, nullptr);
            GetReleasedVertexBySetting(other, &theirs, nullptr);
            if (PolygonsCross(mine, theirs)) {
                FindOverlappedWallCol(elems, frees, other);
                continue;
            }
        }
        if (!IsExemptFreeWall(col, wall)) {
            tagFREE_WALL_INFO record = {wall, col, end};
            frees.Add(record);
        }
    }
    return elems.GetSize();
}

// A constructional member held by a column ends in the column: its walls leave no free arm. A
// constructional T or skewed T leaves none on its flange walls.
bool RbStory::IsExemptFreeWall(RbWallColumn* col, RbWall* w)
{
    if (col->GetType() != EDGE_CONSTRUCTIONAL)
        return false;
    switch (col->GetWallColType()) {
    case WALLCOL_ONE:
    case WALLCOL_OL:
    case WALLCOL_OT:
        return true;
    case WALLCOL_T:
    case WALLCOL_XT:
        return SameName(w, col->WallItem(0)) || SameName(w, col->WallItem(1));
    default:
        return false;
    }
}

RbWallColumn* RbStory::FindOtherWallCol(RbWallColumn* col, RbWall* wall, LONG end)
{
    if (col == nullptr || wall == nullptr)
        return nullptr;
    WallColList candidates;
    ListWallCols(kNeighbourOrder, candidates);
    for (int i = 0; i < candidates.GetSize(); ++i) {
        RbWallColumn* e = candidates[i];
        if (e->IsDeleted() || !e->IsChildWallItem(wall) || SameName(e, col))
            continue;
        if (end == 0)
            return e;
        if (end != -1 && end != 1)
            return nullptr;
        const CPoint2d* pos = e->GetPos();
        if (pos != nullptr && *pos == (end == -1 ? wall->StartPoint() : wall->EndPoint()))
            return e;
    }
    return nullptr;
}

BOOL RbStory::Is2WallT(RbWallColumn* col)
{
    return col != nullptr && col->GetWallColType() == WALLCOL_T && SameName(col->WallItem(1), col->WallItem(0));
}
