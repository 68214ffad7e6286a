// The Win32 integer point, size and rectangle records, and the two rectangle calls the model makes.
// Members are 32-bit; a rectangle holds its left and top edges and excludes its right and bottom.
#pragma once

#include "platform/Types.h"

typedef struct tagPOINT { LONG x; LONG y; } POINT, *LPPOINT;
typedef struct tagSIZE { LONG cx; LONG cy; } SIZE, *LPSIZE;
typedef struct tagRECT { LONG left; LONG top; LONG right; LONG bottom; } RECT, *LPRECT;
typedef const RECT* LPCRECT;

// TRUE when pt lies in the rectangle: left <= x < right and top <= y < bottom.
inline BOOL PtInRect(const RECT* lprc, POINT pt)
{
    if (lprc == nullptr)
        return FALSE;
    return (pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom) ? TRUE : FALSE;
}

// Moves the rectangle by (dx, dy); FALSE for a null rectangle.
inline BOOL OffsetRect(RECT* lprc, int dx, int dy)
{
    if (lprc == nullptr)
        return FALSE;
    lprc->left += dx;
    lprc->right += dx;
    lprc->top += dy;
    lprc->bottom += dy;
    return TRUE;
}
