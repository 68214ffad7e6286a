/*
 * Holds the process-wide state in one function-local static, built on first use, which the other
 * functions reach through ModelState().
 */
#include "model/structure/RbModelState.h"

#include "model/structure/RbDataObj.h"

RbModelState& ModelState()
{
    static RbModelState state;
    return state;
}

void ResetModelState()
{
    ModelState() = RbModelState();
    // This static lies outside RbModelState, so the assignment above does not reset it.
    RbDataObj::m_pMap = nullptr;
}

double AngleToleranceRadians()
{
    const double degree = 0.017453292519943295;
    const double* tolerance = ModelState().pTolerance;
    // The fallback 0.2f widens to about 0.200000003, not the double 0.2.
    return (tolerance != nullptr ? *tolerance : static_cast<double>(0.2f)) * degree;
}

float GetMergeTol()
{
    return ModelState().fMergeTol;
}

void setIsShowMessageBox(bool show)
{
    ModelState().byShowMessageBox = show ? 1 : 0;
}

BYTE IsImportDone()
{
    return ModelState().byImportDone;
}
