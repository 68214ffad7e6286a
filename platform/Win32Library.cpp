/*
 * Null or empty arguments are turned away before dlopen, dlsym or dlclose sees them, and failure
 * comes back as null or FALSE.
 */
#include "platform/Win32Library.h"

#include "platform/CString.h"
#include "platform/Path.h"

#include <dlfcn.h>
#include <string>

namespace {

bool HasSeparator(const char* name)
{
    // Steps by whole characters, because a GBK trail byte can be 0x5C, the code of a backslash.
    for (const char* p = name; *p; p += GbkCharLength(p)) {
        if (*p == '/' || *p == '\\') return true;
    }
    return false;
}

}  // namespace

HMODULE LoadLibraryA(LPCSTR fileName)
{
    if (!fileName || !*fileName) return nullptr;
    std::string path = HasSeparator(fileName) ? ResolveModelFile(fileName) : std::string(fileName);
    if (path.empty()) return nullptr;
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName)
{
    if (!module || !procName) return nullptr;
    return reinterpret_cast<FARPROC>(dlsym(module, procName));
}

BOOL FreeLibrary(HMODULE module) { return (module && dlclose(module) == 0) ? TRUE : FALSE; }
