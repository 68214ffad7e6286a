// The steps of the import that this build does not read yet. Each one stands where the model import
// calls it, reads no table and announces none, so that nothing claims a table was read; the steps
// that advance the import's progress run still do so, to keep the run's count. Each is replaced in
// place by its reader as that reader is built.
#include "import/CEtabsImporter.h"

// The column and beam design results, seismic grades, corner and transfer marks and the
// non-prismatic beams: not read yet. Reports nothing and returns success.
int CEtabsImporter::ReadDesignResults(const char* folder, const char* modelName)
{
    return 1;
}

// The ground story of the ".$et" file's general design preferences: not read yet. Reports nothing
// and returns success.
int CEtabsImporter::ReadEtPreferences(const char* folder, const char* modelName)
{
    return 1;
}
