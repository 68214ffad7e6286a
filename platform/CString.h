// CString: the framework's byte string, holding GBK (code page 936) text.
// Lengths and positions count bytes; searching, trimming and case folding step over two-byte pairs.
#pragma once

#include "platform/Types.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

// A GBK lead byte opens a two-byte pair; its trail byte may be any byte from 0x40 up, ASCII letters
// and the backslash included, so byte-wise scans must skip it.
inline bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Byte length of the character that starts at p (1 or 2; 1 for a lead byte before the terminator).
inline int GbkCharLength(const char* p)
{
    return (IsGbkLeadByte(static_cast<unsigned char>(p[0])) && p[1] != '\0') ? 2 : 1;
}

// Folds the ASCII letters of the length bytes at text to upper case, never touching the bytes of a
// two-byte pair. Precondition: text[length] is the zero that ends the text.
void MakeUpperGbk(char* text, int length);

// The C runtime's multi-byte comparisons: exact by unsigned byte, and ignoring the case of ASCII
// letters only (a two-byte pair is compared whole and never folded).
int _mbscmp(const unsigned char* a, const unsigned char* b);
int _mbsicmp(const unsigned char* a, const unsigned char* b);
int _mbscmp(const char* a, const char* b);
int _mbsicmp(const char* a, const char* b);

class CString
{
public:
    CString();
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString(const char* text);
    CString(const char* text, int length);
    explicit CString(char ch, int repeat = 1);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* text);

    // Size and access
    int GetLength() const { return IsOnHeap() ? Header()->length : kInline - Mark(); }
    bool IsEmpty() const { return GetLength() == 0; }
    void Empty();
    char GetAt(int index) const { return Text()[index]; }
    char operator[](int index) const { return Text()[index]; }
    void SetAt(int index, char ch);
    operator const char*() const { return Text(); }
    const char* c_str() const { return Text(); }

    // Concatenation
    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    // Comparison: Compare is exact by unsigned byte, CompareNoCase folds ASCII letters only.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    // Extraction by byte position; out-of-range arguments are clamped as the framework does.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    // Case (ASCII letters only; the bytes of two-byte pairs are never touched)
    void MakeUpper();

    // Editing
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Delete(int index, int count = 1);
    void TrimLeft();
    void TrimRight();
    void TrimRight(char target);
    void TrimRight(const char* targets);
    void Trim() { TrimRight(); TrimLeft(); }

    // Searching: positions of whole characters only, never inside a two-byte pair; -1 when absent.
    int Find(char ch) const;
    int Find(char ch, int start) const;
    int Find(const char* sub) const;
    int Find(const char* sub, int start) const;
    int ReverseFind(char ch) const;

    // printf-style formatting, independent of the process locale (the decimal point is always '.').
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);

    // Direct buffer access: GetBuffer returns at least minLength + 1 writable bytes;
    // ReleaseBuffer(-1) takes the length up to the first zero byte.
    char* GetBuffer(int minLength);
    // A length that fits keeps the buffer: readers refill the same strings row after row.
    char* GetBufferSetLength(int length)
    {
        if (length < 0 || length > Capacity()) return GrowBufferSetLength(length);
        SetLength(length);
        return Text();
    }
    void ReleaseBuffer(int newLength = -1);

private:
    // A text of up to kInline bytes is held in the string itself: m_bytes[kInline] holds kInline
    // minus its length, so that a text of kInline bytes ends in that zero. A longer text is held in
    // a block on the heap (a Data header, then the bytes and their zero), whose address the first
    // bytes hold and kOnHeap the last. Neither form points into the string itself, so a CString
    // may be moved as raw bytes.
    enum : int { kInline = 15 };
    enum : unsigned char { kOnHeap = 0xFF };
    struct Data
    {
        int length;
        int capacity;
    };
    unsigned char Mark() const { return static_cast<unsigned char>(m_bytes[kInline]); }
    bool IsOnHeap() const { return Mark() == kOnHeap; }
    char* HeapText() const
    {
        char* text;
        std::memcpy(&text, m_bytes, sizeof text);
        return text;
    }
    const char* Text() const { return IsOnHeap() ? HeapText() : m_bytes; }
    char* Text() { return IsOnHeap() ? HeapText() : m_bytes; }
    Data* Header() const { return reinterpret_cast<Data*>(HeapText()) - 1; }
    int Capacity() const { return IsOnHeap() ? Header()->capacity : static_cast<int>(kInline); }
    void SetInlineEmpty()
    {
        m_bytes[0] = '\0';
        m_bytes[kInline] = static_cast<char>(kInline);
    }
    void FreeHeap()
    {
        if (IsOnHeap()) std::free(Header());
    }
    void Assign(const char* text, int length);
    // Room for capacity bytes and their zero, keeping the text.
    void Reserve(int capacity);
    // Precondition: length <= Capacity().
    void SetLength(int length)
    {
        if (IsOnHeap()) {
            Header()->length = length;
            HeapText()[length] = '\0';
        } else {
            m_bytes[length] = '\0';
            m_bytes[kInline] = static_cast<char>(kInline - length);
        }
    }
    bool Overlaps(const char* text) const
    {
        const char* own = Text();
        return text >= own && text <= own + Capacity();
    }
    void Append(const char* text, int length);
    char* GrowBufferSetLength(int length);

    char m_bytes[kInline + 1];
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, const char* b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, const char* b);
