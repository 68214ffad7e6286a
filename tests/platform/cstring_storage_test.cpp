// A short text is held in the string itself and a longer one on the heap: every operation must
// give the same text on either side of that length and when it crosses it.
#include "platform/CArray.h"
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Lengths about the longest text a string holds in itself (15 bytes), and far from it.
const int kLengths[] = {0, 1, 14, 15, 16, 17, 31, 200};

// A text of the length whose bytes tell their positions apart ("abc...").
std::string TextOf(int length)
{
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

std::string Of(const CString& s) { return std::string(s.c_str(), static_cast<size_t>(s.GetLength())); }

}  // namespace

TEST(CStringStorage, EveryLengthSurvivesCopiesMovesAndAssignmentsOverEveryOther)
{
    for (int length : kLengths) {
        SCOPED_TRACE(length);
        const std::string text = TextOf(length);
        const CString original(text.c_str());
        EXPECT_EQ(Of(original), text);
        EXPECT_EQ(original.c_str()[length], '\0');

        CString copy(original);
        CString moved(std::move(copy));
        EXPECT_EQ(Of(moved), text);
        EXPECT_TRUE(copy.IsEmpty());
        EXPECT_STREQ(copy.c_str(), "");

        for (int before : kLengths) {
            SCOPED_TRACE(before);
            CString target(TextOf(before).c_str());
            target = original;
            EXPECT_EQ(Of(target), text);
            CString moveTarget(TextOf(before).c_str());
            moveTarget = CString(original);
            EXPECT_EQ(Of(moveTarget), text);
            CString fromChars(TextOf(before).c_str());
            fromChars = text.c_str();
            EXPECT_EQ(Of(fromChars), text);
        }

        // Strings moved into growing arrays keep their texts.
        CArray<CString, const CString&> array;
        std::vector<CString> vector;
        for (int i = 0; i < 40; ++i) {
            array.Add(original);
            vector.push_back(original);
        }
        EXPECT_EQ(Of(array[39]), text);
        EXPECT_EQ(Of(vector[0]), text);
    }
}

TEST(CStringStorage, GrowingAcrossTheHeldLengthKeepsEveryByte)
{
    for (int length : kLengths) {
        SCOPED_TRACE(length);
        std::string expected;
        CString grown;
        for (int i = 0; i < length; ++i) {
            grown += static_cast<char>('a' + i % 26);
            expected += static_cast<char>('a' + i % 26);
            ASSERT_EQ(Of(grown), expected) << i;
        }
        // A string joined to itself, whose text is read while its storage changes.
        CString twice(expected.c_str());
        twice += twice;
        EXPECT_EQ(Of(twice), expected + expected);
        CString self(expected.c_str());
        self = self.c_str() + (length > 2 ? 2 : 0);
        EXPECT_EQ(Of(self), expected.substr(length > 2 ? 2 : 0));

        CString formatted;
        formatted.Format("%s", expected.c_str());
        EXPECT_EQ(Of(formatted), expected);
        CString padded;
        padded.Format("%*d", length, 7);
        EXPECT_EQ(padded.GetLength(), length > 1 ? length : 1);

        // The buffer has room for the length asked and its zero; the length is taken up to the zero.
        CString buffered("xy");
        char* buffer = buffered.GetBuffer(length);
        for (int i = 0; i < length; ++i) buffer[i] = expected[static_cast<size_t>(i)];
        buffer[length] = '\0';
        buffered.ReleaseBuffer();
        EXPECT_EQ(Of(buffered), expected);
        buffered.GetBufferSetLength(length / 2);
        EXPECT_EQ(Of(buffered), expected.substr(0, static_cast<size_t>(length / 2)));

        CString edited(expected.c_str());
        edited.MakeUpper();
        edited.Delete(0, 1);
        edited.TrimRight("Z");
        EXPECT_EQ(edited.GetLength(), length > 0 ? length - 1 : 0);
        EXPECT_EQ(Of(CString(expected.c_str()).Mid(1)), expected.substr(length > 0 ? 1 : 0));
    }
}
