/*
 * Stores and edits byte strings, short texts inside the object and longer ones in a heap block it
 * alone owns. Assign, Append and the buffer calls get room from Reserve, then set the length,
 * which also writes the ending zero. Text that may lie in the string's own buffer is copied before
 * that buffer is replaced. Scans walk from the first byte with GbkCharLength, because a trail byte
 * can be told from a character only by what precedes it.
 */
#include "platform/CString.h"

#include "platform/Runtime.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <new>
#include <utility>

namespace {

inline unsigned char FoldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
inline bool IsSpaceByte(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Walks both texts in step until they differ or both end. Bytes compare as unsigned, so two-byte
// pairs sort after ASCII. A lead byte right before the zero counts as a single byte, which keeps
// the walk from stepping over the end.
int CompareGbk(const unsigned char* a, const unsigned char* b, bool foldCase)
{
    for (;;) {
        unsigned char ca = *a;
        unsigned char cb = *b;
        if (IsGbkLeadByte(ca) && a[1] != 0) {
            // A two-byte pair: compare both bytes unchanged.
            if (ca != cb) return ca < cb ? -1 : 1;
            // The lead bytes match here, so b[1] can be read: at worst it is b's ending zero,
            // which differs from a[1] and returns before the step of two.
            if (a[1] != b[1]) return a[1] < b[1] ? -1 : 1;
            a += 2;
            b += 2;
            continue;
        }
        if (foldCase) {
            ca = FoldAscii(ca);
            cb = FoldAscii(cb);
        }
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
        ++a;
        ++b;
    }
}

}  // namespace

int _mbscmp(const unsigned char* a, const unsigned char* b) { return CompareGbk(a, b, false); }
int _mbsicmp(const unsigned char* a, const unsigned char* b) { return CompareGbk(a, b, true); }
int _mbscmp(const char* a, const char* b)
{
    return CompareGbk(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b), false);
}
int _mbsicmp(const char* a, const char* b)
{
    return CompareGbk(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b), true);
}

// ---- storage ---------------------------------------------------------------------------------

CString::CString() { SetInlineEmpty(); }

CString::CString(const CString& other)
{
    // Assign reads the mark byte to find the capacity and any block to free, so the string must
    // first be a valid empty one.
    SetInlineEmpty();
    Assign(other.c_str(), other.GetLength());
}

CString::CString(CString&& other) noexcept
{
    // Takes over the inline text or the block's address alike; resetting other then leaves a
    // single owner, so the block is freed once.
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    other.SetInlineEmpty();
}

CString::CString(const char* text)
{
    SetInlineEmpty();
    if (text) Assign(text, static_cast<int>(std::strlen(text)));
}

CString::CString(const char* text, int length)
{
    SetInlineEmpty();
    if (text && length > 0) Assign(text, length);
}

CString::CString(char ch, int repeat)
{
    SetInlineEmpty();
    if (repeat > 0) {
        Reserve(repeat);
        std::memset(Text(), ch, static_cast<size_t>(repeat));
        SetLength(repeat);
    }
}

CString::~CString() { FreeHeap(); }

CString& CString::operator=(const CString& other)
{
    if (this != &other) Assign(other.c_str(), other.GetLength());
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    // Without this test, moving a string onto itself would free its block and lose the text.
    if (this != &other) {
        FreeHeap();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.SetInlineEmpty();
    }
    return *this;
}

CString& CString::operator=(const char* text)
{
    if (!text) {
        Empty();
        return *this;
    }
    // The text may point into this string's own buffer.
    CString copy(text, static_cast<int>(std::strlen(text)));
    *this = std::move(copy);
    return *this;
}

void CString::Empty()
{
    FreeHeap();
    SetInlineEmpty();
}

void CString::Reserve(int capacity)
{
    if (capacity <= Capacity()) return;
    const int oldLength = GetLength();
    Data* block = static_cast<Data*>(std::malloc(sizeof(Data) + static_cast<size_t>(capacity) + 1));
    if (!block) throw std::bad_alloc();
    block->capacity = capacity;
    block->length = oldLength;
    char* text = reinterpret_cast<char*>(block + 1);
    // Text() still reads the old form here, so copying the text and freeing the old block must
    // come before m_bytes takes the new address.
    std::memcpy(text, Text(), static_cast<size_t>(oldLength) + 1);
    FreeHeap();
    std::memcpy(m_bytes, &text, sizeof text);
    m_bytes[kInline] = static_cast<char>(kOnHeap);
}

void CString::Assign(const char* text, int length)
{
    if (length <= 0) {
        Empty();
        return;
    }
    if (Overlaps(text)) {
        CString copy(text, length);
        *this = std::move(copy);
        return;
    }
    if (length > Capacity()) {
        // Nothing of the old text is kept.
        FreeHeap();
        // Drops the freed address before Reserve, which would otherwise copy from that block and
        // free it again; if the allocation throws, the string is left empty.
        SetInlineEmpty();
        Reserve(length);
    }
    std::memcpy(Text(), text, static_cast<size_t>(length));
    SetLength(length);
}

void CString::Append(const char* text, int length)
{
    if (length <= 0) return;
    int oldLength = GetLength();
    // Reserve may free the very block that text points into, as in s += s. The copy has its own
    // buffer, so the second call passes this test.
    if (Overlaps(text)) {
        CString copy(text, length);
        Append(copy.Text(), length);
        return;
    }
    int needed = oldLength + length;
    if (needed > Capacity()) {
        // Doubling spares a copy on every small append: a full 15-byte text that gains 1 byte gets
        // room for 30, while one that gains 40 needs 55 and gets exactly 55.
        int grown = Capacity() * 2;
        Reserve(grown > needed ? grown : needed);
    }
    std::memcpy(Text() + oldLength, text, static_cast<size_t>(length));
    SetLength(needed);
}

void CString::SetAt(int index, char ch)
{
    // An index outside the text is ignored, so the ending zero cannot be overwritten.
    if (index >= 0 && index < GetLength()) Text()[index] = ch;
}

// ---- concatenation ---------------------------------------------------------------------------

CString& CString::operator+=(const CString& other)
{
    Append(other.c_str(), other.GetLength());
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text) Append(text, static_cast<int>(std::strlen(text)));
    return *this;
}

CString& CString::operator+=(char ch)
{
    Append(&ch, 1);
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, const char* b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, char b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(char a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

// ---- comparison ------------------------------------------------------------------------------

int CString::Compare(const char* text) const { return _mbscmp(c_str(), text ? text : ""); }
int CString::CompareNoCase(const char* text) const { return _mbsicmp(c_str(), text ? text : ""); }

// Compares by length, so zero bytes inside the text count here, whereas the forms that take a C
// string stop at the first zero.
bool operator==(const CString& a, const CString& b)
{
    return a.GetLength() == b.GetLength() && std::memcmp(a.c_str(), b.c_str(), static_cast<size_t>(a.GetLength())) == 0;
}
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }

// ---- extraction ------------------------------------------------------------------------------

CString CString::Mid(int first) const { return Mid(first, GetLength() - first); }

CString CString::Mid(int first, int count) const
{
    int length = GetLength();
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first > length) first = length;
    // first already lies within 0 to length, so length - first is not negative, and testing
    // against it avoids the overflow that first + count could give. On "abcdef", Mid(4, 10) cuts
    // count to 2 and returns "ef".
    if (count > length - first) count = length - first;
    return CString(c_str() + first, count);
}

CString CString::Left(int count) const
{
    if (count < 0) count = 0;
    if (count > GetLength()) count = GetLength();
    return CString(c_str(), count);
}

CString CString::Right(int count) const
{
    if (count < 0) count = 0;
    if (count > GetLength()) count = GetLength();
    return CString(c_str() + GetLength() - count, count);
}

// ---- case ------------------------------------------------------------------------------------

void MakeUpperGbk(char* text, int length)
{
    // A trail byte can equal a small letter, as in the pair 0x81 0x61, so the walk steps by whole
    // characters. GbkCharLength may look one byte past the last, which is why the text must end in
    // a zero.
    for (int i = 0; i < length;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') text[i] = static_cast<char>(c - ('a' - 'A'));
        i += GbkCharLength(text + i);
    }
}

void CString::MakeUpper() { MakeUpperGbk(Text(), GetLength()); }

// ---- searching -------------------------------------------------------------------------------

int CString::Find(char ch) const { return Find(ch, 0); }

int CString::Find(char ch, int start) const
{
    int length = GetLength();
    if (start < 0) start = 0;
    // Starts at byte 0 even for a later start, which may fall on a trail byte; a start inside a
    // pair searches from the next whole character.
    for (int i = 0; i < length;) {
        int n = GbkCharLength(Text() + i);
        if (i >= start && n == 1 && Text()[i] == ch) return i;
        i += n;
    }
    return -1;
}

int CString::Find(const char* sub) const { return Find(sub, 0); }

int CString::Find(const char* sub, int start) const
{
    if (!sub) return -1;
    int length = GetLength();
    int subLength = static_cast<int>(std::strlen(sub));
    if (start < 0) start = 0;
    if (start > length) return -1;
    // An empty sub is found at start itself, even when start equals the length.
    if (subLength == 0) return start;
    for (int i = 0; i + subLength <= length;) {
        if (i >= start && std::memcmp(Text() + i, sub, static_cast<size_t>(subLength)) == 0) return i;
        i += GbkCharLength(Text() + i);
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    // Keeps the last match of a forward walk, since going backwards could take a trail byte for a
    // character of its own.
    int found = -1;
    for (int i = 0; i < GetLength();) {
        int n = GbkCharLength(Text() + i);
        if (n == 1 && Text()[i] == ch) found = i;
        i += n;
    }
    return found;
}

// ---- editing ---------------------------------------------------------------------------------

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (int i = 0; i < GetLength();) {
        int n = GbkCharLength(Text() + i);
        if (n == 1 && Text()[i] == oldCh) {
            Text()[i] = newCh;
            ++count;
        }
        i += n;
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (!oldText || !*oldText) return 0;
    if (!newText) newText = "";
    int oldLength = static_cast<int>(std::strlen(oldText));
    int newLength = static_cast<int>(std::strlen(newText));
    CString result;
    int count = 0;
    int length = GetLength();
    for (int i = 0; i < length;) {
        // Replaced text is not searched again: Replace("aa", "b") on "aaa" matches at 0, goes on
        // at 2 where only one byte is left, and gives "ba" with a count of 1.
        if (i + oldLength <= length && std::memcmp(Text() + i, oldText, static_cast<size_t>(oldLength)) == 0) {
            result.Append(newText, newLength);
            i += oldLength;
            ++count;
            continue;
        }
        int n = GbkCharLength(Text() + i);
        result.Append(Text() + i, n);
        i += n;
    }
    // The old text stays whole until this move, so oldText and newText may point into it; with no
    // match the string is left as it was.
    if (count) *this = std::move(result);
    return count;
}

int CString::Remove(char ch)
{
    int length = GetLength();
    int out = 0;
    int count = 0;
    for (int i = 0; i < length;) {
        int n = GbkCharLength(Text() + i);
        if (n == 1 && Text()[i] == ch) {
            ++count;
        } else {
            // out never passes i, so no byte is overwritten before it has been read.
            for (int k = 0; k < n; ++k) Text()[out++] = Text()[i + k];
        }
        i += n;
    }
    if (count) SetLength(out);
    return count;
}

int CString::Delete(int index, int count)
{
    int length = GetLength();
    if (index < 0) index = 0;
    if (count <= 0 || index >= length) return length;
    if (count > length - index) count = length - index;
    // The ranges may overlap, hence memmove. On "abcde", Delete(1, 2) moves the two bytes "de" to
    // position 1 and gives "ade".
    std::memmove(Text() + index, Text() + index + count, static_cast<size_t>(length - index - count));
    SetLength(length - count);
    return GetLength();
}

void CString::TrimLeft()
{
    // No pair check is needed: a lead byte is at least 0x81, so it is no blank and ends the count.
    int i = 0;
    while (i < GetLength() && IsSpaceByte(static_cast<unsigned char>(Text()[i]))) ++i;
    if (i) Delete(0, i);
}

void CString::TrimRight()
{
    // Walk forward so that a trail byte that happens to be a blank is never taken for one.
    int keep = 0;
    for (int i = 0; i < GetLength();) {
        int n = GbkCharLength(Text() + i);
        // keep ends just past the last character that is no blank: for "a b  " it becomes 1, then
        // 3, and the text is cut to 3 bytes.
        if (!(n == 1 && IsSpaceByte(static_cast<unsigned char>(Text()[i])))) keep = i + n;
        i += n;
    }
    if (keep < GetLength()) SetLength(keep);
}

void CString::TrimRight(char target)
{
    char targets[2] = {target, '\0'};
    TrimRight(targets);
}

void CString::TrimRight(const char* targets)
{
    if (!targets || !*targets) return;
    int keep = 0;
    for (int i = 0; i < GetLength();) {
        int n = GbkCharLength(Text() + i);
        // strchr also finds the ending zero of targets, so zero bytes at the end of the counted
        // text are cut too.
        if (!(n == 1 && std::strchr(targets, Text()[i]))) keep = i + n;
        i += n;
    }
    if (keep < GetLength()) SetLength(keep);
}

// ---- formatting ------------------------------------------------------------------------------

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // Both passes must run under one locale, since the measured length depends on it. uselocale
    // acts on this thread only, and the previous locale is put back before the string changes.
    locale_t previous = uselocale(RcClassicLocale());
    va_list probe;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // writing pass.
    va_copy(probe, args);
    int needed = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    if (needed <= 0) {
        uselocale(previous);
        Empty();
        return;
    }
    // Written to a separate string, because an argument may point into this one's text.
    CString result;
    result.Reserve(needed);
    std::vsnprintf(result.Text(), static_cast<size_t>(needed) + 1, format, args);
    result.SetLength(needed);
    uselocale(previous);
    *this = std::move(result);
}

// ---- buffer ----------------------------------------------------------------------------------

char* CString::GetBuffer(int minLength)
{
    // The recorded length stays as it was, so a caller that writes a new text must call
    // ReleaseBuffer afterwards.
    Reserve(minLength);
    return Text();
}

char* CString::GrowBufferSetLength(int length)
{
    if (length < 0) length = 0;
    Reserve(length);
    // Bytes beyond the old text are not set here; the caller must fill them.
    SetLength(length);
    return Text();
}

void CString::ReleaseBuffer(int newLength)
{
    // The search for the zero stops at the capacity, so a buffer filled without one takes its full
    // capacity as the length.
    if (newLength < 0) newLength = static_cast<int>(strnlen(Text(), static_cast<size_t>(Capacity())));
    if (newLength > Capacity()) newLength = Capacity();
    SetLength(newLength);
}
