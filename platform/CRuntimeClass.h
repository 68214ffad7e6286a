// CRuntimeClass: the framework's record of a class, for telling kinds apart at run time and for
// creating an object of a class known only by its record. One constant record per class, made by
// the IMPLEMENT_DYNAMIC / IMPLEMENT_DYNCREATE macros of platform/CObject.h.
#pragma once

#include "platform/Types.h"

class CObject;

struct CRuntimeClass
{
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                      // 0xFFFF: a class the framework does not serialise
    CObject* (*m_pfnCreateObject)();     // null when the class cannot be created by its record
    const CRuntimeClass* m_pBaseClass;   // null for CObject

    // A new default-constructed object of this class, owned by the caller; null when not creatable.
    CObject* CreateObject() const;
    // TRUE when this class is pBaseClass or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};
