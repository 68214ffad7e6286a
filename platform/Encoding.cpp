#include "platform/Encoding.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// One conversion with a fixed replacement for what the target cannot hold or the source
// does not encode. The replacement is written in the target encoding.
std::string Convert(const char* to, const char* from, const char* input, size_t length,
                    const char* replacement, size_t skipOnInvalid)
{
    std::string out;
    if (!input || length == 0) return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input, length);
    out.reserve(length * 2);
    char buffer[1024];
    char* in = const_cast<char*>(input);
    size_t inLeft = length;
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof(buffer);
        size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (r != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ: a character that cannot be converted, or a malformed byte; EINVAL: a sequence
        // cut short at the end. Replace and step past it.
        out.append(replacement);
        size_t step = skipOnInvalid;
        if (errno == EILSEQ && std::strcmp(from, "UTF-8") == 0) {
            // Skip a whole UTF-8 character when its lead byte says how long it is.
            unsigned char c = static_cast<unsigned char>(*in);
            step = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            size_t k = 1;
            while (k < step && k < inLeft && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80) ++k;
            step = k;
        }
        if (step > inLeft) step = inLeft;
        in += step;
        inLeft -= step;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace

CString Utf8ToGbk(const char* utf8, size_t length)
{
    std::string gbk = Convert("GBK", "UTF-8", utf8, length, "?", 1);
    return CString(gbk.data(), static_cast<int>(gbk.size()));
}

CString Utf8ToGbk(const std::string& utf8) { return Utf8ToGbk(utf8.data(), utf8.size()); }

std::string GbkToUtf8(const char* gbk, size_t length)
{
    return Convert("UTF-8", "GBK", gbk, length, "\xEF\xBF\xBD", 1);
}

std::string GbkToUtf8(const char* gbk) { return GbkToUtf8(gbk, gbk ? std::strlen(gbk) : 0); }
