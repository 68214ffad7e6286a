/*
 * Looks up one INI value by reading the whole file into memory and scanning its lines once.
 * GetPrivateProfileStringA drives the steps: ReadWholeFile, then FindValue, then CopyCut into the
 * caller's buffer. Any failure on the way leads to the default text, which goes through the same
 * CopyCut. Nothing is kept between calls.
 */
#include "platform/PrivateProfile.h"

#include "platform/CString.h"
#include "platform/Path.h"

#include <cstring>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string Unquoted(const std::string& value)
{
    // The size test keeps a lone quote character as it is. Only one enclosing pair is removed.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

bool ReadWholeFile(const char* fileName, std::string& content)
{
    FILE* file = OpenModelFileForReading(fileName);
    if (!file) return false;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) content.append(buffer, n);
    // fread returns 0 at the end of the file and on an error alike. The error flag tells them
    // apart and must be read before the stream is closed.
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// The name of a "[name]" line, blanks trimmed; false for any other line. The closing bracket is
// looked for character by character, so a GBK pair ending in 0x5D stays part of the name.
bool SectionName(const std::string& line, std::string& name)
{
    if (line.empty() || line[0] != '[') return false;
    const char* text = line.c_str();
    for (size_t i = 1; i < line.size(); i += GbkCharLength(text + i)) {
        if (text[i] == ']') {
            name = Trimmed(line.substr(1, i - 1));
            return true;
        }
    }
    return false;
}

// The value of key in the first section named section; false when there is none.
bool FindValue(const std::string& content, const char* section, const char* key, std::string& value)
{
    // The search moves only forward: before the section, inside it, after it. The next header line
    // ends it, even one that repeats the same name.
    enum { before, inside, after } state = before;
    size_t start = 0;
    while (start < content.size() && state != after) {
        size_t end = content.find('\n', start);
        // A last line without a line feed ends at the end of the content; start then lands past it
        // and the loop stops.
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        // The carriage return goes first because IsBlank does not count it: left in place, it
        // would shield the blanks before it from Trimmed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = Trimmed(line);
        if (line.empty() || line[0] == ';') continue;

        std::string name;
        if (SectionName(line, name)) {
            if (state == inside) state = after;
            else if (_mbsicmp(name.c_str(), section) == 0) state = inside;
            continue;
        }
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        size_t equals = line.find('=');  // '=' is never a GBK trail byte
        if (state != inside || equals == std::string::npos) continue;
        if (_mbsicmp(Trimmed(line.substr(0, equals)).c_str(), key) != 0) continue;
        // Trimming comes before unquoting, so blanks inside the quotes survive. An empty value
        // still counts as found, and the default is not used for it.
        value = Unquoted(Trimmed(line.substr(equals + 1)));
        return true;
    }
    return false;
}

DWORD CopyCut(const std::string& text, LPSTR out, DWORD size)
{
    if (!out || size == 0) return 0;
    // One byte is kept for the terminator: with size 4, "abcdef" is copied as "abc" and 3 is
    // returned.
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<DWORD>(n);
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR out, DWORD size,
                               LPCSTR fileName)
{
    std::string content;
    std::string value;
    if (section && key && fileName && ReadWholeFile(fileName, content) &&
        FindValue(content, section, key, value))
        return CopyCut(value, out, size);
    // Only trailing blanks are dropped here; leading blanks and quotes in the default stay, unlike
    // in a value read from the file.
    std::string fallback(defaultValue ? defaultValue : "");
    while (!fallback.empty() && IsBlank(fallback.back())) fallback.pop_back();
    return CopyCut(fallback, out, size);
}
