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

int CompareGbk(const unsigned char* a, const unsigned char* b, bool foldCase)
{
    for (;;) {
        unsigned char ca = *a;
        unsigned char cb = *b;
        if (IsGbkLeadByte(ca) && a[1] != 0) {
            // A two-byte pair: compare both bytes unchanged.
            if (ca != cb) return ca < cb ? -1 : 1;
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

CString::CString() : m_pchData(nullptr) {}

CString::CString(const CString& other) : m_pchData(nullptr) { Assign(other.c_str(), other.GetLength()); }

CString::CString(CString&& other) noexcept : m_pchData(other.m_pchData) { other.m_pchData = nullptr; }

CString::CString(const char* text) : m_pchData(nullptr)
{
    if (text) Assign(text, static_cast<int>(std::strlen(text)));
}

CString::CString(const char* text, int length) : m_pchData(nullptr)
{
    if (text && length > 0) Assign(text, length);
}

CString::CString(char ch, int repeat) : m_pchData(nullptr)
{
    if (repeat > 0) {
        Reserve(repeat);
        std::memset(m_pchData, ch, static_cast<size_t>(repeat));
        SetLength(repeat);
    }
}

CString::~CString()
{
    if (m_pchData) std::free(Header());
}

CString& CString::operator=(const CString& other)
{
    if (this != &other) Assign(other.c_str(), other.GetLength());
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this != &other) {
        if (m_pchData) std::free(Header());
        m_pchData = other.m_pchData;
        other.m_pchData = nullptr;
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
    if (m_pchData) std::free(Header());
    m_pchData = nullptr;
}

void CString::Reserve(int capacity)
{
    if (capacity <= 0) return;
    if (m_pchData && Header()->capacity >= capacity) return;
    int oldLength = GetLength();
    size_t bytes = sizeof(Data) + static_cast<size_t>(capacity) + 1;
    Data* block = static_cast<Data*>(m_pchData ? std::realloc(Header(), bytes) : std::malloc(bytes));
    if (!block) throw std::bad_alloc();
    block->capacity = capacity;
    block->length = oldLength;
    m_pchData = reinterpret_cast<char*>(block + 1);
    m_pchData[oldLength] = '\0';
}

void CString::SetLength(int length)
{
    if (!m_pchData) {
        if (length == 0) return;
        Reserve(length);
    }
    Header()->length = length;
    m_pchData[length] = '\0';
}

void CString::Assign(const char* text, int length)
{
    if (length <= 0) {
        Empty();
        return;
    }
    if (m_pchData && text >= m_pchData && text <= m_pchData + Header()->capacity) {
        CString copy(text, length);
        *this = std::move(copy);
        return;
    }
    if (!m_pchData || Header()->capacity < length) Reserve(length);
    std::memcpy(m_pchData, text, static_cast<size_t>(length));
    Header()->length = length;
    m_pchData[length] = '\0';
}

void CString::Append(const char* text, int length)
{
    if (length <= 0) return;
    int oldLength = GetLength();
    if (m_pchData && text >= m_pchData && text <= m_pchData + Header()->capacity) {
        CString copy(text, length);
        Append(copy.m_pchData, length);
        return;
    }
    int needed = oldLength + length;
    if (!m_pchData || Header()->capacity < needed) {
        int grown = m_pchData ? Header()->capacity * 2 : 0;
        Reserve(grown > needed ? grown : needed);
    }
    std::memcpy(m_pchData + oldLength, text, static_cast<size_t>(length));
    SetLength(needed);
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength()) m_pchData[index] = ch;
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

void CString::MakeUpper()
{
    for (int i = 0; i < GetLength();) {
        unsigned char c = static_cast<unsigned char>(m_pchData[i]);
        if (c >= 'a' && c <= 'z') m_pchData[i] = static_cast<char>(c - ('a' - 'A'));
        i += GbkCharLength(m_pchData + i);
    }
}

// ---- searching -------------------------------------------------------------------------------

int CString::Find(char ch) const { return Find(ch, 0); }

int CString::Find(char ch, int start) const
{
    int length = GetLength();
    if (start < 0) start = 0;
    for (int i = 0; i < length;) {
        int n = GbkCharLength(m_pchData + i);
        if (i >= start && n == 1 && m_pchData[i] == ch) return i;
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
    if (subLength == 0) return start;
    for (int i = 0; i + subLength <= length;) {
        if (i >= start && std::memcmp(m_pchData + i, sub, static_cast<size_t>(subLength)) == 0) return i;
        i += GbkCharLength(m_pchData + i);
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    for (int i = 0; i < GetLength();) {
        int n = GbkCharLength(m_pchData + i);
        if (n == 1 && m_pchData[i] == ch) found = i;
        i += n;
    }
    return found;
}

// ---- editing ---------------------------------------------------------------------------------

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (int i = 0; i < GetLength();) {
        int n = GbkCharLength(m_pchData + i);
        if (n == 1 && m_pchData[i] == oldCh) {
            m_pchData[i] = newCh;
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
        if (i + oldLength <= length && std::memcmp(m_pchData + i, oldText, static_cast<size_t>(oldLength)) == 0) {
            result.Append(newText, newLength);
            i += oldLength;
            ++count;
            continue;
        }
        int n = GbkCharLength(m_pchData + i);
        result.Append(m_pchData + i, n);
        i += n;
    }
    if (count) *this = std::move(result);
    return count;
}

int CString::Remove(char ch)
{
    int length = GetLength();
    int out = 0;
    int count = 0;
    for (int i = 0; i < length;) {
        int n = GbkCharLength(m_pchData + i);
        if (n == 1 && m_pchData[i] == ch) {
            ++count;
        } else {
            for (int k = 0; k < n; ++k) m_pchData[out++] = m_pchData[i + k];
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
    std::memmove(m_pchData + index, m_pchData + index + count, static_cast<size_t>(length - index - count));
    SetLength(length - count);
    return GetLength();
}

void CString::TrimLeft()
{
    int i = 0;
    while (i < GetLength() && IsSpaceByte(static_cast<unsigned char>(m_pchData[i]))) ++i;
    if (i) Delete(0, i);
}

void CString::TrimRight()
{
    // Walk forward so that a trail byte that happens to be a blank is never taken for one.
    int keep = 0;
    for (int i = 0; i < GetLength();) {
        int n = GbkCharLength(m_pchData + i);
        if (!(n == 1 && IsSpaceByte(static_cast<unsigned char>(m_pchData[i])))) keep = i + n;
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
        int n = GbkCharLength(m_pchData + i);
        if (!(n == 1 && std::strchr(targets, m_pchData[i]))) keep = i + n;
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
    locale_t previous = uselocale(RcClassicLocale());
    va_list probe;
    va_copy(probe, args);
    int needed = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    if (needed <= 0) {
        uselocale(previous);
        Empty();
        return;
    }
    CString result;
    result.Reserve(needed);
    std::vsnprintf(result.m_pchData, static_cast<size_t>(needed) + 1, format, args);
    result.SetLength(needed);
    uselocale(previous);
    *this = std::move(result);
}

// ---- buffer ----------------------------------------------------------------------------------

char* CString::GetBuffer(int minLength)
{
    if (minLength < 0) minLength = 0;
    if (minLength == 0 && !m_pchData) Reserve(1);
    Reserve(minLength);
    return m_pchData;
}

char* CString::GrowBufferSetLength(int length)
{
    GetBuffer(length);
    SetLength(length < 0 ? 0 : length);
    return m_pchData;
}

void CString::ReleaseBuffer(int newLength)
{
    if (!m_pchData) return;
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_pchData));
    if (newLength > Header()->capacity) newLength = Header()->capacity;
    SetLength(newLength);
}
