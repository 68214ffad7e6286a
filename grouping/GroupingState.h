// The member grouping's process-wide state, in one place: the form groups' value table (static
// members of RbFormGroup) and the INI file that the beam envelopes read.
#pragma once

#include "platform/CString.h"

struct GroupingState
{
    // The INI file of the envelopes when it is not the host folder's framepost.ini; empty: that one.
    CString strIniPath;
};

// The one instance.
GroupingState& TheGroupingState();
// Back to the state at library load: the form-group table freed, the INI file the host folder's.
void ResetGroupingState();
