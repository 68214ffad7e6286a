// tagMaterialData: one material of the analysis model as the section steps of the import use it:
// its name, its design type and its concrete strength in whole N/mm2.
#pragma once

#include "platform/CString.h"

struct tagMaterialData
{
    CString strName;
    CString strDesignType;  // "Conc", "Steel", ...
    int nConcFc = 0;        // N/mm2, truncated towards zero
};
