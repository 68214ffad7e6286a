// CString: the framework's byte string, holding GBK (code page 936) text.
// Lengths and positions count bytes; searching, trimming and case folding step over two-byte pairs.
#pragma once

#include "platform/Types.h"

#include <cstdarg>

// A GBK lead byte opens a two-byte pair; its trail byte may be any byte from 0x40 up, ASCII letters
// and the backslash included, so byte-wise scans must skip it.
inline bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Byte length of the character that starts at p (1 or 2; 1 for a lead byte before the terminator).
inline int GbkCharLength(const char* p)
{
    return (IsGbkLeadByte(static_cast<unsigned char>(p[0])) && p[1] != '\0') ? 2 : 1;
}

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
    int GetLength() const { return m_pchData ? Header()->length : 0; }
    bool IsEmpty() const { return GetLength() == 0; }
    void Empty();
    char GetAt(int index) const { return m_pchData[index]; }
    char operator[](int index) const { return m_pchData[index]; }
    void SetAt(int index, char ch);
    operator const char*() const { return m_pchData ? m_pchData : ""; }
    const char* c_str() const { return m_pchData ? m_pchData : ""; }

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
        if (!m_pchData || length < 0 || length > Header()->capacity) return GrowBufferSetLength(length);
        Header()->length = length;
        m_pchData[length] = '\0';
        return m_pchData;
    }
    void ReleaseBuffer(int newLength = -1);

private:
    struct Data
    {
        int length;
        int capacity;
    };
    Data* Header() const { return reinterpret_cast<Data*>(m_pchData) - 1; }
    void Assign(const char* text, int length);
    void Reserve(int capacity);
    void SetLength(int length);
    void Append(const char* text, int length);
    char* GrowBufferSetLength(int length);

    // One owning pointer (null for the empty text), so that a CString may be moved as raw bytes.
    char* m_pchData;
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
