// ArePanelsStacked: whether two quadrilaterals in space are both vertical wall panels and one of
// them stands on the other, the test by which the import finds the two pieces of one spandrel.
#pragma once

#include "model/kit/Point3d.h"

// c1..c4 the corners of panel A, c5..c8 those of panel B, each panel's corners in any order; every
// comparison with the tolerance 5.0 (in the coordinates' unit). True when both are vertical panels
// (a top and a bottom pair of corners, each pair level, the top more than 5.0 above the bottom and
// each top corner over a bottom corner), the bottom of the higher one lies on the top of the lower
// one, and the two panels stand on one line in plan, overlapping along it by more than 5.0.
bool ArePanelsStacked(CPoint3d c1, CPoint3d c2, CPoint3d c3, CPoint3d c4, CPoint3d c5, CPoint3d c6, CPoint3d c7,
                      CPoint3d c8);

// The same test under the name the spandrel steps of the import know it by.
inline bool MatchWallPanels(CPoint3d c1, CPoint3d c2, CPoint3d c3, CPoint3d c4, CPoint3d c5, CPoint3d c6, CPoint3d c7,
                            CPoint3d c8)
{
    return ArePanelsStacked(c1, c2, c3, c4, c5, c6, c7, c8);
}
