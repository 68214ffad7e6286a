// tagStoryLevelData: one story row of the analysis model as the import reads it (lengths in mm),
// kept by the structure for the import's story roles; "BASE" has a row of its own.
#pragma once

#include "platform/CString.h"

struct tagStoryLevelData
{
    CString strName;
    double dHeight = 0.0;
    double dElevation = 0.0;   // of the story's top floor
    int nMarker = 0;           // the import writes 2; nothing reads it
};
