// The plan measures of a wall as the boundary elements see it from their junction point: which end
// lies at the junction, the direction away from it, and the ends shifted by the wall's start offsets
// (the place where the host draws the wall and the outline).
#pragma once

#include "model/kit/Point2d.h"

class RbWall;

// Thickness: the low 16 bits of the wall's size word.
double WallThickness(const RbWall& wall);
// Distance of the wall's start and end points.
double WallLength(const RbWall& wall);
// The wall's global x and y offsets at its start end (the first two of its six).
CPoint2d WallStartOffset(RbWall& wall);

// The wall's ends seen from the junction pos: nearEnd is the start point when it equals pos (within
// 0.0001), else the end point; farEnd is the other one. With shifted, both are moved by the wall's
// start offsets.
void WallJunctionEnds(RbWall& wall, const CPoint2d& pos, bool shifted, CPoint2d& nearEnd, CPoint2d& farEnd);
// Direction of the wall away from the junction pos, in [0, 2*pi).
double WallDirectionFrom(RbWall& wall, const CPoint2d& pos);
// LengthAlongLine of the wall's far end seen from pos, moved by the wall's global x and y offsets at
// its end end (the fourth and fifth of its six), from p1 toward p2.
double EffectWallLength(RbWall& wall, const CPoint2d& pos, const CPoint2d& p1, const CPoint2d& p2);
// Whether both walls are given and bear the same name exactly (case-sensitive): how the elements
// tell which of their arms a wall is.
bool IsSameWallName(RbWall* a, RbWall* b);
