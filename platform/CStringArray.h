// CStringArray: the framework's growable array of texts.
// Elements are CString values; a const char* argument is copied into a new CString.
#pragma once

#include "platform/CArray.h"
#include "platform/CString.h"

class CStringArray : public CArray<CString, const CString&>
{
};
