/*
 * Reads the /proc/self/exe link anew for each path or folder request and converts it to GBK before
 * measuring, cutting or searching it.
 */
#include "platform/Win32Module.h"

#include "platform/Encoding.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Any non-null value serves: the handle is only ever handed back to GetModuleFileNameA.
char g_programModule;

// The program's path as the kernel gives it (UTF-8 in practice); empty when unknown.
std::string ProgramPath()
{
    std::string path(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", &path[0], path.size());
        if (n < 0) return std::string();
        // readlink does not report a cut, so a result that fills the buffer may be incomplete: 256
        // bytes read into 256 are read again into 512.
        if (static_cast<size_t>(n) < path.size()) {
            path.resize(static_cast<size_t>(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

HMODULE GetModuleHandleA(LPCSTR moduleName) { return moduleName ? nullptr : &g_programModule; }

DWORD GetModuleFileNameA(HMODULE module, LPSTR out, DWORD size)
{
    if (module != &g_programModule && module != nullptr) return 0;
    CString path = Utf8ToGbk(ProgramPath());
    if (path.IsEmpty() || !out || size == 0) return 0;
    DWORD length = static_cast<DWORD>(path.GetLength());
    // With size 8, a 7-byte path fits and returns 7; an 8-byte one is cut to 7 and returns 8.
    DWORD n = length < size ? length : size - 1;
    std::memcpy(out, path.c_str(), n);
    out[n] = '\0';
    return length < size ? length : size;
}

CString FolderOfModulePath(const char* modulePath)
{
    if (!modulePath) return CString();
    int end = 0;
    for (int i = 0; modulePath[i] != '\0'; i += GbkCharLength(modulePath + i)) {
        // One past the latest separator: "/opt/app/host" ends with 9, which keeps "/opt/app/".
        if (modulePath[i] == '\\' || modulePath[i] == '/') end = i + 1;
    }
    return CString(modulePath, end);
}

CString GetModuleFolder() { return FolderOfModulePath(Utf8ToGbk(ProgramPath())); }
