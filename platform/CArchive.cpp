#include "platform/CArchive.h"

#include "platform/Encoding.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

CArchive::CArchive(const char* path, UINT nMode)
    : m_nMode(nMode == load ? load : store), m_bFile(true), m_strFileName(Utf8ToGbk(path ? path : ""))
{
    CFileException error;
    m_pFile = OpenRegularFileStream(path ? path : "", IsStoring(), &error);
    if (m_pFile == nullptr)
        throw error;
    if (IsLoading()) {
        struct stat info;
        if (fstat(fileno(m_pFile), &info) == 0)
            m_nFileSize = info.st_size;
    }
}

CArchive::CArchive(UINT nMode) : m_nMode(nMode == load ? load : store) {}

CArchive::CArchive(const void* data, size_t size)
    : m_nMode(load), m_memory(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size)
{
}

CArchive::~CArchive()
{
    if (m_pFile != nullptr)
        std::fclose(m_pFile);
}

void CArchive::ThrowFileError(int osError) const
{
    AfxThrowFileException(CFileException::ErrnoToException(osError), m_strFileName, osError);
}

void CArchive::Flush()
{
    if (m_pFile != nullptr && IsStoring() && (std::fflush(m_pFile) != 0 || std::ferror(m_pFile)))
        ThrowFileError(errno);
}

// A stored archive is on the disk once Close returns: a caller that then replaces an older file
// by it never keeps a name whose bytes are still in flight.
void CArchive::Close()
{
    if (m_pFile == nullptr)
        return;
    int osError = 0;
    if (IsStoring()) {
        if (std::fflush(m_pFile) != 0 || std::ferror(m_pFile))
            osError = errno != 0 ? errno : EIO;
        else if (fsync(fileno(m_pFile)) != 0)
            osError = errno;
    }
    if (std::fclose(m_pFile) != 0 && IsStoring() && osError == 0)
        osError = errno;
    m_pFile = nullptr;
    if (osError != 0)
        ThrowFileError(osError);
}

int64_t CArchive::GetBytesLeft() const
{
    if (IsStoring())
        return -1;
    if (m_bFile)
        return m_nFileSize - m_nFilePos;
    return static_cast<int64_t>(m_memory.size() - m_nMemoryPos);
}

void CArchive::WriteBytes(const void* data, size_t size)
{
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly);
    if (size == 0)
        return;
    if (m_pFile != nullptr) {
        if (std::fwrite(data, 1, size, m_pFile) != size)
            ThrowFileError(errno);
        return;
    }
    if (m_bFile)   // a closed file archive
        AfxThrowArchiveException(CArchiveException::genericException);
    const BYTE* bytes = static_cast<const BYTE*>(data);
    m_memory.insert(m_memory.end(), bytes, bytes + size);
}

void CArchive::ReadBytes(void* data, size_t size)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly);
    if (size == 0)
        return;
    if (static_cast<uint64_t>(GetBytesLeft()) < size)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    if (m_pFile != nullptr) {
        if (std::fread(data, 1, size, m_pFile) != size)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        m_nFilePos += static_cast<int64_t>(size);
        return;
    }
    if (m_bFile)   // a closed file archive
        AfxThrowArchiveException(CArchiveException::endOfFile);
    std::memcpy(data, m_memory.data() + m_nMemoryPos, size);
    m_nMemoryPos += size;
}

void CArchive::WriteLittleEndian(uint64_t value, int width)
{
    BYTE bytes[8];
    for (int i = 0; i < width; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    WriteBytes(bytes, static_cast<size_t>(width));
}

uint64_t CArchive::ReadLittleEndian(int width)
{
    BYTE bytes[8];
    ReadBytes(bytes, static_cast<size_t>(width));
    uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

void CArchive::Write(const void* lpBuf, UINT nMax) { WriteBytes(lpBuf, nMax); }

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    ReadBytes(lpBuf, nMax);
    return nMax;
}

CArchive& CArchive::operator<<(BYTE by) { WriteLittleEndian(by, 1); return *this; }
CArchive& CArchive::operator<<(WORD w) { WriteLittleEndian(w, 2); return *this; }
CArchive& CArchive::operator<<(UINT u) { WriteLittleEndian(u, 4); return *this; }

CArchive& CArchive::operator<<(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    WriteLittleEndian(bits, 4);
    return *this;
}

CArchive& CArchive::operator<<(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    WriteLittleEndian(bits, 8);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& by) { by = static_cast<BYTE>(ReadLittleEndian(1)); return *this; }
CArchive& CArchive::operator>>(char& ch) { ch = static_cast<char>(ReadLittleEndian(1)); return *this; }
CArchive& CArchive::operator>>(WORD& w) { w = static_cast<WORD>(ReadLittleEndian(2)); return *this; }
CArchive& CArchive::operator>>(short& n) { n = static_cast<short>(ReadLittleEndian(2)); return *this; }
CArchive& CArchive::operator>>(int& n) { n = static_cast<int>(static_cast<uint32_t>(ReadLittleEndian(4))); return *this; }
CArchive& CArchive::operator>>(UINT& u) { u = static_cast<UINT>(ReadLittleEndian(4)); return *this; }

CArchive& CArchive::operator>>(float& f)
{
    uint32_t bits = static_cast<uint32_t>(ReadLittleEndian(4));
    std::memcpy(&f, &bits, sizeof bits);
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    uint64_t bits = ReadLittleEndian(8);
    std::memcpy(&d, &bits, sizeof bits);
    return *this;
}

void CArchive::WriteCount(DWORD dwCount)
{
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << static_cast<WORD>(0xFFFF);
        *this << static_cast<UINT>(dwCount);
    }
}

DWORD CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    UINT u;
    *this >> u;
    return u;
}

int CArchive::ReadArrayCount(int minBytesPerElement)
{
    int count;
    *this >> count;
    if (count < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    int64_t left = GetBytesLeft();
    if (left >= 0 && minBytesPerElement > 0 && static_cast<int64_t>(count) * minBytesPerElement > left)
        AfxThrowArchiveException(CArchiveException::badIndex);
    return count;
}

void CArchive::WriteStringLength(UINT length)
{
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
        return;
    }
    *this << static_cast<BYTE>(0xFF);
    if (length < 0xFFFE) {
        *this << static_cast<WORD>(length);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    *this << length;
}

// A 16-bit 0xFFFE is never written; older archives that hold one mean that many bytes.
UINT CArchive::ReadStringLength()
{
    BYTE by;
    *this >> by;
    if (by < 0xFF)
        return by;
    WORD w;
    *this >> w;
    if (w < 0xFFFF)
        return w;
    UINT u;
    *this >> u;
    return u;
}

CArchive& operator<<(CArchive& ar, const CString& text)
{
    ar.WriteStringLength(static_cast<UINT>(text.GetLength()));
    ar.Write(text.c_str(), static_cast<UINT>(text.GetLength()));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& text)
{
    UINT length = ar.ReadStringLength();
    int64_t left = ar.GetBytesLeft();
    if (length > static_cast<UINT>(INT_MAX - 1) || (left >= 0 && static_cast<int64_t>(length) > left))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    CString loaded;
    if (length > 0) {
        char* buffer = loaded.GetBufferSetLength(static_cast<int>(length));
        ar.Read(buffer, length);
        loaded.ReleaseBuffer(static_cast<int>(length));
    }
    text = std::move(loaded);
    return ar;
}
