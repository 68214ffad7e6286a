/*
 * Measures against the junction point, whatever line the caller passes in.
 */
#include "wallcolumns/RbShapedWallColumn.h"

#include "wallcolumns/WallColumnGeometry.h"

double RbShapedWallColumn::GetEffectWallLength(RbWall* wall, CPoint2d p1, CPoint2d p2)
{
    return wall != nullptr ? EffectWallLength(*wall, m_ptPos, p1, p2) : 0.0;
}
