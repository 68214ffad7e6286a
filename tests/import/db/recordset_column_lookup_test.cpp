// Fields asked by name: a name that one column answers gives that column however it is spelled
// and wherever the last search ended; a name that several columns answer goes to the next of
// them after the column found last; a new opening answers from its own columns.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADORecordset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ColumnLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.OpenFromScript("CREATE TABLE T (A TEXT COLLATE NOCASE, B TEXT COLLATE NOCASE, C TEXT COLLATE NOCASE);"
                                        "INSERT INTO T VALUES ('a', 'b', 'c');"));
    }
    // The values read for the names, one after another, on one opening.
    std::vector<std::string> Read(CADORecordset& rs, std::initializer_list<const char*> names)
    {
        std::vector<std::string> values;
        for (const char* name : names) {
            CString value;
            rs.GetFieldValue(name, value);
            values.push_back(value.c_str());
        }
        return values;
    }
    CADODataBase m_db;
};

TEST_F(ColumnLookup, ANameOfSeveralColumnsGoesOnFromTheColumnFoundLast)
{
    CADORecordset rs(&m_db);
    // Columns: Story(A), Height(B), story(C), Elev(B): "Story" is two columns, "Height" one.
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT A AS Story, B AS Height, C AS story, B AS Elev FROM T"));
    const std::vector<std::string> expected = {"a", "c", "a", "b", "c", "a", "b", "b", "a", "c", "b", "c", "b", "c"};
    EXPECT_EQ(Read(rs, {"Story", "STORY", "story", "Height", "Story", "story", "HEIGHT", "Elev", "story", "Story",
                        "height", "Story", "Height", "Story"}),
              expected);
}

TEST_F(ColumnLookup, EachOpeningAnswersFromItsOwnColumns)
{
    CADORecordset rs(&m_db);
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT A AS X, B AS Y FROM T"));
    EXPECT_EQ(Read(rs, {"X", "y"}), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT C AS Y, A AS X, B AS X FROM T"));
    EXPECT_EQ(Read(rs, {"X", "y", "X", "X"}), (std::vector<std::string>{"a", "c", "a", "b"}));
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT C AS Z FROM T"));
    CString value = "kept";
    EXPECT_THROW(rs.GetFieldValue("X", value), CADOException);
    EXPECT_EQ(value, "kept");
}

}  // namespace
