// tagPierMessage: the design message of one row of the pier design table; "No Message" means none.
#pragma once

#include "platform/CString.h"

struct tagPierMessage
{
    CString strStory;
    CString strPierLabel;
    CString strMessage;
};
