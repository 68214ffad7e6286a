// The fields read are always the current row's: while the row set reads its statement forward,
// after it has fallen back to kept rows (a move backward, a count that had to keep them), and
// a read on a closed set raises instead of reading a row that is gone.
#include "import/db/CADOConnection.h"
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CTableRecordset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kTables[] =
    "CREATE TABLE [Story Data] (Story TEXT COLLATE NOCASE, Height SINGLE, Elevation SINGLE);"
    "INSERT INTO [Story Data] VALUES ('1F', 3000, 3000), ('2F', 3100, 6100), ('3F', 3200, 9300), ('4F', NULL, NULL);";

// The positional readers, reached as the importer's readers reach them.
class CPositionalSet : public CTableRecordset
{
public:
    explicit CPositionalSet(CADODataBase* db) : CTableRecordset(db) {}
    // The story and elevation of the current row as "1F 3000".
    std::string Row()
    {
        CString story;
        float elevation = -1.0f;
        EXPECT_TRUE(GetFieldValueAt(FindColumn("Story"), story));
        EXPECT_TRUE(GetFieldValueAt(FindColumn("Elevation"), elevation));
        return std::string(story.c_str()) + " " + std::to_string(static_cast<int>(elevation));
    }
};

enum class Step { Next, Previous, First, Last, Count };

struct Case
{
    const char* what;
    const char* sql;
    std::vector<Step> steps;
    const char* row;  // the row read after the steps, read twice
};

TEST(RecordsetCurrentRow, FieldsAreTheCursorsRowWhateverTheSourceHoldsThemIn)
{
    // A trailing comment keeps the text from standing inside COUNT(*): its count keeps the rows.
    const char* sorted = "SELECT * FROM [Story Data] ORDER BY Story";
    const char* uncountable = "SELECT * FROM [Story Data] ORDER BY Story -- no count";
    const Case cases[] = {
        {"first row", sorted, {}, "1F 3000"},
        {"forward", sorted, {Step::Next, Step::Next}, "3F 9300"},
        {"null single", sorted, {Step::Last}, "4F 0"},
        {"back to a passed row", sorted, {Step::Next, Step::Next, Step::Previous}, "2F 6100"},
        {"forward again on kept rows", sorted, {Step::Next, Step::Previous, Step::Next, Step::Next}, "3F 9300"},
        {"first after forward", sorted, {Step::Next, Step::First}, "1F 3000"},
        {"count by the query", sorted, {Step::Next, Step::Count}, "2F 6100"},
        {"count that keeps the rows", uncountable, {Step::Next, Step::Count}, "2F 6100"},
        {"forward after the rows were kept", uncountable, {Step::Next, Step::Count, Step::Next}, "3F 9300"},
    };
    for (const Case& c : cases) {
        CADODataBase db;
        ASSERT_TRUE(db.OpenFromScript(kTables));
        CPositionalSet set(&db);
        ASSERT_TRUE(set.Open(c.sql)) << c.what;
        for (Step step : c.steps) {
            switch (step) {
            case Step::Next: set.MoveNext(); break;
            case Step::Previous: set.MovePrevious(); break;
            case Step::First: set.MoveFirst(); break;
            case Step::Last: set.MoveLast(); break;
            case Step::Count: EXPECT_EQ(set.GetRecordCount(), 4) << c.what; break;
            }
        }
        EXPECT_EQ(set.Row(), c.row) << c.what;
        EXPECT_EQ(set.Row(), c.row) << c.what << ", read again";
    }
}

TEST(RecordsetCurrentRow, PositionalReadsPastTheEndOrOnAClosedSetRaise)
{
    CADODataBase db;
    ASSERT_TRUE(db.OpenFromScript(kTables));
    CPositionalSet set(&db);
    ASSERT_TRUE(set.Open("SELECT * FROM [Story Data]"));
    const int story = set.FindColumn("Story");
    set.MoveLast();
    set.MoveNext();
    CString text = "kept";
    try {
        set.GetFieldValueAt(story, text);
        ADD_FAILURE() << "a read past the end raised nothing";
    } catch (const CADOException& e) {
        EXPECT_EQ(e.GetCode(), CADOException::errNoCurrentRow);
    }
    set.MoveFirst();
    set.Close();
    try {
        set.GetFieldValueAt(story, text);
        ADD_FAILURE() << "a read on a closed set raised nothing";
    } catch (const CADOException& e) {
        EXPECT_EQ(e.GetText(), "Operation is not allowed when the object is closed.");
    }
    EXPECT_EQ(text, "kept");
}

}  // namespace
