// Every platform stand-in in one include, for code written against the framework as a whole.
#pragma once

#include "platform/Types.h"
#include "platform/CString.h"
#include "platform/Encoding.h"
#include "platform/CException.h"
#include "platform/CArray.h"
#include "platform/CStringArray.h"
#include "platform/CUIntArray.h"
#include "platform/CMap.h"
#include "platform/CMapStringToString.h"
#include "platform/CArchive.h"
#include "platform/CRuntimeClass.h"
#include "platform/CObject.h"
#include "platform/Win32Rect.h"
#include "platform/CSize.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
