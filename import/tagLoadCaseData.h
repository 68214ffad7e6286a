// tagLoadCaseData: one static load case of the analysis model, as the load steps of the import
// match loads against it.
#pragma once

#include "platform/CString.h"

struct tagLoadCaseData
{
    CString strType;  // "DEAD", "LIVE", ...
    CString strCase;  // the load case name
};
