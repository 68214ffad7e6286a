// CArchive: the framework's binary archive, over a file or a memory buffer, made by the host in a
// store or a load mode. Every number is written at a fixed width, little-endian, field by field.
//
// Widths: BYTE and char 1; WORD and short 2; int (BOOL, LONG), UINT (DWORD) and float 4; double 8.
// There is deliberately no operator for long, unsigned long (size_t) or long long: on this platform
// they are 8 bytes wide, and every archived field is 4, so a caller must name a 32-bit type; nor for
// signed char, which would otherwise widen silently to a 4-byte int.
// A read past the end of the data throws CArchiveException(endOfFile).
#pragma once

#include "platform/CException.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class CArchive
{
public:
    enum Mode { store = 0, load = 1 };

    // Over the file at path (a Linux path, UTF-8), created or truncated when storing; only a
    // regular file is opened (platform/RegularFile.h). Throws CFileException, with the system's
    // cause or the kind of file that stands there, when the file cannot be opened.
    CArchive(const char* path, UINT nMode);
    // Over an empty memory buffer: a storing archive collects its bytes there (GetStoredBytes);
    // a loading one has nothing to read.
    explicit CArchive(UINT nMode);
    // Loading from a copy of size bytes at data.
    CArchive(const void* data, size_t size);
    // Flushes a storing archive (errors are not reported here: call Close to see them).
    ~CArchive();

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_nMode == store; }
    BOOL IsLoading() const { return m_nMode == load; }
    // Writes buffered bytes to the file; throws CFileException when the file refuses them.
    void Flush();
    // Flushes a stored file to the disk (fsync) and closes it; throws CFileException with the
    // system's cause when a byte did not reach it. The archive must not be used afterwards.
    void Close();
    // The bytes a memory archive has stored so far.
    const std::vector<BYTE>& GetStoredBytes() const { return m_memory; }
    // Bytes left to read when loading, or -1 when that is unknown (a storing archive).
    int64_t GetBytesLeft() const;

    // Raw blocks. Read delivers exactly nMax bytes or throws endOfFile; it returns nMax.
    void Write(const void* lpBuf, UINT nMax);
    UINT Read(void* lpBuf, UINT nMax);

    // The framework's count form: 2 bytes below 0xFFFF, else 0xFFFF and 4 bytes.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();
    // A 4-byte element count from a possibly damaged archive: throws CArchiveException(badIndex)
    // when it is negative or when count elements of minBytesPerElement cannot fit in the bytes left.
    int ReadArrayCount(int minBytesPerElement);

    // The length prefix of the text form: 1 byte below 255, else 0xFF and 2 bytes below 0xFFFE,
    // else 0xFF, 0xFFFF and 4 bytes.
    void WriteStringLength(UINT length);
    UINT ReadStringLength();

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(char ch) { return *this << static_cast<BYTE>(ch); }
    CArchive& operator<<(WORD w);
    CArchive& operator<<(short n) { return *this << static_cast<WORD>(n); }
    CArchive& operator<<(int n) { return *this << static_cast<UINT>(n); }
    CArchive& operator<<(UINT u);
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(signed char) = delete;
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;
    CArchive& operator<<(long long) = delete;
    CArchive& operator<<(unsigned long long) = delete;

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(char& ch);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(short& n);
    CArchive& operator>>(int& n);
    CArchive& operator>>(UINT& u);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    CArchive& operator>>(signed char&) = delete;
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;
    CArchive& operator>>(long long&) = delete;
    CArchive& operator>>(unsigned long long&) = delete;

private:
    [[noreturn]] void ThrowFileError(int osError) const;
    void WriteBytes(const void* data, size_t size);
    void ReadBytes(void* data, size_t size);
    uint64_t ReadLittleEndian(int width);
    void WriteLittleEndian(uint64_t value, int width);

    UINT m_nMode;
    bool m_bFile = false;
    std::FILE* m_pFile = nullptr;
    CString m_strFileName;       // GBK, for the errors
    int64_t m_nFileSize = 0;     // when loading from a file
    int64_t m_nFilePos = 0;
    std::vector<BYTE> m_memory;  // the memory buffer: stored bytes, or the bytes to load
    size_t m_nMemoryPos = 0;
};

// The text form: the length prefix, then the GBK bytes without a terminator.
// Loading throws endOfFile when the length runs past the data, before anything is allocated.
CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator>>(CArchive& ar, CString& text);
