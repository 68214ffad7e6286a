// The story's look-ups of its boundary elements, and those by name by which boundary elements find
// their walls, columns and fellow elements again when an archive is loaded, and the host finds them.
#include "model/structure/RbStory.h"

#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbXLWallColumn.h"
#include "wallcolumns/RbXTWallColumn.h"

namespace {

typedef int (*NameCompare)(const char*, const char*);

// The first element of list whose name matches name by compare; null for an empty name.
template <class T, class A>
T* FindByName(const CArray<T*, A>& list, const CString& name, NameCompare compare)
{
    if (name.IsEmpty())
        return nullptr;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list[i] != nullptr && compare(list[i]->GetName(), name) == 0)
            return list[i];
    }
    return nullptr;
}

int IgnoringCase(const char* a, const char* b) { return _mbsicmp(a, b); }
int Exactly(const char* a, const char* b) { return _mbscmp(a, b); }

}  // namespace

RbWall* RbStory::GetWallReifBriefByName(CString name)
{
    return FindByName(m_arWallsForReifBrief, name, IgnoringCase);
}

RbWall* RbStory::GetWallForReifBriefByName(CString name)
{
    return FindByName(m_arWallsForReifBrief, name, Exactly);
}

RbColumn* RbStory::GetColumnByName(CString name)
{
    return FindByName(m_arColumns, name, IgnoringCase);
}

RbWallColumn* RbStory::GetWallColByName(CString name)
{
    RbWallColumn* found = nullptr;
    if ((found = FindByName(m_arRect, name, IgnoringCase)) || (found = FindByName(m_arOne, name, IgnoringCase)) ||
        (found = FindByName(m_arL, name, IgnoringCase)) || (found = FindByName(m_arOL, name, IgnoringCase)) ||
        (found = FindByName(m_arT, name, IgnoringCase)) || (found = FindByName(m_arOT, name, IgnoringCase)) ||
        (found = FindByName(m_arXT, name, IgnoringCase)) || (found = FindByName(m_arXL, name, IgnoringCase)))
        return found;
    return nullptr;
}

RbBasic* RbStory::FindWallColumn(int id)
{
    RbBasic* found = nullptr;
    if ((found = FindByIdIn(m_arRect, id)) || (found = FindByIdIn(m_arOne, id)) ||
        (found = FindByIdIn(m_arL, id)) || (found = FindByIdIn(m_arOL, id)) ||
        (found = FindByIdIn(m_arT, id)) || (found = FindByIdIn(m_arOT, id)) ||
        (found = FindByIdIn(m_arXT, id)) || (found = FindByIdIn(m_arXL, id)) ||
        (found = FindByIdIn(m_arOverlapped, id)))
        return found;
    return nullptr;
}
