/*
 * Pins the exact bytes an archive stores for numbers, texts, counts and raw blocks, and checks
 * that such bytes load back to the same values. Most tests store into memory, compare the result
 * with a hand-written image, then read through a second archive. The stream carries no type marks,
 * so reads must follow the writes in order and width. The last test makes the trip through a file.
 */
#include "platform/CArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

typedef std::vector<BYTE> Bytes;

template <class T, class = void>
struct Storable : std::false_type {};
// Chosen only when storing a T compiles; a missing or ambiguous operator<< drops this
// specialisation without an error and leaves the false one above.
template <class T>
struct Storable<T, decltype(void(std::declval<CArchive&>() << std::declval<T>()))> : std::true_type {};

// Types that are 8 bytes wide here must never reach an archive unnoticed.
static_assert(!Storable<long>::value && !Storable<unsigned long>::value && !Storable<size_t>::value,
              "no 8-byte long in archives");
static_assert(!Storable<signed char>::value, "no silent widening of signed char");
static_assert(Storable<BOOL>::value && Storable<DWORD>::value && Storable<LONG>::value, "32-bit types");

// n must not exceed the size of the bytes, as the end iterator is not checked.
Bytes Prefix(const Bytes& all, size_t n) { return Bytes(all.begin(), all.begin() + static_cast<long>(n)); }

} // namespace

TEST(ArchiveForms, NumbersAreLittleEndianAtFixedWidths)
{
    CArchive ar(CArchive::store);
    ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<short>(-2) << -2
       << static_cast<UINT>(0x01020304) << TRUE << 1.0f << 1.0 << 'z';
    const Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                            0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 'z'};
    EXPECT_EQ(ar.GetStoredBytes(), expected);
    EXPECT_EQ(ar.GetBytesLeft(), -1);

    CArchive in(expected.data(), expected.size());
    BYTE by; WORD w; short s; int i; UINT u; BOOL b; float f; double d; char c;
    in >> by >> w >> s >> i >> u >> b >> f >> d >> c;
    EXPECT_EQ(by, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_EQ(b, TRUE);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(c, 'z');
    EXPECT_EQ(in.GetBytesLeft(), 0);
}

TEST(ArchiveForms, TextPrefixAtItsBoundaries)
{
    struct Case { int length; Bytes prefix; };
    // Up to 254 the length is one byte. From 255 come a 0xFF marker and a 16-bit length, and from
    // 65534 a further 0xFFFF and a 32-bit length: 70000 is 0x00011170, stored as 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::string body(static_cast<size_t>(c.length), 'a');
        for (size_t k = 0; k < body.size(); k += 7)
            body[k] = static_cast<char>(0xCA);   // GBK bytes go through untouched
        CString text(body.c_str(), c.length);
        CArchive ar(CArchive::store);
        ar << text;
        const Bytes& stored = ar.GetStoredBytes();
        // Stops the test on a wrong size, since the slices below could otherwise run past the end
        // of the stored bytes.
        ASSERT_EQ(stored.size(), c.prefix.size() + static_cast<size_t>(c.length)) << c.length;
        EXPECT_EQ(Prefix(stored, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(std::string(stored.begin() + static_cast<long>(c.prefix.size()), stored.end()), body);

        CArchive in(stored.data(), stored.size());
        CString loaded("old");
        in >> loaded;
        EXPECT_EQ(loaded, text) << c.length;
        EXPECT_EQ(in.GetBytesLeft(), 0);
    }
}

TEST(ArchiveForms, CountFormAtItsBoundaries)
{
    struct Case { DWORD count; Bytes image; };
    // Unlike a text length, 0xFFFE still fits the 16-bit form. 0xFFFF is the marker for a 32-bit
    // count, so that value itself needs the long form.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CArchive ar(CArchive::store);
        ar.WriteCount(c.count);
        EXPECT_EQ(ar.GetStoredBytes(), c.image) << c.count;
        CArchive in(c.image.data(), c.image.size());
        EXPECT_EQ(in.ReadCount(), c.count);
    }
}

TEST(ArchiveForms, RawBlocksAndAFileRoundTrip)
{
    std::string path = ::testing::TempDir() + "archive_forms_test.bin";
    {
        CArchive ar(path.c_str(), CArchive::store);
        const BYTE block[3] = {1, 2, 3};
        ar.Write(block, 3);
        ar << CString("\xB2\xE2") << 7;
        ar.Close();
    }
    CArchive in(path.c_str(), CArchive::load);
    // 3 raw bytes, which carry no length, then 1 prefix byte and 2 text bytes, then 4 for the int.
    EXPECT_EQ(in.GetBytesLeft(), 10);
    BYTE block[3] = {};
    EXPECT_EQ(in.Read(block, 3), 3u);
    EXPECT_EQ(block[2], 3);
    CString text;
    int n = 0;
    in >> text >> n;
    EXPECT_EQ(text, CString("\xB2\xE2"));
    EXPECT_EQ(n, 7);
    EXPECT_THROW(in >> n, CArchiveException);
    std::remove(path.c_str());

    EXPECT_THROW(CArchive((path + ".missing").c_str(), CArchive::load), CFileException);
}
