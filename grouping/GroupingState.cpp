/*
 * Keeps one state, built at first use, and resets it by assigning a fresh one.
 */
#include "grouping/GroupingState.h"

#include "grouping/RbFormGroup.h"

GroupingState& TheGroupingState()
{
    static GroupingState state;
    return state;
}

void ResetGroupingState()
{
    RbFormGroup().UnInitialize();
    TheGroupingState() = GroupingState();
}
