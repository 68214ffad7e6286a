// The row set's cursor, marks and field readers, and the row base's open and moves, on small
// databases built from SQL statements with the Access declared types.
#include "import/db/CADOCommand.h"
#include "import/db/CADOConnection.h"
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADORecordset.h"
#include "import/db/CADORowSource.h"
#include "import/db/CTableRecordset.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds these tables from SQL for each test and drives row sets over them, from opening and
// moving to reading fields as text or numbers. Plain CADORecordset objects are read by column
// name, while CStoryProbeSet has its members filled from the current row. Two connection classes
// override Query, one to count the calls and one to hide the number of rows, so that tests can see
// or change what lies between a row set and its rows. The stories are stored out of height order
// and one is spelled '2f', which the sorting and case tests rely on.
const char kTables[] =
    "CREATE TABLE [Story Data] (Story TEXT COLLATE NOCASE, Height SINGLE, Elevation SINGLE, SimilarTo TEXT COLLATE NOCASE);"
    "INSERT INTO [Story Data] VALUES ('1F', 3000, 3000, 'None'), ('3F', 3000, 9000, '2F'), ('2f', 3000, 6000, NULL);"
    "CREATE TABLE Kinds (Name TEXT COLLATE NOCASE, D DOUBLE, S SINGLE, L LONG, B BOOLEAN, T DATETIME, C CURRENCY, N NUMERIC);"
    "INSERT INTO Kinds VALUES ('yes', 0.1, 1.0, 42, 1, 45356.2973263889, 1234.5, 5000000000.5),"
    "                         ('no', NULL, NULL, NULL, 0, NULL, -0.25, NULL);"
    "CREATE TABLE Empty (Story TEXT COLLATE NOCASE);";

class StatementBuiltDatabase : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_db.OpenFromScript(kTables)); }
    CADODataBase m_db;
};

// A two-column row class of "[Story Data]" for the row base's behaviour.
const CTableLayout kStoryLayout = {"CStoryProbeSet", "Story Data", true, "",
                                   {{"Story", CTableColumnType::Text}, {"Elevation", CTableColumnType::Single}}};

// Members are paired with the layout's columns by position, so the list in DoFieldExchange must
// keep the order of kStoryLayout: Story as text first, then Elevation as a single. GetDefaultSQL
// supplies the source when Open is called without one.
class CStoryProbeSet : public CTableRecordset
{
public:
    explicit CStoryProbeSet(CADODataBase* db) : CTableRecordset(db) {}
    CString GetDefaultSQL() override { return BracketedTable(kStoryLayout); }
    void DoFieldExchange() override { ExchangeFields(kStoryLayout, {&Story, &Elevation}); }
    CString Story;
    float Elevation = 0.0f;
};

TEST_F(StatementBuiltDatabase, SourceWithLeadingBlanksOpensAndIsStoredWithoutThem)
{
    CADORecordset rs(&m_db);
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "  \t SELECT * FROM [Story Data] ORDER BY Elevation DESC"));
    EXPECT_STREQ(rs.GetSource().c_str(), "SELECT * FROM [Story Data] ORDER BY Elevation DESC");
    CString story;
    rs.GetFieldValue("story", story);  // names are found without regard to case
    EXPECT_EQ(story, "3F");
    // Reopens without a Close in between; the source is now a bare bracketed table name instead of
    // a statement.
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), " [Story Data]"));
    EXPECT_EQ(rs.GetRecordCount(), 3);
    // Counting must leave the cursor on a row, at neither mark.
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_FALSE(rs.IsEOF());
}

// Counts the queries that reach the connection.
class CountingConnection : public CADOConnection
{
public:
    // Counts first and then forwards, so a query that raises is counted too.
    std::unique_ptr<CADORowSource> Query(const CString& sql) override
    {
        ++queries;
        return CADOConnection::Query(sql);
    }
    int queries = 0;
};

TEST(RecordsetOptions, OptionsThreeAndAboveReturnFalseWithoutAQuery)
{
    // The test keeps its own shared pointer, so it can read the counter while the database uses
    // the same connection.
    auto connection = std::make_shared<CountingConnection>();
    CADODataBase db(connection);
    ASSERT_TRUE(db.OpenFromScript(kTables));
    CADORecordset rs(&db);
    EXPECT_FALSE(rs.Open(db.GetConnection(), "[Story Data]", 4));
    EXPECT_FALSE(rs.Open(db.GetConnection(), "[Story Data]", 3));
    // Still 0 after OpenFromScript as well, so building the tables does not pass through Query and
    // the two openings below account for the whole count of 2.
    EXPECT_EQ(connection->queries, 0);
    EXPECT_FALSE(rs.IsOpen());
    // Option 2 takes the table name without brackets, even with a blank in it.
    EXPECT_TRUE(rs.Open(db.GetConnection(), "Story Data", 2));
    EXPECT_TRUE(rs.Open(db.GetConnection(), "", 2)) << "an empty source reuses the stored one";
    EXPECT_EQ(connection->queries, 2);
}

TEST_F(StatementBuiltDatabase, FloatReaderTakesOnlySinglesAndNullsGiveZero)
{
    CADORecordset rs(&m_db);
    // Names are unique, so each group is a single row and 'yes' comes first. MaxL is there as a
    // column without a declared type.
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT *, MAX(L) AS MaxL FROM Kinds GROUP BY Name ORDER BY Name DESC"));
    float f = 7.0f;
    EXPECT_FALSE(rs.GetFieldValue("D", f));
    EXPECT_EQ(f, 7.0f);
    EXPECT_FALSE(rs.GetFieldValue("MaxL", f)) << "an expression counts as double";
    EXPECT_EQ(f, 7.0f);
    EXPECT_TRUE(rs.GetFieldValue("S", f));
    EXPECT_EQ(f, 1.0f);
    rs.MoveNext();
    f = 7.0f;
    // D was refused on the first row for being a double, yet here it succeeds with 0: on a NULL
    // the reader gives zero whatever the column's kind.
    EXPECT_TRUE(rs.GetFieldValue("D", f));
    EXPECT_EQ(f, 0.0f);
    double d = 7.0;
    LONG l = 7;
    EXPECT_TRUE(rs.GetFieldValue("N", d));
    EXPECT_TRUE(rs.GetFieldValue("L", l));
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(l, 0);
}

TEST_F(StatementBuiltDatabase, TextReaderFormatsEachKind)
{
    CADORecordset rs(&m_db);
    // 'YES' finds the stored 'yes' through the NOCASE collation, and the descending order makes it
    // the first row.
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT * FROM Kinds WHERE Name = 'YES' OR Name = 'no' ORDER BY Name DESC"));
    struct Case { const char* column; const char* text; };
    // T is a count of days since 1899-12-30: 45356 is 2024-03-05, and 0.2973263889 of 86400
    // seconds is 25689 s, or 07:08:09. D shows 20 decimals of the binary value nearest to 0.1, S
    // keeps its point without decimals, and C is grouped by thousands with two decimals.
    const Case cases[] = {
        {"B", "T"},
        {"T", "2024-03-05 07:08:09"},
        {"S", "1."},
        {"D", "0.10000000000000000555"},
        {"L", "42"},
        {"C", "1,234.50"},
        {"N", "5000000000.5"},
    };
    for (const Case& c : cases) {
        CString text;
        EXPECT_TRUE(rs.GetFieldValue(c.column, text));
        EXPECT_STREQ(text.c_str(), c.text) << c.column;
    }
    CString date;
    rs.GetFieldValue("T", date, "%d/%m/%Y");
    EXPECT_EQ(date, "05/03/2024");
    // Without its point the number is 50000000005, more than the 4294967295 that 32 bits hold, so
    // taking only the low part would change it.
    double decimal = 0;
    rs.GetFieldValue("N", decimal);
    EXPECT_EQ(decimal, 5000000000.5) << "a decimal keeps the high part of its mantissa";

    rs.MoveNext();
    CString text = "old";
    rs.GetFieldValue("B", text);
    EXPECT_EQ(text, "F");
    // The NULL date must overwrite the "F" left by the read before it with an empty text.
    rs.GetFieldValue("T", text);
    EXPECT_EQ(text, "");
    rs.GetFieldValue("C", text);
    EXPECT_EQ(text, "-0.25");
}

TEST_F(StatementBuiltDatabase, UnknownColumnRaisesAndLeavesTheTarget)
{
    CADORecordset rs(&m_db);
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "[Story Data]"));
    CString text = "kept";
    try {
        rs.GetFieldValue("Storey", text);
        FAIL() << "an unknown column must raise";
    } catch (const CADOException& e) {
        EXPECT_STREQ(e.GetText().c_str(), "column not found: Storey");
    }
    EXPECT_EQ(text, "kept");
}

TEST_F(StatementBuiltDatabase, MovesOnAClosedSetOrPastAMarkRaiseThePlatformError)
{
    CADORecordset rs(&m_db);
    EXPECT_THROW(rs.MoveNext(), CADOPlatformError);
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "[Story Data]"));
    // One step back from the first row only reaches the mark; it is the next step that raises.
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_THROW(rs.MovePrevious(), CADOPlatformError);
    // The refused move leaves the set usable, so it can go from the front mark straight to the
    // last row.
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.MoveNext(), CADOPlatformError);
    CString text;
    EXPECT_THROW(rs.GetFieldValue("Story", text), CADOException) << "no current row";
    rs.Close();
    EXPECT_THROW(rs.MoveFirst(), CADOPlatformError);
    EXPECT_THROW(rs.GetRecordCount(), CADOPlatformError);
}

TEST_F(StatementBuiltDatabase, RowBaseReadsForwardBackwardAndKeepsTheLastRowAtTheEnd)
{
    CStoryProbeSet set(&m_db);
    ASSERT_TRUE(set.Open("SELECT * FROM [Story Data] ORDER BY Elevation"));
    EXPECT_EQ(set.Story, "1F");
    int rows = 0;
    // The move that reaches the end mark loads nothing, so the members still hold 3F after the
    // loop.
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(set.Story, "3F");
    EXPECT_EQ(set.Elevation, 9000.0f);
    set.MoveFirst();
    EXPECT_EQ(set.Story, "1F");
    // Takes the count of 3 back down to 0, one for each row passed in reverse, and leaves 1F in
    // the members at the front mark.
    for (set.MoveLast(); !set.IsBOF(); set.MovePrevious()) --rows;
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(set.Story, "1F");

    ASSERT_TRUE(set.Open());  // the whole table by its bracketed name
    EXPECT_EQ(set.GetRecordCount(), 3);
}

TEST_F(StatementBuiltDatabase, EmptyTableEndsClosedAndMissingTableRaises)
{
    CStoryProbeSet set(&m_db);
    // Empty has no Elevation column, yet this returns false instead of raising, unlike the last
    // Open below, whose result lacks the same column but has rows.
    EXPECT_FALSE(set.Open("SELECT * FROM Empty"));
    EXPECT_FALSE(set.IsOpen());
    EXPECT_THROW(set.Open("SELECT * FROM [Frame Release Assignments]"), CADOException);
    EXPECT_THROW(set.Open("SELECT Story FROM [Story Data]"), CADOException) << "a listed column that the result lacks";
}

TEST_F(StatementBuiltDatabase, JetTextComparisonsIgnoreCase)
{
    CADORecordset rs(&m_db);
    // Each literal differs in case from the stored '2f' and '1F'; both must match, giving two
    // groups.
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT Story, COUNT(*) AS N FROM [Story Data] WHERE Story = '2F' OR Story = '1f' GROUP BY Story"));
    EXPECT_EQ(rs.GetRecordCount(), 2);
}

TEST_F(StatementBuiltDatabase, CommandRunsThroughTheRowSet)
{
    CADOCommand command(&m_db, "SELECT * FROM [Story Data] WHERE Elevation > 5000", CADOCommand::adCmdText);
    CADORecordset rs(&m_db);
    ASSERT_TRUE(rs.Execute(&command));
    // Elevations 9000 and 6000 pass the condition, 3000 does not.
    EXPECT_EQ(rs.GetRecordCount(), 2);
}

// All rows of a real query, but unable to tell their number in advance.
class CountlessRows : public CADORowSource
{
public:
    // Takes over the wrapped rows and passes everything on to them except the count.
    explicit CountlessRows(std::unique_ptr<CADORowSource> rows) : m_rows(std::move(rows)) {}
    int GetColumnCount() const override { return m_rows->GetColumnCount(); }
    const CString& GetColumnName(int c) const override { return m_rows->GetColumnName(c); }
    CADOFieldKind GetColumnKind(int c) const override { return m_rows->GetColumnKind(c); }
    // -1 says that the number is unknown; a caller has to step with HasRow to find the end.
    long GetRecordCount() const override { return -1; }
    bool HasRow(long row) const override { return m_rows->HasRow(row); }
    CADOCell GetCell(long row, int c) const override { return m_rows->GetCell(row, c); }

private:
    std::unique_ptr<CADORowSource> m_rows;
};

class CountlessConnection : public CADOConnection
{
public:
    // Wraps the result of each query, so the row sets of this connection meet only sources without
    // a count.
    std::unique_ptr<CADORowSource> Query(const CString& sql) override
    {
        return std::unique_ptr<CADORowSource>(new CountlessRows(CADOConnection::Query(sql)));
    }
};

TEST(UnknownRowCount, IsCountedBySteppingAndTheFirstRowIsCurrentAgain)
{
    CADODataBase db(std::make_shared<CountlessConnection>());
    ASSERT_TRUE(db.OpenFromScript(kTables));
    CADORecordset rs(&db);
    ASSERT_TRUE(rs.Open(db.GetConnection(), "SELECT * FROM [Story Data] ORDER BY Elevation"));
    // Leaves the first row on purpose: if counting did not go back to it, the story read below
    // would be 2f.
    rs.MoveNext();
    EXPECT_EQ(rs.GetRecordCount(), 3);
    CString story;
    rs.GetFieldValue("Story", story);
    EXPECT_EQ(story, "1F");
    for (; !rs.IsEOF(); rs.MoveNext()) {
    }
    EXPECT_EQ(rs.GetRecordCount(), 3) << "counted from the first row even when the cursor is at the end";
    EXPECT_FALSE(rs.IsEOF());

    CStoryProbeSet set(&db);
    ASSERT_TRUE(set.Open("SELECT * FROM [Story Data] ORDER BY Elevation DESC"));
    EXPECT_EQ(set.Story, "3F");
    set.MoveLast();
    EXPECT_EQ(set.Story, "1F");
    // The source answers -1 here, not 0, so the empty result has to be recognised by its missing
    // first row.
    EXPECT_FALSE(set.Open("SELECT * FROM Empty"));
}

}  // namespace
