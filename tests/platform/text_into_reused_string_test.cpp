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
