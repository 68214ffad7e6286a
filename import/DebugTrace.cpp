#include "import/DebugTrace.h"

#include "import/ImportState.h"
#include "platform/Path.h"
#include "platform/Win32Library.h"

#include <cstdarg>
#include <cstdio>

namespace {

const char kTraceLibraryName[] = "xTRACE.Dll";
const char kTraceEntryName[] = "MagicTraceProc";
const int kTraceLineBytes = 512;

// The first line only: load the library from the configured folder (an absolute path, so the
// loader never searches), then look its entry up. Neither is tried again, whatever the outcome.
void LoadTraceLibraryOnce(CImportState& state)
{
    if (!state.bTraceLoadTried) {
        state.bTraceLoadTried = true;
        if (!state.strTraceFolder.IsEmpty()) {
            CString path = JoinModelPath(state.strTraceFolder, kTraceLibraryName);
            state.hTraceModule = LoadLibraryA(path);
        }
    }
    if (!state.bTraceLookupTried) {
        state.bTraceLookupTried = true;
        if (state.hTraceModule != nullptr)
            state.pfnTraceEntry = reinterpret_cast<MAGIC_TRACE_PROC>(GetProcAddress(state.hTraceModule, kTraceEntryName));
    }
}

// A line cut to fit ends on a whole character: a lead byte whose trail byte fell off goes too.
void DropCutCharacter(char* line)
{
    char* p = line;
    while (*p) {
        if (IsGbkLeadByte(static_cast<unsigned char>(*p)) && p[1] == '\0') {
            *p = '\0';
            return;
        }
        p += GbkCharLength(p);
    }
}

}  // namespace

BOOL SetTraceFolder(const char* folder)
{
    CImportState& state = ImportState();
    if (folder == nullptr || folder[0] != '/') {
        state.strTraceFolder.Empty();
        return FALSE;
    }
    state.strTraceFolder = folder;
    return TRUE;
}

void DebugTrace(const char* format, ...)
{
    CImportState& state = ImportState();
    LoadTraceLibraryOnce(state);
    if (state.pfnTraceEntry == nullptr || format == nullptr)
        return;
    char line[kTraceLineBytes];
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (written <= 0 || line[0] == '\0')
        return;
    if (written >= kTraceLineBytes)
        DropCutCharacter(line);
    state.pfnTraceEntry(1, 0, line, 0, 0);
}
