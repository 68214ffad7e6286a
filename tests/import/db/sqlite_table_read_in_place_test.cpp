// A table of an SQLite export that the file declares as its copy would be is read where it lies;
// any other is copied. Both give the same rows; a damaged table still fails, naming itself, when
// its rows are read or, read only in part, when the reads end; and a table read in place keeps
// the rows it had then, as a copy would.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADOStore.h"
#include "import/db/CTableRecordset.h"
#include "import/tables/CStoryDataSet.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char kAsTheCopy[] = "Story TEXT COLLATE NOCASE, Height SINGLE, Elevation SINGLE, SimilarTo TEXT COLLATE NOCASE";
const char kRows[] =
    "INSERT INTO [Story Data] VALUES ('2F', 3000, 6000.5, '1F'), ('1F', 3000, 3000, NULL), ('3f', 3500, 9500, '1F');";

// Writes MODEL.mdb in the folder from SQL text; returns its connection text.
CString WriteExport(const TempFolder& folder, const std::string& sql)
{
    const std::string path = folder.Path() + "MODEL.mdb";
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sql;
    sqlite3_free(error);
    sqlite3_close(db);
    return CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path.c_str();
}

// Whether the connection's own database holds a copy of the table.
bool CopiedIntoMain(CADODataBase& db)
{
    CADORecordset rs(&db);
    rs.Open(db.GetConnection(), "SELECT COUNT(*) AS n FROM main.sqlite_master WHERE type = 'table'");
    LONG n = -1;
    rs.GetFieldValue("n", n);
    return n > 0;
}

// Every row of the table, in the order of the query, as the row class reads it.
std::vector<std::string> Rows(CADODataBase& db, const char* sql)
{
    std::vector<std::string> rows;
    CStoryDataSet set(&db);
    if (!set.Open(sql)) return rows;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        char elevation[32];
        std::snprintf(elevation, sizeof(elevation), "%.9g", set.Elevation);
        rows.push_back(std::string(set.Story.c_str()) + "|" + elevation + "|" + set.SimilarTo.c_str());
    }
    return rows;
}

struct InPlaceCase
{
    const char* what;
    std::string schema;  // the statements that create the table, before its rows
    bool readInPlace;
};

class SqliteTableReadInPlace : public ::testing::Test
{
protected:
    void SetUp() override { ResetADOTableCache(); }
    void TearDown() override { ResetADOTableCache(); }
    TempFolder m_folder;
};

TEST_F(SqliteTableReadInPlace, OnlyATableDeclaredAsItsCopyIsReadInPlaceAndBothGiveTheSameRows)
{
    const std::string table = "CREATE TABLE [Story Data] (";
    const InPlaceCase cases[] = {
        {"declared as the copy", table + kAsTheCopy + ");", true},
        {"declared in another case", table + "Story text collate nocase, Height single, Elevation Single, SimilarTo TEXT COLLATE NOCASE);", true},
        {"text without NOCASE", table + "Story TEXT, Height SINGLE, Elevation SINGLE, SimilarTo TEXT COLLATE NOCASE);", false},
        {"number with NOCASE", table + "Story TEXT COLLATE NOCASE, Height SINGLE COLLATE NOCASE, Elevation SINGLE, SimilarTo TEXT COLLATE NOCASE);", false},
        {"another spelling of the type", table + "Story TEXT(20) COLLATE NOCASE, Height SINGLE, Elevation SINGLE, SimilarTo TEXT COLLATE NOCASE);", false},
        {"SQLite's own type", table + "Story TEXT COLLATE NOCASE, Height REAL, Elevation REAL, SimilarTo TEXT COLLATE NOCASE);", false},
        {"an index of its own", table + kAsTheCopy + "); CREATE INDEX ByElevation ON [Story Data] (Elevation DESC);", false},
        {"a primary key", table + "Story TEXT COLLATE NOCASE PRIMARY KEY, Height SINGLE, Elevation SINGLE, SimilarTo TEXT COLLATE NOCASE);", false},
        {"not null", table + "Story TEXT COLLATE NOCASE NOT NULL, Height SINGLE, Elevation SINGLE, SimilarTo TEXT COLLATE NOCASE);", false},
        {"a generated column", table + kAsTheCopy + ", Twice SINGLE GENERATED ALWAYS AS (Height * 2));", false},
        {"the planner's statistics", table + kAsTheCopy + "); CREATE TABLE Other (X TEXT COLLATE NOCASE); ANALYZE;", false},
    };
    std::vector<std::string> expected;
    for (const InPlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetADOTableCache();
        // The statistics are gathered after the rows, as a writer would.
        std::string sql = c.schema;
        const size_t analyze = sql.find("ANALYZE;");
        if (analyze != std::string::npos) sql.insert(analyze, kRows); else sql += kRows;
        CString connect = WriteExport(m_folder, sql);
        CADODataBase db;
        ASSERT_TRUE(db.Open(connect));
        std::vector<std::string> rows = Rows(db, "[Story Data]");
        for (const char* query : {"SELECT * FROM [story data] ORDER BY Height", "SELECT * FROM [Story Data] WHERE Story = '3F'"}) {
            std::vector<std::string> more = Rows(db, query);
            rows.insert(rows.end(), more.begin(), more.end());
        }
        if (expected.empty()) expected = rows;
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(CopiedIntoMain(db), !c.readInPlace);
    }
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(expected[0], "2F|6000.5|1F");
    EXPECT_EQ(expected[3], "2F|6000.5|1F") << "equal heights keep the file's order";
    EXPECT_EQ(expected[6], "3f|9500|1F") << "text compares without case";
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rewrites the file's bytes in place (the same file, not a new one), with SQLite's change
// counter moved on, as a writer that changed the file would leave it.
void OverwriteInPlace(const std::string& path, const std::string& from, const std::string& to)
{
    std::string bytes = FileBytes(path);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, from.size(), to);
    bytes[27] = static_cast<char>(bytes[27] + 1);
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Counting walks the pages but reads no record: a record damaged inside a sound page is met by the
// read of the rows, or, when the steps read the table only in part, by the read-through after them.
TEST_F(SqliteTableReadInPlace, ARecordDamagedInsideItsPageFailsTheReadOrTheCheckAfterTheSteps)
{
    const CString connect = WriteExport(m_folder, std::string("CREATE TABLE [Story Data] (") + kAsTheCopy + ");" +
                                                      "INSERT INTO [Story Data] VALUES ('Story-one-and-more', 3000, 3000, 'zzzzzzzzzzzzzzzz');");
    // The last column's length in the record header: its text now runs past the record's end.
    const std::string path = m_folder.Path() + "MODEL.mdb";
    std::string bytes = FileBytes(path);
    const size_t text = bytes.find("Story-one-and-more");
    ASSERT_NE(text, std::string::npos);
    ASSERT_EQ(static_cast<unsigned char>(bytes[text - 1]), 13u + 2u * 16u);
    bytes[text - 1] = static_cast<char>(13 + 2 * 50);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    for (bool rowsRead : {true, false}) {
        SCOPED_TRACE(rowsRead ? "rows read" : "only counted");
        ResetADOTableCache();
        CADODataBase db;
        ASSERT_TRUE(db.Open(connect));
        db.Execute("SELECT COUNT(*) FROM [Story Data]");
        try {
            if (rowsRead)
                Rows(db, "SELECT * FROM [Story Data]");
            else
                db.ReadThroughUnreadTables();
            ADD_FAILURE() << "a damaged record must raise";
        } catch (const CADOException& e) {
            EXPECT_EQ(e.GetTable(), "[Story Data]");
            EXPECT_NE(e.GetText().Find("malformed"), -1) << e.GetText().c_str();
        }
    }
}

TEST_F(SqliteTableReadInPlace, ATableKeepsTheRowsItHadWhenFirstReadThoughTheFileChangesInPlace)
{
    const CString connect = WriteExport(m_folder, std::string("CREATE TABLE [Story Data] (") + kAsTheCopy + ");" + kRows);
    CADODataBase db;
    ASSERT_TRUE(db.Open(connect));
    const std::vector<std::string> first = Rows(db, "[Story Data]");
    ASSERT_FALSE(CopiedIntoMain(db));
    OverwriteInPlace(m_folder.Path() + "MODEL.mdb", "2F", "9X");
    EXPECT_EQ(Rows(db, "[Story Data]"), first);
    EXPECT_EQ(Rows(db, "SELECT * FROM [Story Data] WHERE Story = '2F'").size(), 1u);
}

}  // namespace
