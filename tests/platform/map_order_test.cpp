/*
 * Pins the order in which the map hands back its entries, and what insertion, removal and lookup
 * do to it. An id's bucket is its unsigned id >> 4 modulo the table size; a walk takes the buckets
 * upward and, within each, the newest entry first. Walk and Keys turn that walk into vectors for
 * comparison. Later tests cover zeroed values, the table size, overriding and the string map,
 * whose order is left open.
 */
#include "platform/CMap.h"
#include "platform/CMapStringToString.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

typedef CMap<int, int, double, double> IdMap;

// GetNextAssoc fills key and value and moves pos on, to null after the last entry; an empty map
// starts at null and gives an empty vector.
std::vector<std::pair<int, double>> Walk(const IdMap& map)
{
    std::vector<std::pair<int, double>> order;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        int key = 0;
        double value = 0;
        map.GetNextAssoc(pos, key, value);
        order.push_back({key, value});
    }
    return order;
}

std::vector<int> Keys(const IdMap& map)
{
    std::vector<int> keys;
    for (const auto& entry : Walk(map))
        keys.push_back(entry.first);
    return keys;
}

} // namespace

// Buckets (id >> 4 as unsigned, mod 17): 1, 2 and 272 (17 % 17) -> 0; 16, 31, 17, 288 (18) and
// 560 (35) -> 1; 5000 (312) -> 6; -1 and -16 (0x0FFFFFFF) -> 15.
TEST(MapOrder, IterationFollowsBucketThenNewestFirst)
{
    IdMap map;
    const int ids[] = {1, 16, 2, 272, 31, 5000, -1, 288, 17, 560, -16};
    for (int id : ids)
        map.SetAt(id, id * 0.5);
    EXPECT_EQ(map.GetCount(), 11);
    // Bucket 1 received 16, 31, 288, 17 and 560 in that order, so it reads back from 560 to 16.
    EXPECT_EQ(Keys(map), (std::vector<int>{272, 2, 1, 560, 17, 288, 31, 16, 5000, -16, -1}));
}

TEST(MapOrder, SetAtOnAPresentKeyKeepsItsPlace)
{
    IdMap map;
    for (int id : {1, 2, 3})
        map.SetAt(id, 0);
    map.SetAt(2, 9.5);
    map[1] = 4.0;
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_EQ(Walk(map), (std::vector<std::pair<int, double>>{{3, 0}, {2, 9.5}, {1, 4.0}}));
}

// Counting through operator[] relies on an absent key's value starting at 0, even where the memory
// of a removed entry is reused.
TEST(MapOrder, AnAbsentKeyInsertsAZeroValue)
{
    IdMap map;
    for (int round = 0; round < 3; ++round) {
        for (int id : {5, 21, 5})
            map[id] += 1.5;
        EXPECT_EQ(Walk(map), (std::vector<std::pair<int, double>>{{5, 3.0}, {21, 1.5}}));
        // Without the removals the next round would add to the old values: 5 would end at 6.0
        // instead of 3.0.
        map.RemoveKey(5);
        map.RemoveKey(21);
    }
}

TEST(MapOrder, RemovalAndTableSize)
{
    IdMap map;
    for (int id : {1, 2, 3, 100})
        map.SetAt(id, id);
    EXPECT_TRUE(map.RemoveKey(2));
    EXPECT_FALSE(map.RemoveKey(2));
    EXPECT_EQ(Keys(map), (std::vector<int>{3, 1, 100}));
    // A value that no entry holds, to show that a failed Lookup leaves its argument alone.
    double v = -1;
    EXPECT_FALSE(map.Lookup(2, v));
    EXPECT_EQ(v, -1);
    EXPECT_TRUE(map.Lookup(100, v));
    EXPECT_EQ(v, 100);

    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    map.InitHashTable(3);
    for (int id : {0, 16, 32, 48})   // buckets 0, 1, 2, 0
        map.SetAt(id, 0);
    EXPECT_EQ(Keys(map), (std::vector<int>{48, 0, 16, 32}));
    map.RemoveAll();
    map.SetAt(48, 0);
    map.SetAt(16, 0);
    EXPECT_EQ(map.GetHashTableSize(), 3u);   // emptying keeps the number of buckets
    // With 3 buckets 48 falls in 0 and 16 in 1, so 48 comes first; with 17 they would fall in 3
    // and 1 and change places.
    EXPECT_EQ(Keys(map), (std::vector<int>{48, 16}));
}

// The axis-node map derives from the map and overrides these two.
TEST(MapOrder, SetAtAndRemoveAllAreOverridable)
{
    // Tracks the largest id that came through the virtual SetAt. It starts from 0, so negative ids
    // never show in it.
    struct Highest : IdMap
    {
        int highest = 0;
        void SetAt(int id, double v) override { IdMap::SetAt(id, v); if (id > highest) highest = id; }
        void RemoveAll() override { IdMap::RemoveAll(); highest = 0; }
    } derived;
    IdMap& base = derived;
    base.SetAt(40, 1);
    derived[70] = 2;   // the map's own insertion leaves the highest id alone
    EXPECT_EQ(derived.highest, 40);
    base.RemoveAll();
    EXPECT_EQ(derived.highest, 0);
    EXPECT_EQ(derived.GetCount(), 0);
}

TEST(MapStringToString, ExactKeysAndLookupIntoAReusedText)
{
    CMapStringToString map;
    map["P1"] = "11";
    map.SetAt("p1", "12");
    map.SetAt(CString("P1"), "13");   // overwrites
    EXPECT_EQ(map.GetCount(), 2);
    CString text("keep");
    EXPECT_FALSE(map.Lookup("P2", text));
    EXPECT_EQ(text, CString("keep"));
    EXPECT_TRUE(map.Lookup("P1", text));
    EXPECT_EQ(text, CString("13"));
    EXPECT_TRUE(map.Lookup("p1", text));
    EXPECT_EQ(text, CString("12"));

    int seen = 0;
    // GetNextAssoc advances pos, so the loop header only counts; each value is checked by its key
    // because the order is not fixed here.
    for (POSITION pos = map.GetStartPosition(); pos != nullptr; ++seen) {
        CString key, value;
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(value, key == "P1" ? CString("13") : CString("12"));
    }
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(map.RemoveKey("p1"));
    EXPECT_FALSE(map.Lookup("p1", text));
    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0);
}
