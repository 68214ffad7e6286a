// DebugTrace: diagnostic lines of the import for an optional outside trace library ("xTRACE.Dll",
// export "MagicTraceProc"). Tracing is off unless the host has named an absolute folder that holds
// the library; nothing is ever loaded from a relative folder or through the system's search.
#pragma once

#include "platform/Types.h"

// The folder the trace library is loaded from at the first trace line. Only an absolute folder
// ("/..." , GBK) is taken; any other text, null included, leaves tracing off, and the result is
// FALSE. It must be set before the first trace line: that line decides, once, whether tracing is on.
BOOL SetTraceFolder(const char* folder);

// Formats one line (printf rules, cut to 511 bytes) and hands it to the trace library's entry as
// (1, 0, text, 0, 0). Without a library, or without the export, nothing happens; an empty line
// calls nothing.
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
