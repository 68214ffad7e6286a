// ImportState: the process-wide state of the analysis-result import, in one place: the ETABS
// version and units texts of the export imported last, the sink told the class of each box of the import that
// runs, and the trace sink (its configured folder, and the
// library the first trace line loaded from it).
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CNotification;

// The trace library's entry: five 32-bit values, the third of which carries the text's address
// (a pointer here); its result is ignored.
typedef int (*MAGIC_TRACE_PROC)(int32_t kind, int32_t reserved1, const char* text, int32_t reserved2,
                                int32_t reserved3);

struct CImportState
{
    // [Control Parameters].Version of the export imported last; empty until an import reads it.
    CString strEtabsVersion;
    // [Control Parameters].CurrUnits of that export ("KN-M"), read with the version.
    CString strEtabsUnits;
    // The host's sink while an import runs (not owned; null outside an import or with no sink):
    // the steps that show boxes are not all handed one, and each box's class goes there.
    CNotification* pBoxSink = nullptr;

    // Trace sink. The folder is absolute or empty (tracing off); the first trace line decides,
    // for the life of the process or until ResetImportState, whether the library is loaded.
    CString strTraceFolder;
    bool bTraceLoadTried = false;
    bool bTraceLookupTried = false;
    HMODULE hTraceModule = nullptr;
    MAGIC_TRACE_PROC pfnTraceEntry = nullptr;
};

// The one instance.
CImportState& ImportState();
// Back to the state at start-up: the version text empty, the trace folder unset, and a loaded
// trace library freed. For tests that run one case after another in one process.
void ResetImportState();
