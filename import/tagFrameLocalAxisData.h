// tagFrameLocalAxisData: one row of the frame local axes of the analysis model, kept while the
// model import reads the loads, whose beams take their angle from it.
#pragma once

#include "platform/CString.h"

struct tagFrameLocalAxisData
{
    CString strStory;
    CString strLine;
    CString strLineType;   // "Beam", "Column", ...
    float fAngle = 0.0f;   // degrees, as the table gives it
};
