// A field that cannot be read never passes silently: text that is not a number fails the number
// readers instead of reading 0, and a refused or failed read of a row class comes out of the
// import as one warning per table and column, naming the stored type.
#include "import/CEtabsImporter.h"
#include "import/db/CADODataBase.h"
#include "import/db/CADORecordset.h"
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Texts in a column without number affinity, and text kept in number columns.
const char kTables[] =
    "CREATE TABLE T (Label TEXT COLLATE NOCASE, Value TEXT COLLATE NOCASE, S SINGLE, D DOUBLE, L LONG);"
    "INSERT INTO T VALUES ('number', '12.5', 1, 1, 1), ('padded', ' -3e2 ', 1, 1, 1),"
    "                     ('word', 'abc', 'abc', 'abc', 'abc'), ('tail', '12abc', '1,5', '1,5', '7 m'),"
    "                     ('empty', '', '', '', '');";

// One row of T as the readers should see it: `label` picks the row, and `value` counts only where
// `isNumber` is true, since the other rows are checked against the untouched target.
struct TextCase
{
    const char* label;
    bool isNumber;
    double value;
};

TEST(NumberReadersOnText, ATextThatIsWhollyANumberConvertsAndAnyOtherFailsLeavingTheTarget)
{
    CADODataBase db;
    ASSERT_TRUE(db.OpenFromScript(kTables));
    const TextCase cases[] = {
        {"number", true, 12.5}, {"padded", true, -300.0}, {"word", false, 0}, {"tail", false, 0}, {"empty", false, 0}};
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        CADORecordset rs(&db);
        // The filter leaves one row, so the reads below need no move through the recordset.
        ASSERT_TRUE(rs.Open(db.GetConnection(), CString("SELECT * FROM T WHERE Label = '") + c.label + "'"));
        // 7 is neither 0 nor an expected result, so a reader that fails but still writes 0 shows
        // up in the comparisons.
        double d = 7.0;
        LONG l = 7;
        EXPECT_EQ(rs.GetFieldValue("Value", d) != FALSE, c.isNumber);
        EXPECT_EQ(rs.GetFieldValue("Value", l) != FALSE, c.isNumber);
        EXPECT_EQ(d, c.isNumber ? c.value : 7.0);
        // The long reader takes the same text and drops the fraction: '12.5' gives 12 and ' -3e2 '
        // gives -300.
        EXPECT_EQ(l, c.isNumber ? static_cast<LONG>(c.value) : 7);
        // The two number rows hold 1 in S, D and L, so only the other rows have text there to
        // refuse.
        if (c.isNumber) continue;
        float s = 7.0f;
        // Set again because a failed EXPECT above does not stop the test, and a changed target
        // would spoil the checks on the typed columns.
        d = 7.0;
        l = 7;
        EXPECT_FALSE(rs.GetFieldValue("S", s)) << "text in a single column";
        EXPECT_FALSE(rs.GetFieldValue("D", d)) << "text in a double column";
        EXPECT_FALSE(rs.GetFieldValue("L", l)) << "text in a long column";
        EXPECT_EQ(s, 7.0f);
        EXPECT_EQ(d, 7.0);
        EXPECT_EQ(l, 7);
    }
}

class FieldReadFailureWarnings : public ImportTest
{
protected:
    int Import() { return ReadExport(data, &sink); }
    // Compares whole texts, so a warning with another table, column or stored type counts as 0,
    // and a repeated one as 2.
    int TimesShown(const std::string& text) const
    {
        const std::vector<std::string> texts = sink.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    RbDataObj data;
    RecordingNotification sink;
};

TEST_F(FieldReadFailureWarnings, EachTableAndColumnIsReportedOnceWithItsStoredType)
{
    MinimalExport();
    fx.Table("Point Coordinates").Row({{"Point", "2"}, {"X", "abc"}, {"Y", 3000.0}});
    fx.Table("Point Coordinates").Row({{"Point", "3"}, {"X", "n/a"}, {"Y", 6000.0}});
    fx.Table("Point Coordinates").Row({{"Point", "4"}, {"X", "4500"}, {"Y", 6000.0}});
    // Here the column's declared type is what gets refused, whereas X above stays SINGLE and fails
    // by the text in its rows.
    fx.Table("Story Data").Column("Height", "TEXT");
    ASSERT_EQ(Import(), 1) << "a field that cannot be read does not end the import";
    EXPECT_EQ(TimesShown("警告：表[Point Coordinates]的字段“X”（存储类型SINGLE）中有不是数字的文本，这些值未能读取！"), 1);
    EXPECT_EQ(TimesShown("警告：表[Story Data]的字段“Height”的存储类型为TEXT，不能按单精度数读取，其值未能读取！"), 1);
    // Counting the phrase both warnings share catches extra ones under any wording: points 2 and 3
    // must merge into one, and point 4 must add none.
    const std::vector<std::string> texts = sink.Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("未能读取") != std::string::npos; }),
              2)
        << "a number stored as a text that is wholly a number reads as before";
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FieldReadFailureWarnings, ACleanExportReportsNone)
{
    MinimalExport();
    ASSERT_EQ(Import(), 1);
    for (const std::string& text : sink.Texts()) EXPECT_EQ(text.find("未能读取"), std::string::npos) << text;
}

}  // namespace
