// Rows put in order by the layer come in the very order that SQLite's ORDER BY of the same columns
// gives: nulls, numbers by value (integers against reals exactly), text by the column's collation,
// binary values; rows that tie in the order they were read. A column of another collation is left
// to SQLite to sort.
#include "import/db/CADODataBase.h"
#include "import/db/CADORecordset.h"
#include "import/db/CTableRecordset.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Values of every storage class, with texts that differ only in case, prefixes of one another,
// integers and reals of equal and of nearly equal value, a signed zero, and zero bytes in text.
const char* const kValues[] = {"NULL", "1",      "1.0",   "2.5",  "-0.0", "0",    "-3",     "9007199254740993",
                               "9007199254740992.0",   "'a'",   "'A'",  "'ab'", "'aB'", "'b'",    "'B'",
                               "''",   "'Z'",    "'z'",   "'a '", "x'00'", "x'61'", "x''",    "'中文'", "'1'",
                               // texts holding a zero byte, which the no-case comparison stops at
                               "CAST(x'610062' AS TEXT)", "CAST(x'410063' AS TEXT)", "CAST(x'6100' AS TEXT)"};

// The ids of the query's rows, in the order the row set gives them.
std::vector<long> Ids(CTableRecordset& set)
{
    std::vector<long> ids;
    for (; !set.IsEOF(); set.MoveNext()) {
        LONG id = 0;
        set.GetFieldValue("id", id);
        ids.push_back(id);
    }
    return ids;
}

class OrderedRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::mt19937 random(20261219);
        std::string script =
            "CREATE TABLE T (id INTEGER, a COLLATE NOCASE, b, c DOUBLE, d TEXT COLLATE NOCASE, r TEXT COLLATE RTRIM);";
        const size_t values = sizeof(kValues) / sizeof(kValues[0]);
        for (int row = 1; row <= 600; ++row) {
            // Few distinct values per column, so that many rows tie on some columns and on all.
            auto pick = [&](size_t from) { return std::string(kValues[random() % from]); };
            script += "INSERT INTO T VALUES (" + std::to_string(row) + ", " + pick(values) + ", " + pick(values) + ", " +
                      pick(8) + ", " + pick(values) + ", " + pick(values) + ");";
        }
        ASSERT_TRUE(m_db.OpenFromScript(script.c_str()));
    }

    std::vector<long> BySql(const std::string& order)
    {
        CTableRecordset set(&m_db);
        set.Open(("SELECT * FROM T ORDER BY " + order).c_str());
        return Ids(set);
    }

    CADODataBase m_db;
};

TEST_F(OrderedRows, TheLayersOrderIsSqlitesForEveryMixOfColumns)
{
    struct Case
    {
        std::initializer_list<const char*> columns;
        const char* sql;
        bool byLayer;  // false: a collation the layer leaves to SQLite (RTRIM)
    } cases[] = {
        {{"a"}, "a", true},         {{"b"}, "b", true},         {{"c"}, "c", true},
        {{"d"}, "d", true},         {{"a", "b"}, "a, b", true}, {{"b", "a"}, "b, a", true},
        {{"d", "c"}, "d, c", true}, {{"c", "d", "a"}, "c, d, a", true},
        {{"r"}, "r", false},        {{"d", "r"}, "d, r", false},
    };
    // With too little memory to hold the rows, SQL sorts them itself.
    for (long long most : {256LL << 20, 1000LL}) {
        SetMostHeldRowBytes(most);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.sql) + (most < 4096 ? ", sorted by SQL" : ""));
            CTableRecordset set(&m_db);
            ASSERT_TRUE(set.OpenInOrder("SELECT * FROM T", c.columns));
            EXPECT_EQ(set.IsOrderedByLayer() != FALSE, most > 4096 && c.byLayer);
            const std::vector<long> ordered = Ids(set);
            EXPECT_EQ(ordered.size(), 600u);
            EXPECT_EQ(ordered, BySql(c.sql));
        }
    }
    ResetMostHeldRowBytes();
}

TEST_F(OrderedRows, TheCursorMovesBothWaysOverTheOrderedRows)
{
    CTableRecordset set(&m_db);
    ASSERT_TRUE(set.OpenInOrder("SELECT * FROM T WHERE id <= 40", {"a", "b"}));
    const std::vector<long> forward = Ids(set);
    std::vector<long> backward;
    for (set.MoveLast(); !set.IsBOF(); set.MovePrevious()) {
        LONG id = 0;
        set.GetFieldValue("id", id);
        backward.insert(backward.begin(), id);
    }
    EXPECT_EQ(backward, forward);
    EXPECT_EQ(set.GetRecordCount(), 40);
    CTableRecordset none(&m_db);
    EXPECT_FALSE(none.OpenInOrder("SELECT * FROM T WHERE id < 0", {"a"}));
}

}  // namespace
