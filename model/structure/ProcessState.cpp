/*
 * Keeps the state in one function-local static, built on first use; a reset assigns a fresh
 * default over it.
 */
#include "model/structure/ProcessState.h"

namespace {

struct ProcessState
{
    float mergeTol = 0.0f;
};

ProcessState& State()
{
    static ProcessState state;
    return state;
}

}  // namespace

float GetMergeTol()
{
    return State().mergeTol;
}

void SetMergeTol(float tolerance)
{
    State().mergeTol = tolerance;
}

void ResetProcessState()
{
    State() = ProcessState();
}
