// The archive gathers stored bytes in a block and reads a file a block at a time: the bytes stay
// those of each value written in turn wherever the block boundaries fall, a file archive hands every
// byte on at Flush, Close and destruction, a refused write is reported with its cause by Close at the
// latest, a closed archive takes and gives nothing more, and a cut file ends a load at the same value
// as the same bytes in memory.
#include "platform/CArchive.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

typedef std::vector<BYTE> Bytes;

const int kValues = 24000;   // some 600 KB: many blocks, values across their boundaries
const int kLargeBlockAt = 5009;
static_assert(kLargeBlockAt % 6 == 5, "the large block takes the place of a 4-byte value");

void Put(Bytes& image, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        image.push_back(static_cast<BYTE>(value >> (8 * i)));
}

uint64_t DoubleBits(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// The i-th text: 0 to 299 bytes, so that both length prefixes occur.
CString TextOf(int i)
{
    std::string body(static_cast<size_t>(i % 300), static_cast<char>('a' + i % 26));
    return CString(body.c_str(), static_cast<int>(body.size()));
}

// A raw block larger than the archive's own, written whole.
Bytes LargeBlock()
{
    Bytes block(200000);
    for (size_t k = 0; k < block.size(); ++k)
        block[k] = static_cast<BYTE>(k * 31);
    return block;
}

// Writes value i of the sequence to ar and its image, as the archive forms define it, to image.
void WriteValue(CArchive& ar, Bytes& image, int i)
{
    switch (i % 6) {
    case 0: ar << static_cast<BYTE>(i); Put(image, static_cast<BYTE>(i), 1); break;
    case 1: ar << static_cast<WORD>(i * 7); Put(image, static_cast<WORD>(i * 7), 2); break;
    case 2: ar << static_cast<UINT>(i * 2654435761u); Put(image, static_cast<UINT>(i * 2654435761u), 4); break;
    case 3: ar << i * 0.1; Put(image, DoubleBits(i * 0.1), 8); break;
    case 4: {
        CString text = TextOf(i);
        ar << text;
        if (text.GetLength() < 0xFF) {
            Put(image, static_cast<UINT>(text.GetLength()), 1);
        } else {
            Put(image, 0xFF, 1);
            Put(image, static_cast<UINT>(text.GetLength()), 2);
        }
        image.insert(image.end(), text.c_str(), text.c_str() + text.GetLength());
        break;
    }
    default:
        if (i == kLargeBlockAt) {
            Bytes block = LargeBlock();
            ar.Write(block.data(), static_cast<UINT>(block.size()));
            image.insert(image.end(), block.begin(), block.end());
        } else {
            ar << -i;
            Put(image, static_cast<UINT>(-i), 4);
        }
    }
}

// Where each value's bytes end in the image of the sequence.
std::vector<size_t> ValueEnds()
{
    std::vector<size_t> ends;
    Bytes image;
    CArchive ar(CArchive::store);
    for (int i = 0; i < kValues; ++i) {
        WriteValue(ar, image, i);
        ends.push_back(image.size());
    }
    return ends;
}

// Reads the sequence back from an archive of size bytes; the number of values read and found right
// before the first wrong one, the end of the data or a wrong count of bytes left.
int ReadValues(CArchive& in, size_t size, const std::vector<size_t>& ends)
{
    const Bytes block = LargeBlock();
    for (int i = 0; i < kValues; ++i) {
        try {
            switch (i % 6) {
            case 0: { BYTE v; in >> v; if (v != static_cast<BYTE>(i)) return i; break; }
            case 1: { WORD v; in >> v; if (v != static_cast<WORD>(i * 7)) return i; break; }
            case 2: { UINT v; in >> v; if (v != static_cast<UINT>(i * 2654435761u)) return i; break; }
            case 3: { double v; in >> v; if (v != i * 0.1) return i; break; }
            case 4: { CString v; in >> v; if (v != TextOf(i)) return i; break; }
            default:
                if (i == kLargeBlockAt) {
                    Bytes read(block.size());
                    in.Read(read.data(), static_cast<UINT>(read.size()));
                    if (read != block) return i;
                } else {
                    int v;
                    in >> v;
                    if (v != -i) return i;
                }
            }
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
            return i;
        }
        if (in.GetBytesLeft() != static_cast<int64_t>(size - ends[static_cast<size_t>(i)]))
            return i;
    }
    return kValues;
}

Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const Bytes& bytes, size_t count)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(count));
}

} // namespace

TEST(ArchiveBufferedBytes, StoredBytesAreEachValueInTurnInMemoryAndInAFile)
{
    TempFolder folder;
    const std::string path = folder.Path() + "a.bin";
    Bytes image, memoryPart;
    CArchive memory(CArchive::store);
    {
        CArchive file(path.c_str(), CArchive::store);
        for (int i = 0; i < kValues; ++i) {
            Bytes ignored;
            WriteValue(file, image, i);
            WriteValue(memory, ignored, i);
            if (i == kValues / 3)
                memoryPart = memory.GetStoredBytes();   // more is written after a look at the bytes
        }
        file.Close();
    }
    ASSERT_GT(image.size(), 8u * 64 * 1024);
    EXPECT_EQ(Bytes(image.begin(), image.begin() + static_cast<long>(memoryPart.size())), memoryPart);
    EXPECT_EQ(memory.GetStoredBytes(), image);
    EXPECT_EQ(FileBytes(path), image);
}

TEST(ArchiveBufferedBytes, LoadingReadsEveryValueAndCountsTheBytesLeftAndACutEndsAtTheSameValue)
{
    TempFolder folder;
    Bytes image;
    CArchive out(CArchive::store);
    for (int i = 0; i < kValues; ++i)
        WriteValue(out, image, i);
    const std::vector<size_t> ends = ValueEnds();
    const size_t block = 64 * 1024;
    const size_t cuts[] = {image.size(), image.size() - 1, block - 1, block + 1, 3 * block + 3, 5 * block};
    for (size_t cut : cuts) {
        const std::string path = folder.Path() + "cut" + std::to_string(cut);
        WriteFileBytes(path, image, cut);
        CArchive file(path.c_str(), CArchive::load);
        CArchive memory(image.data(), cut);
        int fromMemory = ReadValues(memory, cut, ends);
        EXPECT_EQ(ReadValues(file, cut, ends), fromMemory) << cut;
        if (cut == image.size()) {
            EXPECT_EQ(fromMemory, kValues);
            BYTE more;
            EXPECT_THROW(file >> more, CArchiveException);
        } else {
            EXPECT_LT(fromMemory, kValues) << cut;
        }
    }
}

TEST(ArchiveBufferedBytes, AFileHasEveryByteAfterFlushAndDestructionAndAClosedArchiveTakesNoMore)
{
    TempFolder folder;
    const std::string path = folder.Path() + "a.bin";
    {
        CArchive ar(path.c_str(), CArchive::store);
        ar << 1 << 2.0;
        ar.Flush();
        EXPECT_EQ(FileBytes(path).size(), 12u) << "Flush";
        ar << static_cast<WORD>(3);
    }
    EXPECT_EQ(FileBytes(path).size(), 14u) << "destroyed without Close";

    CArchive ar(path.c_str(), CArchive::store);
    ar << 1;
    ar.Close();
    auto cause = [](const std::function<void()>& use) {
        try {
            use();
        } catch (const CArchiveException& e) {
            return e.m_cause;
        }
        return static_cast<int>(CArchiveException::none);
    };
    EXPECT_EQ(cause([&] { ar << 2; }), CArchiveException::genericException);
    EXPECT_EQ(cause([&] { ar << CString("x"); }), CArchiveException::genericException);
    EXPECT_EQ(FileBytes(path).size(), 4u);

    CArchive in(path.c_str(), CArchive::load);
    BYTE first;
    in >> first;
    in.Close();
    EXPECT_EQ(in.GetBytesLeft(), 3);
    EXPECT_EQ(cause([&] { in >> first; }), CArchiveException::endOfFile);
}

namespace {

enum Outcome { kNoError, kRefusedAtAWrite, kRefusedAtClose, kOtherError };

// Writes bytes bytes, in 4-byte values or as one raw block, to a file that may not grow past 1000
// bytes, in a child process ("file too large"; SIGXFSZ ignored); where the refusal came.
int WriteUnderALimit(const std::string& path, int bytes, bool oneBlock)
{
    pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit rl;
        getrlimit(RLIMIT_FSIZE, &rl);
        rl.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &rl);
        Outcome outcome = kNoError;
        CArchive ar(path.c_str(), CArchive::store);
        try {
            if (oneBlock) {
                std::vector<BYTE> block(static_cast<size_t>(bytes));
                ar.Write(block.data(), static_cast<UINT>(block.size()));
            } else {
                for (int i = 0; i < bytes / 4; ++i)
                    ar << i;
            }
        } catch (const CFileException& e) {
            outcome = e.m_lOsError == EFBIG ? kRefusedAtAWrite : kOtherError;
        }
        try {
            ar.Close();
        } catch (const CFileException& e) {
            if (outcome == kNoError)
                outcome = e.m_lOsError == EFBIG ? kRefusedAtClose : kOtherError;
        }
        _exit(outcome);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(ArchiveBufferedBytes, ARefusedWriteIsReportedWithItsCauseAtTheLatestAtClose)
{
    TempFolder folder;
    struct Case { const char* what; int bytes; bool oneBlock; int outcome; };
    const Case cases[] = {
        {"within the limit", 1000, false, kNoError},
        {"past the limit, all of it still in the block", 2000, false, kRefusedAtClose},
        {"past the limit by many blocks", 400000, false, kRefusedAtAWrite},
        {"one raw block larger than the archive's", 300000, true, kRefusedAtAWrite},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Path() + std::to_string(c.bytes);
        EXPECT_EQ(WriteUnderALimit(path, c.bytes, c.oneBlock), c.outcome) << c.what;
        EXPECT_LE(FileBytes(path).size(), 1000u) << c.what;
    }
}
