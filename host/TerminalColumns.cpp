/*
 * Measures, pads and cuts UTF-8 text by terminal columns, judging a character's width from its
 * lead byte alone. The input is taken to be valid UTF-8.
 */
#include "host/TerminalColumns.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Lead bytes from 0xE0 up start characters of three or four bytes.
size_t CharacterColumns(unsigned char lead) { return lead >= 0xE0 ? 2 : 1; }

}  // namespace

size_t Utf8Columns(const std::string& text)
{
    size_t columns = 0;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (!IsContinuation(byte)) columns += CharacterColumns(byte);
    }
    return columns;
}

std::string PadUtf8(const std::string& text, size_t width)
{
    size_t columns = Utf8Columns(text);
    return columns >= width ? text : text + std::string(width - columns, ' ');
}

std::string FitUtf8(const std::string& text, size_t width)
{
    if (Utf8Columns(text) <= width) return text;
    static const std::string kCut = u8"…";
    // The mark takes two columns, so a width of 5 leaves room for 3: of three Chinese characters
    // only the first stays, as a second would need 4.
    const size_t mark = Utf8Columns(kCut), room = width > mark ? width - mark : 0;
    size_t columns = 0, end = 0;
    for (size_t i = 0; i < text.size();) {
        size_t next = i + 1;
        while (next < text.size() && IsContinuation(static_cast<unsigned char>(text[next]))) ++next;
        size_t wide = CharacterColumns(static_cast<unsigned char>(text[i]));
        if (columns + wide > room) break;
        columns += wide;
        // Moves only past whole characters, so the cut never splits one.
        end = i = next;
    }
    return text.substr(0, end) + kCut;
}
