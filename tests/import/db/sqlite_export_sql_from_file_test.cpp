// An SQLite export is text from outside: its declared types and names never run as SQL, and the
// file is read without being written.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADOStore.h"
#include "import/tables/CStoryDataSet.h"
#include "tests/support/ExportFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class SqliteExportFromOutside : public ::testing::Test
{
protected:
    void SetUp() override { ResetADOTableCache(); }
    void TearDown() override { ResetADOTableCache(); }
    std::string Made() const { return m_fx.Folder() + "/made.db"; }
    ExportFixture m_fx;
};

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text with each apostrophe doubled, to stand inside an SQL text literal.
std::string Doubled(const std::string& text)
{
    std::string doubled;
    for (char c : text) doubled += c == '\'' ? std::string("''") : std::string(1, c);
    return doubled;
}

// A declared type that SQLite hands back unquoted, so that pasted into a CREATE it would end the
// statement and run the ones after it.
TEST_F(SqliteExportFromOutside, DeclaredTypeThatHoldsStatementsRunsNothingAndTheColumnStillReads)
{
    const std::string attach = "ATTACH DATABASE '" + Made() + "' AS made; CREATE TABLE made.t(x); --";
    const std::string crafted[] = {
        "\"SINGLE); " + attach + "\"",
        "'SINGLE) ; " + Doubled(attach) + "'",
        "[SINGLE);" + attach + "]",
    };
    for (const std::string& type : crafted) {
        SCOPED_TRACE(type);
        ResetADOTableCache();
        m_fx.Table("Story Data").Column("Elevation", type);
        m_fx.Table("Story Data").Row({{"Story", "1F"}, {"Height", 3000.0}, {"Elevation", 3000.5}});
        m_fx.Write("MODEL");
        CADODataBase db;
        ASSERT_TRUE(db.Open(m_fx.ConnectionText()));
        CStoryDataSet set(&db);
        ASSERT_TRUE(set.Open());
        EXPECT_FALSE(std::filesystem::exists(Made())) << "a statement from the file ran";
        EXPECT_EQ(set.Story, "1F");
        EXPECT_EQ(set.Elevation, 3000.5f);
        EXPECT_EQ(set.SimilarTo, "") << "the columns after the crafted one are there";
        std::filesystem::remove(Made());
    }
}

TEST_F(SqliteExportFromOutside, NamesWithQuotesAndStatementTextAreTakenAsNames)
{
    m_fx.Table("Story Data").Column("Height\"); ATTACH DATABASE 'x' AS y; --", "SINGLE");
    m_fx.Table("Story Data").Row({{"Story", "1F"}, {"Elevation", 4500.0}});
    m_fx.Write("MODEL");
    CADODataBase db;
    ASSERT_TRUE(db.Open(m_fx.ConnectionText()));
    CStoryDataSet set(&db);
    ASSERT_TRUE(set.Open());
    EXPECT_EQ(set.Elevation, 4500.0f);
}

TEST_F(SqliteExportFromOutside, AStatementWithAnotherAfterItIsRefusedWhole)
{
    m_fx.Table("Story Data").Row({{"Story", "1F"}});
    m_fx.Write("MODEL");
    CADODataBase db;
    ASSERT_TRUE(db.Open(m_fx.ConnectionText()));
    EXPECT_THROW(db.Execute("SELECT COUNT(*) FROM [Story Data]; CREATE TABLE made (x)"), CADOException);
    EXPECT_THROW(db.Execute("SELECT * FROM made"), CADOException) << "the second statement ran";
    EXPECT_TRUE(db.Execute("SELECT COUNT(*) FROM [Story Data];  "));
}

// The export is attached read-only: even the connection's own statements cannot change it.
TEST_F(SqliteExportFromOutside, TheExportIsAttachedReadOnly)
{
    m_fx.Table("Story Data").Row({{"Story", "1F"}, {"Elevation", 4500.0}});
    const std::string path = m_fx.Write("MODEL") + "/MODEL.mdb";
    const std::string before = FileBytes(path);
    CADODataBase db;
    ASSERT_TRUE(db.Open(m_fx.ConnectionText()));
    CStoryDataSet set(&db);
    ASSERT_TRUE(set.Open());
    EXPECT_THROW(db.Execute("INSERT INTO export_file.[Story Data] (Story) VALUES ('2F')"), CADOException);
    EXPECT_THROW(db.Execute("CREATE TABLE export_file.made (x)"), CADOException);
    db.Close();
    EXPECT_TRUE(FileBytes(path) == before) << "the export changed";
}

}  // namespace
