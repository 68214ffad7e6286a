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
    RbDataObj::m_pMap = nullptr;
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
