// The library's process-wide state: one value for the whole library, not per object. The import and
// the archive of the data object set it; the story and member tests read it. ResetProcessState puts
// everything back as at library load, for tests.
#pragma once

// The merge tolerance of the model (mm, as the export gives it); 0.0 until an import or a load.
float GetMergeTol();
void SetMergeTol(float tolerance);

void ResetProcessState();
