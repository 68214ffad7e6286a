/*
 * Measures walls in plan as seen from a junction point. WallJunctionEnds settles which end is
 * near, and the direction and effective length build on its unshifted answer. The junction must
 * therefore be given in the walls' own coordinates, before any offset.
 */
#include "wallcolumns/WallColumnGeometry.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "platform/CString.h"

double WallThickness(const RbWall& wall)
{
    // The mask drops the high half: 0x0BB800C8 gives 200.
    return static_cast<double>(wall.GetSize() & 0xFFFF);
}

double WallLength(const RbWall& wall)
{
    return PointDistance(wall.StartPoint(), wall.EndPoint());
}

CPoint2d WallStartOffset(RbWall& wall)
{
    double x1, y1, z1, x2, y2, z2;
    wall.GetGlobalOffset(x1, y1, z1, x2, y2, z2);
    return CPoint2d(x1, y1);
}

void WallJunctionEnds(RbWall& wall, const CPoint2d& pos, bool shifted, CPoint2d& nearEnd, CPoint2d& farEnd)
{
    // Decided before any shift, since a moved end would no longer match pos.
    bool atStart = wall.StartPoint() == pos;
    nearEnd = atStart ? wall.StartPoint() : wall.EndPoint();
    farEnd = atStart ? wall.EndPoint() : wall.StartPoint();
    if (shifted) {
        CPoint2d offset = WallStartOffset(wall);
        nearEnd += offset;
        farEnd += offset;
    }
}

double WallDirectionFrom(RbWall& wall, const CPoint2d& pos)
{
    CPoint2d nearEnd, farEnd;
    // Unshifted ends are enough, because moving both by one offset leaves the direction unchanged.
    WallJunctionEnds(wall, pos, false, nearEnd, farEnd);
    return NormalizeAngle(LineAngle(nearEnd, farEnd, 1));
}

double EffectWallLength(RbWall& wall, const CPoint2d& pos, const CPoint2d& p1, const CPoint2d& p2)
{
    CPoint2d nearEnd, farEnd;
    WallJunctionEnds(wall, pos, false, nearEnd, farEnd);
    double x1, y1, z1, x2, y2, z2;
    wall.GetGlobalOffset(x1, y1, z1, x2, y2, z2);
    farEnd += CPoint2d(x2, y2);
    return LengthAlongLine(&farEnd, &p1, &p2);
}

bool IsSameWallName(RbWall* a, RbWall* b)
{
    return a != nullptr && b != nullptr && _mbscmp(a->GetName(), b->GetName()) == 0;
}
