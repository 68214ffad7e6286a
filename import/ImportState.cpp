#include "import/ImportState.h"

#include "platform/Win32Library.h"

namespace {

// Frees the trace library when the process ends, as unloading the library did on the platform
// the model was written for.
struct CImportStateHolder
{
    CImportState state;
    ~CImportStateHolder()
    {
        if (state.hTraceModule != nullptr)
            FreeLibrary(state.hTraceModule);
    }
};

CImportStateHolder& Holder()
{
    static CImportStateHolder holder;
    return holder;
}

}  // namespace

CImportState& ImportState()
{
    return Holder().state;
}

void ResetImportState()
{
    CImportState& state = ImportState();
    if (state.hTraceModule != nullptr)
        FreeLibrary(state.hTraceModule);
    state = CImportState();
}
