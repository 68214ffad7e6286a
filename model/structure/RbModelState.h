// RbModelState: the library's process-wide state, in one place. The host keeps one RbDataObj alive at
// a time; that object publishes its angle tolerance here, the import and the archive set the merge
// tolerance and the import-finished flag, and the host switches the warning boxes on or off.
#pragma once

#include "platform/Types.h"

struct RbModelState
{
    // The live data object's angle tolerance (degrees), read by the boundary-element code; null while
    // no data object is alive. Only the object that published it takes it back.
    double* pTolerance = nullptr;
    // 1 once an import has run to its end; cleared when the next import starts.
    BYTE byImportDone = 0;
    // 1: warning boxes are shown (the default); 0: they are silent and questions stop the import.
    BYTE byShowMessageBox = 1;
    // The analysis model's merge tolerance, as imported or loaded (no unit conversion).
    float fMergeTol = 0.0f;
    // The mark length of the overlap group whose marks were placed last (mm), whichever group that was.
    double dOverlapMarkLength = 0.0;
    // RbStory::GetAllWallcolSize's number, shared by every story and data object; started by its
    // first call and never reset while the library is loaded.
    LONG nAllWallcolCounter = 0;
    BYTE byAllWallcolStarted = 0;
};

// The one instance.
RbModelState& ModelState();
// Back to the state at library load, for tests that run one case after another in one process;
// call it while no data object is alive.
void ResetModelState();

// The live data object's angle tolerance in radians, by which the boundary elements tell parallel
// and square walls; the default 0.2 degrees while no data object is alive.
double AngleToleranceRadians();
// The merge tolerance of the model last imported or loaded.
float GetMergeTol();
// false silences the warning boxes; questions then take the answer that stops the import.
void setIsShowMessageBox(bool show);
// 1 after a successful import, 0 from the start of the next one.
BYTE IsImportDone();
