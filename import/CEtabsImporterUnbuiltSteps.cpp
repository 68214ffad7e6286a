// The steps of the import that this build does not read yet. Each one stands where the model import
// calls it, reads no table and announces none, so that nothing claims a table was read; the steps
// that advance the import's progress run still do so, to keep the run's count. Each is replaced in
// place by its reader as that reader is built.
#include "import/CEtabsImporter.h"

// Steps 23 to 25, pier design values, spandrel corner points and joining, spandrel design values:
// not read yet. Reports no table; advances the progress run by its step after the pier values and
// returns success.
int CEtabsImporter::ReadPierAndSpandrelDesign(CADODataBase& db)
{
    StepProgress();
    return 1;
}

// Steps 26 to 32, stirrup ratio, wall and spandrel finishing, beam and column forces, seismic
// intensity, beam end offsets and frame offsets: not read yet. Reports no table; advances the
// progress run by its step after the beam forces and returns success.
int CEtabsImporter::ReadLateTables(CADODataBase& db)
{
    StepProgress();
    return 1;
}
