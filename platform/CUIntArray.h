// CUIntArray: the framework's growable array of 32-bit unsigned values.
#pragma once

#include "platform/CArray.h"
#include "platform/Types.h"

class CUIntArray : public CArray<UINT, UINT>
{
};
