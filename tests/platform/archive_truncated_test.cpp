/*
 * Feeds archives input that is cut short, damaged or used in the wrong direction, and checks that
 * they throw CArchiveException, mostly with a given cause. CauseOf turns a read into a cause code,
 * so that cases can stand in a table. endOfFile means that the bytes ran out; badIndex means that
 * an array count was read whole but is negative or needs more bytes than remain.
 */
#include "platform/CArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

typedef std::vector<BYTE> Bytes;

// Gives none when the read finishes; an exception of another type passes through and fails the
// test.
int CauseOf(const Bytes& data, const std::function<void(CArchive&)>& read)
{
    CArchive in(data.data(), data.size());
    try {
        read(in);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

} // namespace

TEST(ArchiveTruncated, EveryReadOneByteShortThrowsEndOfFile)
{
    struct Case { const char* what; Bytes data; std::function<void(CArchive&)> read; };
    // "count tail" has 3 of the 4 bytes due after its 0xFFFF marker; "long text body" announces
    // 0x0100 = 256 bytes and holds one.
    const Case cases[] = {
        {"byte", {}, [](CArchive& ar) { BYTE v; ar >> v; }},
        {"word", {1}, [](CArchive& ar) { WORD v; ar >> v; }},
        {"int", {1, 2, 3}, [](CArchive& ar) { int v; ar >> v; }},
        {"float", {1, 2, 3}, [](CArchive& ar) { float v; ar >> v; }},
        {"double", {1, 2, 3, 4, 5, 6, 7}, [](CArchive& ar) { double v; ar >> v; }},
        {"raw block", {1, 2, 3}, [](CArchive& ar) { BYTE b[4]; ar.Read(b, 4); }},
        {"count tail", {0xFF, 0xFF, 1, 0, 0}, [](CArchive& ar) { ar.ReadCount(); }},
        {"text prefix tail", {0xFF, 0x00}, [](CArchive& ar) { CString s; ar >> s; }},
        {"text body", {0x05, 'a', 'b'}, [](CArchive& ar) { CString s; ar >> s; }},
        {"long text body", {0xFF, 0x00, 0x01, 'a'}, [](CArchive& ar) { CString s; ar >> s; }},
        // A damaged 32-bit length: rejected before anything the size of it is allocated.
        {"huge text", {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'a'}, [](CArchive& ar) { CString s; ar >> s; }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CauseOf(c.data, c.read), CArchiveException::endOfFile) << c.what;
}

TEST(ArchiveTruncated, AFailedTextReadKeepsTheOldText)
{
    const Bytes data = {0x09, 'a', 'b'};
    CArchive in(data.data(), data.size());
    CString text("kept");
    EXPECT_THROW(in >> text, CArchiveException);
    EXPECT_EQ(text, CString("kept"));
}

TEST(ArchiveTruncated, ArrayCountsThatCannotFitAreRejected)
{
    // Stores count, then extraBytes zeros as room for the elements, and reads the count back with
    // minBytes as the least size of one element.
    auto cause = [](int count, int extraBytes, int minBytes) {
        CArchive ar(CArchive::store);
        ar << count;
        for (int i = 0; i < extraBytes; ++i)
            ar << static_cast<BYTE>(0);
        const Bytes& data = ar.GetStoredBytes();
        return CauseOf(data, [minBytes](CArchive& in) { in.ReadArrayCount(minBytes); });
    };
    EXPECT_EQ(cause(-1, 100, 1), CArchiveException::badIndex);
    // 3 * 4 = 12 exceeds the 8 bytes left, while 2 * 4 = 8 just fits.
    EXPECT_EQ(cause(3, 8, 4), CArchiveException::badIndex);
    EXPECT_EQ(cause(2, 8, 4), CArchiveException::none);
    EXPECT_EQ(cause(0, 0, 8), CArchiveException::none);
    // In 32 bits this product would wrap to -8 and seem to fit into 16 bytes.
    EXPECT_EQ(cause(0x7FFFFFFF, 16, 8), CArchiveException::badIndex);
    EXPECT_EQ(CauseOf({1, 0}, [](CArchive& in) { in.ReadArrayCount(1); }), CArchiveException::endOfFile);
}

TEST(ArchiveTruncated, WrongDirectionIsRefused)
{
    CArchive out(CArchive::store);
    int n;
    EXPECT_THROW(out >> n, CArchiveException);
    const Bytes data = {0};
    CArchive in(data.data(), data.size());
    EXPECT_THROW(in << 1, CArchiveException);
}
