// tagSpandrelMessage: the design message of one row of a spandrel design table, with the table's own
// story text; "No Message" means none.
#pragma once

#include "platform/CString.h"

struct tagSpandrelMessage
{
    CString strStory;
    CString strSpandrelLabel;
    CString strMessage;
};
