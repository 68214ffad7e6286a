// CArchive: the framework's binary archive, over a file or a memory buffer, made by the host in a
// store or a load mode. Every number is written at a fixed width, little-endian, field by field.
//
// Widths: BYTE and char 1; WORD and short 2; int (BOOL, LONG), UINT (DWORD) and float 4; double 8.
// There is deliberately no operator for long, unsigned long (size_t) or long long: on this platform
// they are 8 bytes wide, and every archived field is 4, so a caller must name a 32-bit type; nor for
// signed char, which would otherwise widen silently to a 4-byte int.
// A read past the end of the data throws CArchiveException(endOfFile).
//
// Stored bytes gather in a block that is handed on to the file or the memory buffer when it is
// full, at Flush, at Close and at GetStoredBytes, so a refused write may only be reported there;
// a file is read a block at a time. The numbers and raw blocks that fit the block are put and
// taken inline; everything else (a full or empty block, the wrong direction, a closed file) goes
// through the checked paths in CArchive.cpp.
#pragma once

#include "platform/CException.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// A view of bytes that are held elsewhere (the stored bytes of a memory archive), compared and
// copied as a vector of them.
class CByteView
{
public:
    CByteView(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    const BYTE* data() const { return m_data; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const BYTE* begin() const { return m_data; }
    const BYTE* end() const { return m_data + m_size; }
    BYTE operator[](size_t index) const { return m_data[index]; }
    operator std::vector<BYTE>() const { return std::vector<BYTE>(begin(), end()); }
    friend bool operator==(const CByteView& a, const std::vector<BYTE>& b)
    {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
    }
    friend bool operator==(const std::vector<BYTE>& a, const CByteView& b) { return b == a; }
    friend bool operator!=(const CByteView& a, const std::vector<BYTE>& b) { return !(a == b); }
    friend bool operator!=(const std::vector<BYTE>& a, const CByteView& b) { return !(b == a); }

private:
    const BYTE* m_data;
    size_t m_size;
};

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
    // Writes what a storing file archive still holds and closes the file (errors are not reported
    // here: call Close to see them).
    ~CArchive();

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_nMode == store; }
    BOOL IsLoading() const { return m_nMode == load; }
    // Writes buffered bytes to the file; throws CFileException when the file refuses them.
    void Flush();
    // Writes the buffered bytes, flushes a stored file to the disk (fsync) and closes it; throws
    // CFileException with the system's cause when a byte did not reach it. The archive must not be
    // used afterwards.
    void Close();
    // The bytes a memory archive has stored so far (the buffered ones are handed on first); valid
    // until the next write.
    CByteView GetStoredBytes();
    // Bytes left to read when loading, or -1 when that is unknown (a storing archive).
    int64_t GetBytesLeft() const
    {
        if (IsStoring())
            return -1;
        return m_nFileSize - m_nFileRead + (m_pGetEnd - m_pGet);
    }

    // Raw blocks. Read delivers exactly nMax bytes or throws endOfFile; it returns nMax.
    void Write(const void* lpBuf, UINT nMax)
    {
        if (nMax != 0 && static_cast<size_t>(m_pPutEnd - m_pPut) >= nMax) {
            std::memcpy(m_pPut, lpBuf, nMax);
            m_pPut += nMax;
        } else {
            WriteBytes(lpBuf, nMax);
        }
    }
    UINT Read(void* lpBuf, UINT nMax)
    {
        if (nMax != 0 && static_cast<size_t>(m_pGetEnd - m_pGet) >= nMax) {
            std::memcpy(lpBuf, m_pGet, nMax);
            m_pGet += nMax;
        } else {
            ReadBytes(lpBuf, nMax);
        }
        return nMax;
    }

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

    CArchive& operator<<(BYTE by) { PutLittleEndian<1>(by); return *this; }
    CArchive& operator<<(char ch) { return *this << static_cast<BYTE>(ch); }
    CArchive& operator<<(WORD w) { PutLittleEndian<2>(w); return *this; }
    CArchive& operator<<(short n) { return *this << static_cast<WORD>(n); }
    CArchive& operator<<(int n) { return *this << static_cast<UINT>(n); }
    CArchive& operator<<(UINT u) { PutLittleEndian<4>(u); return *this; }
    CArchive& operator<<(float f) { PutLittleEndian<4>(BitCopy<uint32_t>(f)); return *this; }
    CArchive& operator<<(double d) { PutLittleEndian<8>(BitCopy<uint64_t>(d)); return *this; }
    CArchive& operator<<(signed char) = delete;
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;
    CArchive& operator<<(long long) = delete;
    CArchive& operator<<(unsigned long long) = delete;

    CArchive& operator>>(BYTE& by) { by = static_cast<BYTE>(GetLittleEndian<1>()); return *this; }
    CArchive& operator>>(char& ch) { ch = static_cast<char>(GetLittleEndian<1>()); return *this; }
    CArchive& operator>>(WORD& w) { w = static_cast<WORD>(GetLittleEndian<2>()); return *this; }
    CArchive& operator>>(short& n) { n = static_cast<short>(GetLittleEndian<2>()); return *this; }
    CArchive& operator>>(int& n) { n = static_cast<int>(static_cast<uint32_t>(GetLittleEndian<4>())); return *this; }
    CArchive& operator>>(UINT& u) { u = static_cast<UINT>(GetLittleEndian<4>()); return *this; }
    CArchive& operator>>(float& f) { f = BitCopy<float>(static_cast<uint32_t>(GetLittleEndian<4>())); return *this; }
    CArchive& operator>>(double& d) { d = BitCopy<double>(GetLittleEndian<8>()); return *this; }
    CArchive& operator>>(signed char&) = delete;
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;
    CArchive& operator>>(long long&) = delete;
    CArchive& operator>>(unsigned long long&) = delete;

private:
    // The size of the block that gathers stored bytes and holds what was read from a file.
    static const size_t kBlockSize = 64 * 1024;

    // The bytes of from taken as a To of the same width (a number's bits, or bits as a number).
    template <class To, class From>
    static To BitCopy(From from)
    {
        static_assert(sizeof(To) == sizeof(From), "same width");
        To to;
        std::memcpy(&to, &from, sizeof to);
        return to;
    }
    // The low Width bytes of value, lowest first. A little-endian machine holds them in that order
    // already, and one copy becomes one store.
    template <int Width>
    static void StoreLittleEndian(BYTE* out, uint64_t value)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        std::memcpy(out, &value, Width);
#else
        for (int i = 0; i < Width; ++i)
            out[i] = static_cast<BYTE>(value >> (8 * i));
#endif
    }
    template <int Width>
    static uint64_t LoadLittleEndian(const BYTE* in)
    {
        uint64_t value = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        std::memcpy(&value, in, Width);
#else
        for (int i = 0; i < Width; ++i)
            value |= static_cast<uint64_t>(in[i]) << (8 * i);
#endif
        return value;
    }
    template <int Width>
    void PutLittleEndian(uint64_t value)
    {
        if (m_pPutEnd - m_pPut < Width) {
            WriteLittleEndian(value, Width);
            return;
        }
        StoreLittleEndian<Width>(m_pPut, value);
        m_pPut += Width;
    }
    template <int Width>
    uint64_t GetLittleEndian()
    {
        if (m_pGetEnd - m_pGet < Width)
            return ReadLittleEndian(Width);
        uint64_t value = LoadLittleEndian<Width>(m_pGet);
        m_pGet += Width;
        return value;
    }

    [[noreturn]] void ThrowFileError(int osError) const;
    void WriteBytes(const void* data, size_t size);
    void ReadBytes(void* data, size_t size);
    uint64_t ReadLittleEndian(int width);
    void WriteLittleEndian(uint64_t value, int width);
    int WriteToFile(const void* data, size_t size);
    void HandOn(const void* data, size_t size);
    void HandOnBlock();
    void GrowStored(size_t needed);
    size_t ReadFromFile(void* data, size_t size);

    UINT m_nMode;
    std::FILE* m_pFile = nullptr;
    CString m_strFileName;       // GBK, for the errors
    int64_t m_nFileSize = 0;     // when loading from a file
    int64_t m_nFileRead = 0;     // bytes taken from the file so far, the block's included
    std::vector<BYTE> m_memory;  // the bytes a memory archive loads
    // The bytes a memory archive has stored, in pages of their own that grow in place (a large
    // archive is neither copied nor touched again as it grows).
    BYTE* m_pStored = nullptr;
    size_t m_nStored = 0;
    size_t m_nStoredRoom = 0;
    std::unique_ptr<BYTE[]> m_pBlock;   // the block of a storing archive or of a file being loaded
    // Room left in the block for stored bytes; empty when not storing or closed.
    BYTE* m_pPut = nullptr;
    BYTE* m_pPutEnd = nullptr;
    // Bytes ready to load: the rest of the memory buffer, or of the block read from the file.
    const BYTE* m_pGet = nullptr;
    const BYTE* m_pGetEnd = nullptr;
};

// The text form: the length prefix, then the GBK bytes without a terminator.
// Loading throws endOfFile when the length runs past the data, before anything is allocated.
CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator>>(CArchive& ar, CString& text);
