#include "platform/Encoding.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace {

// Eight bytes at a time: the database layer asks this of every text field it reads. The last
// word (and a short text's two halves) may overlap bytes already checked, which spares a loop
// over the tail.
bool IsAscii(const char* input, size_t length)
{
    if (length >= 8) {
        const uint64_t high = 0x8080808080808080ull;
        uint64_t word;
        for (size_t i = 0; i + 8 < length; i += 8) {
            std::memcpy(&word, input + i, sizeof(word));
            if (word & high) return false;
        }
        std::memcpy(&word, input + length - 8, sizeof(word));
        return (word & high) == 0;
    }
    if (length >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, input, sizeof(head));
        std::memcpy(&tail, input + length - 4, sizeof(tail));
        return ((head | tail) & 0x80808080u) == 0;
    }
    unsigned bits = 0;
    for (size_t i = 0; i < length; ++i) bits |= static_cast<unsigned char>(input[i]);
    return bits < 0x80;
}

// One converter per direction and thread, opened at first use: opening one costs more than
// converting a short text, and the database layer converts every text field it reads.
struct Converter
{
    iconv_t cd;
    Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
};

iconv_t ConverterFor(const char* to, const char* from)
{
    if (std::strcmp(to, "GBK") == 0) {
        thread_local Converter toGbk("GBK", "UTF-8");
        return toGbk.cd;
    }
    thread_local Converter toUtf8("UTF-8", "GBK");
    return toUtf8.cd;
}

// One conversion with a fixed replacement for what the target cannot hold or the source
// does not encode. The replacement is written in the target encoding.
std::string Convert(const char* to, const char* from, const char* input, size_t length,
                    const char* replacement, size_t skipOnInvalid)
{
    std::string out;
    if (!input || length == 0) return out;
    // ASCII is the same bytes in both encodings.
    if (IsAscii(input, length)) return std::string(input, length);
    iconv_t cd = ConverterFor(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input, length);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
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
    return out;
}

}  // namespace

CString Utf8ToGbk(const char* utf8, size_t length)
{
    if (utf8 && IsAscii(utf8, length)) return CString(utf8, static_cast<int>(length));
    std::string gbk = Convert("GBK", "UTF-8", utf8, length, "?", 1);
    return CString(gbk.data(), static_cast<int>(gbk.size()));
}

CString Utf8ToGbk(const std::string& utf8) { return Utf8ToGbk(utf8.data(), utf8.size()); }

void Utf8ToGbk(const char* utf8, size_t length, CString& out)
{
    if (!utf8 || length == 0) {
        // Emptied in place: the string keeps its buffer for the next row's text.
        if (!out.IsEmpty()) out.GetBufferSetLength(0);
        return;
    }
    if (length > static_cast<size_t>(INT_MAX) || !IsAscii(utf8, length)) {
        out = Utf8ToGbk(utf8, length);
        return;
    }
    std::memcpy(out.GetBufferSetLength(static_cast<int>(length)), utf8, length);
}

std::string GbkToUtf8(const char* gbk, size_t length)
{
    return Convert("UTF-8", "GBK", gbk, length, "\xEF\xBF\xBD", 1);
}

std::string GbkToUtf8(const char* gbk) { return GbkToUtf8(gbk, gbk ? std::strlen(gbk) : 0); }

bool IsRepresentableInGbk(const std::string& utf8)
{
    CString gbk = Utf8ToGbk(utf8);
    return GbkToUtf8(gbk.c_str(), static_cast<size_t>(gbk.GetLength())) == utf8;
}
