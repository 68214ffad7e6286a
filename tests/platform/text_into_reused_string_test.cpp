// A row set reads every text field of every row into the same strings: each reading must leave
// exactly the new text, whatever the string held before (longer, shorter, converted or empty).
#include "platform/CString.h"
#include "platform/Encoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(TextIntoReusedString, EachReadingLeavesExactlyTheNewText)
{
    struct Case
    {
        std::string utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"FRAME-SECTION-B450X900", "FRAME-SECTION-B450X900"},
        {"B1", "B1"},                                 // shorter, into the longer one's buffer
        {"\xE6\xA2\x81KL1", "\xC1\xBA" "KL1"},        // converted: a two-byte GBK character
        {"", ""},
        {"C600X600", "C600X600"},                     // after the empty text
        {std::string("A\0B", 3), std::string("A\0B", 3)},
        {"SECTION-\xE6\xA2\x81", "SECTION-\xC1\xBA"},   // the character past the first eight bytes
        {"STORY-NAME-15-\xE6\xA2\x81", "STORY-NAME-15-\xC1\xBA"},
    };
    CString value;
    for (const Case& c : cases) {
        Utf8ToGbk(c.utf8.data(), c.utf8.size(), value);
        EXPECT_EQ(std::string(value.c_str(), static_cast<size_t>(value.GetLength())), c.gbk) << c.utf8;
        EXPECT_EQ(value.c_str()[value.GetLength()], '\0') << c.utf8;
        EXPECT_EQ(value, Utf8ToGbk(c.utf8.data(), c.utf8.size())) << c.utf8;
    }
    Utf8ToGbk(nullptr, 0, value);
    EXPECT_TRUE(value.IsEmpty());
}

// The buffer a reader fills: the length set is the text's length wherever the buffer came from
// (kept because it fits, or grown), the bytes below it are kept, and the text ends there.
TEST(TextIntoReusedString, BufferSetLengthKeepsTheTextBelowTheNewLength)
{
    struct Case
    {
        int length;
        const char* kept;  // the leading bytes that must survive
    };
    const Case cases[] = {{3, "ABC"}, {6, "ABC"}, {0, ""}, {2, ""}, {100, ""}, {-1, ""}};
    CString value("ABCDEFGH");
    for (const Case& c : cases) {
        char* buffer = value.GetBufferSetLength(c.length);
        const int expected = c.length < 0 ? 0 : c.length;
        ASSERT_NE(buffer, nullptr) << c.length;
        EXPECT_EQ(value.GetLength(), expected) << c.length;
        EXPECT_EQ(buffer[expected], '\0') << c.length;
        EXPECT_EQ(std::strncmp(value.c_str(), c.kept, std::strlen(c.kept)), 0) << c.length;
    }
    CString empty;
    char* buffer = empty.GetBufferSetLength(0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_TRUE(empty.IsEmpty());
}

// Texts are told ASCII (copied as they are) or not (converted) by words of their bytes: a
// character outside ASCII is converted wherever it stands, in short and long texts alike.
TEST(TextIntoReusedString, ACharacterOutsideAsciiIsConvertedAtEveryPosition)
{
    CString value;
    for (size_t length = 0; length <= 20; ++length) {
        for (size_t position = 0; position <= length; ++position) {
            const std::string before(position, 'A'), after(length - position, 'B');
            const std::string utf8 = before + "\xE6\xA2\x81" + after;
            const std::string gbk = before + "\xC1\xBA" + after;
            Utf8ToGbk(utf8.data(), utf8.size(), value);
            EXPECT_EQ(std::string(value.c_str(), static_cast<size_t>(value.GetLength())), gbk) << utf8;
            EXPECT_EQ(Utf8ToGbk(utf8), CString(gbk.c_str())) << utf8;
        }
    }
}
