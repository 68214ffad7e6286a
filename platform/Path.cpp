#include "platform/Path.h"

#include "platform/Encoding.h"
#include "platform/RegularFile.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Byte offset of the last character of text (-1 for an empty text), stepping over GBK pairs.
int LastCharOffset(const char* text)
{
    int last = -1;
    for (int i = 0; text[i] != '\0'; i += GbkCharLength(text + i)) last = i;
    return last;
}

bool IsRegularOrOtherFile(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool EqualIgnoringAsciiCase(const char* a, const char* b) { return _mbsicmp(a, b) == 0; }

// The entry of folder whose name equals wanted (UTF-8) or wantedGbk ignoring ASCII case; the
// byte-wise smallest of several. Empty when none.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& wanted,
                                  const char* wantedGbk)
{
    std::string found;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (!EqualIgnoringAsciiCase(name, wanted.c_str()) && !EqualIgnoringAsciiCase(name, wantedGbk))
            continue;
        if (found.empty() || std::strcmp(name, found.c_str()) < 0) found = name;
    }
    closedir(dir);
    return found;
}

}  // namespace

BOOL PathEndsWithSeparator(const char* folder)
{
    if (!folder) return FALSE;
    int last = LastCharOffset(folder);
    if (last < 0 || folder[last + 1] != '\0') return FALSE;  // empty, or ends in a two-byte pair
    return (folder[last] == '/' || folder[last] == '\\') ? TRUE : FALSE;
}

CString JoinModelPath(const char* folder, const char* name)
{
    CString path(folder ? folder : "");
    if (!PathEndsWithSeparator(path)) path += '\\';
    path += name ? name : "";
    return path;
}

std::string ToFileSystemPath(const char* modelPath)
{
    if (!modelPath) return std::string();
    CString path(modelPath);
    for (int i = 0; i < path.GetLength(); i += GbkCharLength(path.c_str() + i)) {
        if (path[i] == '\\') path.SetAt(i, '/');
    }
    return GbkToUtf8(path.c_str(), static_cast<size_t>(path.GetLength()));
}

std::string ResolveModelFile(const char* modelPath)
{
    std::string exact = ToFileSystemPath(modelPath);
    if (exact.empty()) return std::string();
    if (IsRegularOrOtherFile(exact)) return exact;

    // The name's GBK bytes, for files that were given GBK names on disk.
    const char* gbkName = modelPath;
    for (const char* p = modelPath; *p; p += GbkCharLength(p)) {
        if (*p == '/' || *p == '\\') gbkName = p + 1;
    }
    size_t slash = exact.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : exact.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? exact : exact.substr(slash + 1);
    if (name.empty()) return std::string();

    std::string entry = FindEntryIgnoringCase(folder, name, gbkName);
    if (entry.empty()) return std::string();
    std::string resolved = folder + entry;
    return IsRegularOrOtherFile(resolved) ? resolved : std::string();
}

FILE* OpenModelFileForReading(const char* modelPath, CFileException* error)
{
    // A name that resolves to nothing is opened as written, so that the error says what is
    // there instead (a folder) or that nothing is.
    std::string path = ResolveModelFile(modelPath);
    return OpenRegularFileStream(path.empty() ? ToFileSystemPath(modelPath) : path, false, error);
}
