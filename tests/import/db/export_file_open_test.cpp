// Opening an export file by its connection text: SQLite exports with their declared types, the
// stored text reused, paths with ';', names that differ in case, bad files, and the table cache.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADORecordset.h"
#include "import/db/CADOStore.h"
#include "import/tables/CStoryDataSet.h"
#include "tests/support/ExportFixture.h"
#include "tests/support/NonRegularFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Writes a small export to disk for each test and opens it again through its connection text. Rows
// gathered in the fixture reach the file only with Write, so a test that adds rows or tables calls
// Write again before it opens. Decoded tables are cached across connections, which is why the
// cache is emptied before and after each test. The tests then read through row sets on the
// connection, or check that a failed Open leaves it closed.
class ExportFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetADOTableCache();
        // 6000.7 has no exact float: the nearest is 6000.7001953125. Reading the column as a
        // double therefore shows whether the value went through single precision.
        m_fx.Table("Story Data").Row({{"Story", "2F"}, {"Height", 3000.0}, {"Elevation", 6000.7}});
        m_fx.Table("Story Data").Row({{"Story", "1F"}, {"Height", 3000.0}, {"Elevation", 3000.0}});
        m_fx.EtText("$ GENERAL DESIGN PREFERENCES\n");
        m_fx.Write("MODEL");
    }
    void TearDown() override { ResetADOTableCache(); }
    ExportFixture m_fx;
};

TEST_F(ExportFile, SqliteExportKeepsDeclaredTypesAndTheFixtureWritesBothFiles)
{
    EXPECT_TRUE(std::filesystem::exists(m_fx.Folder() + "/MODEL.$et"));
    CADODataBase db;
    ASSERT_TRUE(db.Open(m_fx.ConnectionText()));
    CStoryDataSet set(&db);
    ASSERT_TRUE(set.Open("SELECT * FROM [Story Data] ORDER BY Elevation DESC"));
    // Open has already filled the fields from the first row; no move is needed before reading
    // them.
    EXPECT_EQ(set.Story, "2F");
    EXPECT_EQ(set.Elevation, 6000.7f) << "a SINGLE column of the file is read by the float reader";
    double wide = 0;
    set.GetFieldValue("Elevation", wide);
    EXPECT_EQ(wide, static_cast<double>(6000.7f));
}

TEST_F(ExportFile, EmptyTextReusesTheStoredOneAndASecondOpenClosesTheFirst)
{
    CADODataBase db;
    ASSERT_TRUE(db.Open(m_fx.ConnectionText()));
    ASSERT_TRUE(db.Open(""));
    EXPECT_EQ(db.GetConnectionString(), m_fx.ConnectionText());
    EXPECT_TRUE(db.IsOpen());
    CStoryDataSet set(&db);
    EXPECT_TRUE(set.Open());
    db.Close();
    // Closing a closed connection must do no harm.
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(set.IsOpen()) << "a row set is not open on a closed connection";
}

TEST_F(ExportFile, ATableIsLoadedWhileAnotherRowSetIsHalfWayThrough)
{
    m_fx.Table("Point Coordinates").Row({{"Point", "1"}, {"X", 1.5}});
    // The new table must be in the file before Open; the fixture keeps the two stories, so they
    // are written again with it.
    m_fx.Write("MODEL");
    CADODataBase db;
    ASSERT_TRUE(db.Open(m_fx.ConnectionText()));
    CStoryDataSet stories(&db);
    ASSERT_TRUE(stories.Open());
    CADORecordset points(&db);
    // Opened while the stories stand on 2F of the same connection. The moves that follow must
    // still reach 1F and come back to 2F, so this opening may not disturb the other cursor.
    ASSERT_TRUE(points.Open(db.GetConnection(), "[Point Coordinates]"));
    EXPECT_EQ(points.GetRecordCount(), 1);
    stories.MoveNext();
    EXPECT_EQ(stories.Story, "1F");
    stories.MovePrevious();
    EXPECT_EQ(stories.Story, "2F");
}

TEST_F(ExportFile, PathWithSemicolonAndFileNamedInAnotherCase)
{
    // A semicolon also separates the entries of a connection text; cutting at each one would end
    // the path at "/copy".
    std::string folder = m_fx.Folder() + "/copy;from windows";
    std::filesystem::create_directory(folder);
    // The copy is named MODEL.MDB, so on a case-sensitive file system neither spelling opened
    // below exists as such and the name has to be matched without regard to case.
    std::filesystem::copy_file(m_fx.Folder() + "/MODEL.mdb", folder + "/MODEL.MDB");
    CADODataBase db;
    ASSERT_TRUE(db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + folder.c_str() + "/model.mdb"));
    CStoryDataSet set(&db);
    EXPECT_TRUE(set.Open());
    ASSERT_TRUE(db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + folder.c_str() + "\\Model.Mdb"));
    EXPECT_TRUE(set.Open()) << "a path joined the model's way, with a backslash";
}

TEST_F(ExportFile, MissingAndForeignFilesRaiseWithTheirPath)
{
    CADODataBase db;
    std::string foreign = m_fx.Folder() + "/notes.txt";
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before Open reads it.
    std::ofstream(foreign) << "not a database at all, just text";
    for (const std::string& path : {m_fx.Folder() + "/NONE.mdb", foreign}) {
        try {
            db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path.c_str());
            ADD_FAILURE() << path << " must raise";
        } catch (const CADOException& e) {
            EXPECT_NE(e.GetText().Find(path.c_str()), -1) << e.GetText().c_str();
        }
        EXPECT_FALSE(db.IsOpen());
    }
}

TEST_F(ExportFile, AFifoADeviceOrAFolderInPlaceOfTheDatabaseIsRefusedByItsKind)
{
    CADODataBase db;
    // The kind has to be found out before an ordinary blocking open: opening a FIFO for reading
    // waits until a writer appears, and the test would hang.
    for (const SpecialFile& f : MakeNonRegularFiles(m_fx.Folder() + "/", "MODEL.mdb")) {
        try {
            db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + f.path.c_str());
            ADD_FAILURE() << f.what << " must raise";
        } catch (const CADOException& e) {
            std::string text = e.GetText().c_str();
            EXPECT_NE(text.find(f.path), std::string::npos) << text;
            EXPECT_NE(text.find(std::string("is ") + f.kind + ", not a regular file"), std::string::npos) << text;
        }
        EXPECT_FALSE(db.IsOpen());
    }
}

TEST_F(ExportFile, CacheScopeSharesDecodedTablesButNotAChangedFile)
{
    // Lives to the end of the test, so what the first connection loaded outlasts that connection's
    // block.
    CADOTableCacheScope scope;
    {
        CADODataBase db;
        db.Open(m_fx.ConnectionText());
        db.Execute("CREATE TABLE Marker (X TEXT)");  // visible to the next open only if the store is shared
    }
    CADODataBase again;
    again.Open(m_fx.ConnectionText());
    EXPECT_NO_THROW(again.Execute("SELECT COUNT(*) FROM Marker"));

    m_fx.Table("Story Data").Row({{"Story", "3F"}, {"Height", 3000.0}, {"Elevation", 9000.0}});
    // Same path, new content: the next Open must load the file afresh although the scope is still
    // alive and another connection is open on the earlier content. Marker is then gone and the
    // third story is there, which gives 3 rows.
    m_fx.Write("MODEL");
    CADODataBase changed;
    changed.Open(m_fx.ConnectionText());
    EXPECT_THROW(changed.Execute("SELECT COUNT(*) FROM Marker"), CADOException);
    CStoryDataSet set(&changed);
    ASSERT_TRUE(set.Open());
    EXPECT_EQ(set.GetRecordCount(), 3);
}

}  // namespace
