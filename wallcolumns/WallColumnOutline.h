// The library's outline procedure of the boundary elements: the reference drawing of every shape the
// library makes, counter-clockwise, with the vertices numbered as each shape reads them. The
// elements draw with it when their data object names no procedure (m_pfnOutlineProc null); a
// drawing program that sets its own draws its way.
#pragma once

#include "model/kit/Point2d.h"
#include "model/structure/RbDataObj.h"
#include "platform/CArray.h"

class RbWallColumn;
struct tagWALLCOL_OFFSETS;

// The procedure the elements of data draw with: its own when it names one, else WallColumnOutline;
// null without a data object.
WALLCOL_OUTLINE_PROC OutlineProcedureOf(const RbDataObj* data);

// Replaces *outline with the element's outline, moved by the first wall's start offsets (doubles 0
// and 1 of the block; a null block moves nothing). A shape the procedure has no drawing for, or an
// element without what its drawing needs, gets an empty outline.
//   Rect: the rectangle of the wall's thickness and ls from the position into the wall: 0, 1 the
//         corners at the position, 2, 3 the corners away from it.
//   One, constrained: the column (its extent along the wall by its extent across, centred on the
//         position) and the wall strip of ls beyond its face toward the wall: 0, 1 the column's far
//         corners, 2, 7 its corners toward the wall, 3, 6 where the strip meets that face, 4, 5
//         the strip's free end. Constructional: the column's rectangle alone.
//   L:    wall0 and wall1 arms of ls beyond the other wall's face: 0, 1 the free end of the wall0
//         arm, 2 the inner corner, 3, 4 the free end of the wall1 arm, 5 the outer corner.
//   T:    the flange (the thicker flange wall's thickness) with arms of ls beyond the web's faces
//         and the web of ls beyond the flange's face: 0, 1 the free end of the wall1 arm (0 on the
//         flange's outer face), 2 the inner corner at wall1, 3, 4 the web's free end, 5 the inner
//         corner at wall0, 6, 7 the free end of the wall0 arm (7 on the outer face).
//   OL, constrained: the column (centred on the position) and a strip of ls beyond its face along
//         each wall: 0, 11 the wall1 strip's end, 1, 10 where it meets the column, 2, 3, 4, 9 the
//         column's corners (3 outer, 9 inner), 5, 8 where the wall0 strip meets the column, 6, 7
//         its end. Constructional: the column's rectangle alone.
//   OT, constrained: the column and a strip of ls along each of the three walls: 15, 0 the wall0
//         strip's end, 14, 1 where it meets the column, 2, 3, 8, 13 the column's corners (2, 3 on
//         the face away from the web), 4, 7 and 5, 6 the wall1 strip, 9, 12 and 10, 11 the web's.
//         Constructional: the column's rectangle alone.
//   XL, XT: each arm of the wall's thickness, its faces meeting the next arm's at a corner and its
//         free end ls beyond the farther of its two corners. XL: 0 the outer corner, 1, 2 the
//         wall0 arm's end, 3 the inner corner, 4, 5 the wall1 arm's end. XT: 0 the corner between
//         wall0 and wall1, 1, 2 the wall1 arm's end, 3 the corner between wall1 and the web, 4, 5
//         the web's end, 6 the corner between the web and wall0, 7, 8 the wall0 arm's end.
void WallColumnOutline(RbWallColumn* element, CArray<CPoint2d, const CPoint2d&>* outline,
                       tagWALLCOL_OFFSETS* offsets);
