// The host program's own file and folder, as the model asks Win32 for them, taken on Linux from
// /proc/self/exe (converted to GBK, the library's text; a character GBK cannot hold becomes "?").
//
// Separator: the folder keeps the "/" that ends it on Linux ("/opt/app/"), with no "\" put in its
// place: a model path joined from it (platform/Path.h) then needs no further separator, and one
// that is given a "\" anyway reaches the same file. There is no 260-byte limit anywhere here.
#pragma once

#include "platform/CString.h"

// A handle of the running program for a null name; null for any other name (only the program's
// own module is asked for).
HMODULE GetModuleHandleA(LPCSTR moduleName);

// Copies the program's full path into out, cut to size - 1 bytes and terminated. Returns the bytes
// copied; size when the path was cut; 0 when module is not the program's or the path is unknown.
DWORD GetModuleFileNameA(HMODULE module, LPSTR out, DWORD size);

// The folder part of a module path: everything up to and including its last "\" or "/" (never the
// trail byte of a two-byte character); empty when it has none. "C:\App\host.exe" gives "C:\App\".
CString FolderOfModulePath(const char* modulePath);

// The folder of the running program with its trailing separator; empty when it cannot be found.
CString GetModuleFolder();
