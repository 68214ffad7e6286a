// CMapStringToString: the framework's map from text to text.
// Keys compare exactly, byte for byte and case-sensitively; a missed Lookup leaves its target as it was.
#pragma once

#include "platform/CMap.h"
#include "platform/CString.h"

class CMapStringToString : public CMap<CString, const char*, CString, const char*>
{
public:
    explicit CMapStringToString(int nBlockSize = 10) : CMap(nBlockSize) {}
};
