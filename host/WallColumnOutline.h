// The host's outline procedure of the boundary elements: the reference drawing of every shape the
// library makes, counter-clockwise, with the vertices numbered as each shape reads them. The host
// stores it in its data object (m_pfnOutlineProc); the tests draw with it too.
#pragma once

#include "model/kit/Point2d.h"
#include "platform/CArray.h"

class RbWallColumn;
struct tagWALLCOL_OFFSETS;

// Replaces *outline with the element's outline, moved by the first wall's start offsets (doubles 0
// and 1 of the block; a null block moves nothing). A shape the procedure has no drawing for, or an
// element without what its drawing needs, gets an empty outline.
//   Rect: the rectangle of the wall's thickness and ls from the position into the wall: 0, 1 the
//         corners at the position, 2, 3 the corners away from it.
//   One, constrained: the column (its extent along the wall by its extent across, centred on the
//         position) and the wall strip of ls beyond its face toward the wall: 0, 1 the column's far
//         corners, 2, 7 its corners toward the wall, 3, 6 where the strip meets that face, 4, 5
//         the strip's free end. Constructional: the column's rectangle alone.
void WallColumnOutline(RbWallColumn* element, CArray<CPoint2d, const CPoint2d&>* outline,
                       tagWALLCOL_OFFSETS* offsets);
