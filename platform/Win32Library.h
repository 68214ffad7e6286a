// Dynamic libraries under the Win32 names the model calls, over dlopen, dlsym and dlclose.
// A module handle is the handle dlopen gives.
#pragma once

#include "platform/Types.h"

typedef void (*FARPROC)();

// Loads the library that fileName names: a model path (platform/Path.h: separators, GBK and the
// case of the name are taken care of) when it holds a separator, else a name for the system's
// search. Null when it cannot be loaded.
HMODULE LoadLibraryA(LPCSTR fileName);
// The address of an exported function; null when module is null or does not export procName.
// The caller casts it to the function's real type.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// Releases a handle from LoadLibraryA; FALSE for a null handle or when the system refuses.
BOOL FreeLibrary(HMODULE module);
