#include "model/structure/RbStory.h"

#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbBeamSustain.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/ProcessState.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbStructure.h"
#include "platform/CRect.h"

RbStory::RbStory(RbStructure* owner) : m_pOwner(owner)
{
}

RbStory::~RbStory()
{
    for (int i = 0; i < m_arBeamSustains.GetSize(); ++i)
        delete m_arBeamSustains[i];
    m_arBeamSustains.RemoveAll();
}

bool RbStory::GetNodePoint(int nodeId, CPoint2d& point) const
{
    return m_pOwner != nullptr && m_pOwner->m_mapAxisNode.GetPointOfId(nodeId, &point) != 0;
}

int RbStory::HasColumn(int nodeId) const
{
    CPoint2d point;
    return GetNodePoint(nodeId, point) ? HasColumn(point) : 0;
}

// The column's section as an integer rectangle about its offset node point; the angle is not applied,
// and the lower edges belong to the rectangle, the upper ones do not.
int RbStory::HasColumn(CPoint2d pt) const
{
    const POINT tested = {static_cast<LONG>(pt.x), static_cast<LONG>(pt.y)};
    for (int i = 0; i < m_arColumns.GetSize(); ++i) {
        const RbColumn* column = m_arColumns[i];
        if (column == nullptr)
            continue;
        DWORD size = column->GetSize();
        int ex = static_cast<int>(size & 0xFFFF);
        int ey = static_cast<int>(size >> 16);
        if (ey == 0)
            ey = ex;
        CPoint2d node;
        GetNodePoint(column->GetNode(), node);
        node.Offset(column->GetOffset(0));
        const int cx = static_cast<int>(node.x), cy = static_cast<int>(node.y);
        CRect rect(cx - ex / 2, cy - ey / 2, cx + ex / 2, cy + ey / 2);
        if (rect.PtInRect(tested))
            return column->GetID();
    }
    return 0;
}

int RbStory::HasWall(int nodeId, double* angle) const
{
    CPoint2d point;
    if (!GetNodePoint(nodeId, point))
        return 0;
    for (int i = 0; i < m_arWalls.GetSize(); ++i) {
        const RbWall* wall = m_arWalls[i];
        if (wall == nullptr)
            continue;
        CPoint2d a, b;
        GetNodePoint(wall->GetEnd1(), a);
        GetNodePoint(wall->GetEnd2(), b);
        if (RbAxisNodeMap::PtOnLine(point, a, b, GetMergeTol()) != 0) {
            if (angle != nullptr)
                *angle = RbAxisNodeMap::Direction(a, b);
            return 6;
        }
    }
    return 0;
}
