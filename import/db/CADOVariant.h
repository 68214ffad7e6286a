// CADOVariant: a field value as the variant reader hands it out, with its kind, so that a reader
// can tell a null field from a zero or an empty text.
#pragma once

#include "platform/CString.h"

// Variant kinds, numbered as the platform numbers them.
enum ADOVariantType : WORD
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_DECIMAL = 14,
    VT_UI1 = 17,
};

class CADOVariant
{
public:
    CADOVariant() {}
    BOOL IsNull() const { return vt == VT_NULL || vt == VT_EMPTY; }

    WORD vt = VT_EMPTY;
    LONG lVal = 0;        // VT_I2, VT_I4, VT_UI1; VT_BOOL as 1 or 0
    float fltVal = 0.0f;  // VT_R4
    double dblVal = 0.0;  // VT_R8, VT_CY, VT_DATE (day number), VT_DECIMAL; VT_R4 widened
    CString strVal;       // VT_BSTR, in GBK
};
