#include "platform/ByteKeyIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

// Keys that differ only in their length, a zero byte or their last byte, among many others that make
// the table grow and its searches pass over taken slots: each is numbered as a map would number it.
TEST(ByteKeyIndex, NumbersEachDistinctKeyInTheOrderItIsFirstMet)
{
    const std::string zero("a\0b", 3), zeroEnd("a\0", 2);
    std::vector<std::string> keys = {"", "a", zero, zeroEnd, "a", "ab", "", zero, "STORY1\x01" "B1\x01", "STORY1\x01" "B1"};
    for (int i = 0; i < 5000; ++i) keys.push_back("K" + std::to_string(i % 3100) + "\x01" + std::to_string(i % 3100 % 7));
    std::unordered_map<std::string, size_t> expected;
    CByteKeyIndex index;
    for (const std::string& key : keys) {
        const auto found = expected.emplace(key, expected.size());
        bool isNew = !found.second;
        EXPECT_EQ(index.Insert(key, &isNew), found.first->second) << key;
        EXPECT_EQ(isNew, found.second) << key;
    }
    EXPECT_EQ(index.size(), expected.size());
    index.clear();
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.Insert("ab"), 0u);
}
