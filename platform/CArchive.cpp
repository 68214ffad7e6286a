#include "platform/CArchive.h"

#include "platform/Encoding.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

CArchive::CArchive(const char* path, UINT nMode)
    : m_nMode(nMode == load ? load : store), m_strFileName(Utf8ToGbk(path ? path : ""))
{
    CFileException error;
    m_pFile = OpenRegularFileStream(path ? path : "", IsStoring(), &error);
    if (m_pFile == nullptr)
        throw error;
    // The archive's block is the only buffer between the values and the file.
    std::setvbuf(m_pFile, nullptr, _IONBF, 0);
    m_pBlock.reset(new BYTE[kBlockSize]);
    if (IsStoring()) {
        m_pPut = m_pBlock.get();
        m_pPutEnd = m_pPut + kBlockSize;
    } else {
        struct stat info;
        if (fstat(fileno(m_pFile), &info) == 0)
            m_nFileSize = info.st_size;
    }
}

CArchive::CArchive(UINT nMode) : m_nMode(nMode == load ? load : store)
{
    if (IsStoring()) {
        m_pBlock.reset(new BYTE[kBlockSize]);
        m_pPut = m_pBlock.get();
        m_pPutEnd = m_pPut + kBlockSize;
    }
}

CArchive::CArchive(const void* data, size_t size)
    : m_nMode(load), m_memory(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size)
{
    m_pGet = m_memory.data();
    m_pGetEnd = m_pGet + m_memory.size();
}

CArchive::~CArchive()
{
    if (m_pStored != nullptr)
        munmap(m_pStored, m_nStoredRoom);
    if (m_pFile == nullptr)
        return;
    if (IsStoring())
        WriteToFile(m_pBlock.get(), static_cast<size_t>(m_pPut - m_pBlock.get()));
    std::fclose(m_pFile);
}

void CArchive::ThrowFileError(int osError) const
{
    AfxThrowFileException(CFileException::ErrnoToException(osError), m_strFileName, osError);
}

// 0 when the file took all size bytes, else the system's cause.
int CArchive::WriteToFile(const void* data, size_t size)
{
    if (size == 0 || std::fwrite(data, 1, size, m_pFile) == size)
        return 0;
    return errno != 0 ? errno : EIO;
}

// Bytes that leave the block: into the file, or onto the end of the memory buffer.
void CArchive::HandOn(const void* data, size_t size)
{
    if (m_pFile != nullptr) {
        int osError = WriteToFile(data, size);
        if (osError != 0)
            ThrowFileError(osError);
        return;
    }
    if (size == 0)
        return;
    if (size > m_nStoredRoom - m_nStored)
        GrowStored(m_nStored + size);
    std::memcpy(m_pStored + m_nStored, data, size);
    m_nStored += size;
}

// Room for at least needed stored bytes: at least doubled, in a mapping of its own that the
// kernel moves rather than copies.
void CArchive::GrowStored(size_t needed)
{
    const size_t kLeast = 4 * kBlockSize;
    size_t room = m_nStoredRoom < kLeast ? kLeast : m_nStoredRoom;
    while (room < needed) {
        if (room > SIZE_MAX / 2)
            throw std::bad_alloc();
        room *= 2;
    }
    void* grown = m_pStored == nullptr
                      ? mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                      : mremap(m_pStored, m_nStoredRoom, room, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
    m_pStored = static_cast<BYTE*>(grown);
    m_nStoredRoom = room;
}

// The block is emptied before its bytes are handed on, so that a refused write is not tried again
// when the archive is destroyed.
void CArchive::HandOnBlock()
{
    size_t size = static_cast<size_t>(m_pPut - m_pBlock.get());
    m_pPut = m_pBlock.get();
    HandOn(m_pBlock.get(), size);
}

void CArchive::Flush()
{
    if (!IsStoring() || m_pPutEnd == nullptr)
        return;
    HandOnBlock();
    if (m_pFile != nullptr && (std::fflush(m_pFile) != 0 || std::ferror(m_pFile)))
        ThrowFileError(errno);
}

CByteView CArchive::GetStoredBytes()
{
    if (IsStoring() && m_pFile == nullptr && m_pPutEnd != nullptr)
        HandOnBlock();
    return CByteView(m_pStored, m_nStored);
}

// A stored archive is on the disk once Close returns: a caller that then replaces an older file
// by it never keeps a name whose bytes are still in flight.
void CArchive::Close()
{
    if (m_pFile == nullptr)
        return;
    int osError = 0;
    if (IsStoring()) {
        osError = WriteToFile(m_pBlock.get(), static_cast<size_t>(m_pPut - m_pBlock.get()));
        if (osError == 0 && (std::fflush(m_pFile) != 0 || std::ferror(m_pFile)))
            osError = errno != 0 ? errno : EIO;
        else if (osError == 0 && fsync(fileno(m_pFile)) != 0)
            osError = errno;
    } else {
        m_nFileRead -= m_pGetEnd - m_pGet;
    }
    if (std::fclose(m_pFile) != 0 && IsStoring() && osError == 0)
        osError = errno;
    m_pFile = nullptr;
    m_pPut = m_pPutEnd = nullptr;
    m_pGet = m_pGetEnd = nullptr;
    if (osError != 0)
        ThrowFileError(osError);
}

// The checked path of Write: the block is full (or the archive cannot store).
void CArchive::WriteBytes(const void* data, size_t size)
{
    if (!IsStoring())
        AfxThrowArchiveException(CArchiveException::readOnly);
    if (size == 0)
        return;
    if (m_pPutEnd == nullptr)   // a closed file archive
        AfxThrowArchiveException(CArchiveException::genericException);
    if (static_cast<size_t>(m_pPutEnd - m_pPut) < size) {
        HandOnBlock();
        if (size >= kBlockSize) {
            HandOn(data, size);
            return;
        }
    }
    std::memcpy(m_pPut, data, size);
    m_pPut += size;
}

// Up to size bytes of the file into data; fewer only when the file ends early.
size_t CArchive::ReadFromFile(void* data, size_t size)
{
    size_t got = std::fread(data, 1, size, m_pFile);
    m_nFileRead += static_cast<int64_t>(got);
    return got;
}

// The checked path of Read: the bytes ready to load are too few (or the archive cannot load).
void CArchive::ReadBytes(void* data, size_t size)
{
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly);
    if (size == 0)
        return;
    if (static_cast<uint64_t>(GetBytesLeft()) < size)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    BYTE* out = static_cast<BYTE*>(data);
    size_t ready = static_cast<size_t>(m_pGetEnd - m_pGet);
    if (ready >= size) {
        std::memcpy(out, m_pGet, size);
        m_pGet += size;
        return;
    }
    if (m_pFile == nullptr)   // a closed file archive
        AfxThrowArchiveException(CArchiveException::endOfFile);
    if (ready > 0)
        std::memcpy(out, m_pGet, ready);
    m_pGet = m_pGetEnd;
    out += ready;
    size -= ready;
    if (size >= kBlockSize) {
        if (ReadFromFile(out, size) != size)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        return;
    }
    // The next block, no further than the end the file had when it was opened.
    int64_t left = m_nFileSize - m_nFileRead;
    size_t want = left < static_cast<int64_t>(kBlockSize) ? static_cast<size_t>(left) : kBlockSize;
    size_t got = ReadFromFile(m_pBlock.get(), want);
    m_pGet = m_pBlock.get();
    m_pGetEnd = m_pGet + got;
    if (got < size)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    std::memcpy(out, m_pGet, size);
    m_pGet += size;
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
