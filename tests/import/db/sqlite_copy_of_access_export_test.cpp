// An SQLite copy of an Access export made the usual way on Linux (mdbtools' "mdb-schema sqlite"
// and "mdb-export -I sqlite", which declare every Single column REAL) reads the same numbers
// through the row classes as the Access original; the Access file keeps its strict Single rule.
#include "import/db/CADODataBase.h"
#include "import/db/CADORecordset.h"
#include "import/db/CADOStore.h"
#include "import/tables/CPointCoordinatesSet.h"
#include "import/tables/CStoryDataSet.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char kBeamTable[] = "Concrete Design 2 - Beam Summary Data - Chinese2002";

std::string ShellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

bool HaveTools()
{
    return std::system("(command -v mdb-schema && command -v mdb-export && command -v sqlite3) >/dev/null 2>&1") == 0;
}

// Writes the tables of the Access file into an SQLite file with mdbtools and sqlite3; "" on failure.
std::string MakeSqliteCopy(const std::string& mdb, const std::vector<std::string>& tables, const TempFolder& dir)
{
    const std::string script = dir.Path() + "copy.sql";
    const std::string copy = dir.Path() + "COPY.mdb";
    std::string command = ": > " + ShellQuote(script);
    for (const std::string& table : tables) {
        command += " && mdb-schema -T " + ShellQuote(table) + " " + ShellQuote(mdb) + " sqlite >> " + ShellQuote(script);
        command += " && mdb-export -I sqlite " + ShellQuote(mdb) + " " + ShellQuote(table) + " >> " + ShellQuote(script);
    }
    command += " && sqlite3 " + ShellQuote(copy) + " < " + ShellQuote(script);
    return std::system(("(" + command + ") >/dev/null 2>&1").c_str()) == 0 ? copy : std::string();
}

struct StoryRow
{
    CString story, similarTo;
    float height, elevation;
};

struct PointRow
{
    CString point;
    float x, y, dzBelow;
};

template <class Set, class Row, class Take>
std::vector<Row> ReadAll(CADODataBase& db, Take take)
{
    Set set(&db);
    std::vector<Row> rows;
    if (!set.Open()) return rows;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) rows.push_back(take(set));
    set.Close();
    return rows;
}

class SqliteCopyOfAccessExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetADOTableCache();
        m_mdb = AccessTestFile("etabs_synthetic.mdb");
        if (m_mdb.empty()) GTEST_SKIP() << "shared test file etabs_synthetic.mdb is not on this machine";
        if (!HaveTools()) GTEST_SKIP() << "mdb-schema, mdb-export or sqlite3 is not installed";
        m_copy = MakeSqliteCopy(m_mdb, {"Story Data", "Point Coordinates", kBeamTable}, m_dir);
        ASSERT_FALSE(m_copy.empty()) << "mdbtools could not copy the Access file";
        ASSERT_TRUE(m_access.Open(CString("Data Source=") + m_mdb.c_str()));
        ASSERT_TRUE(m_sqlite.Open(CString("Data Source=") + m_copy.c_str()));
    }
    void TearDown() override { ResetADOTableCache(); }

    TempFolder m_dir;
    std::string m_mdb, m_copy;
    CADODataBase m_access, m_sqlite;
};

// mdb-export writes a Single with eight significant digits, so the copy's float may lie an ulp
// or so from the stored one; a refused read would leave 0 instead.
TEST_F(SqliteCopyOfAccessExport, RowClassesReadTheSameNumbersAsFromTheAccessFile)
{
    auto story = [](CStoryDataSet& s) { return StoryRow{s.Story, s.SimilarTo, s.Height, s.Elevation}; };
    auto point = [](CPointCoordinatesSet& s) { return PointRow{s.Point, s.X, s.Y, s.DZBelow}; };
    const auto accessStories = ReadAll<CStoryDataSet, StoryRow>(m_access, story);
    const auto copyStories = ReadAll<CStoryDataSet, StoryRow>(m_sqlite, story);
    ASSERT_EQ(accessStories.size(), 41u);
    ASSERT_EQ(copyStories.size(), accessStories.size());
    for (size_t i = 0; i < accessStories.size(); ++i) {
        SCOPED_TRACE(accessStories[i].story.c_str());
        EXPECT_EQ(copyStories[i].story, accessStories[i].story);
        EXPECT_EQ(copyStories[i].similarTo, accessStories[i].similarTo);
        EXPECT_FLOAT_EQ(copyStories[i].height, accessStories[i].height);
        EXPECT_FLOAT_EQ(copyStories[i].elevation, accessStories[i].elevation);
        if (HasFailure()) break;
    }
    EXPECT_FLOAT_EQ(copyStories.front().elevation, 133.2f) << "the top story is not at 0";

    const auto accessPoints = ReadAll<CPointCoordinatesSet, PointRow>(m_access, point);
    const auto copyPoints = ReadAll<CPointCoordinatesSet, PointRow>(m_sqlite, point);
    ASSERT_EQ(accessPoints.size(), 442u);
    ASSERT_EQ(copyPoints.size(), accessPoints.size());
    int placed = 0;
    for (size_t i = 0; i < accessPoints.size(); ++i) {
        SCOPED_TRACE(accessPoints[i].point.c_str());
        EXPECT_EQ(copyPoints[i].point, accessPoints[i].point);
        EXPECT_FLOAT_EQ(copyPoints[i].x, accessPoints[i].x);
        EXPECT_FLOAT_EQ(copyPoints[i].y, accessPoints[i].y);
        EXPECT_FLOAT_EQ(copyPoints[i].dzBelow, accessPoints[i].dzBelow);
        if (copyPoints[i].x != 0.0f || copyPoints[i].y != 0.0f) ++placed;
        if (HasFailure()) break;
    }
    EXPECT_EQ(placed, 441) << "only point 1 is at the origin";
}

// The Double column Lambda: the copy (REAL, like every floating-point column of the copy) gives it
// to the float reader rounded to single precision; the Access file refuses it, as Jet does. The
// Singles, 1e-7 and the largest float among them, come through either way.
TEST_F(SqliteCopyOfAccessExport, TheFloatReaderTakesAnyFloatingPointColumnOfTheCopyOnly)
{
    const CString sql = CString("SELECT * FROM [") + kBeamTable + "] WHERE BayID = 'B''2'";
    CADORecordset fromCopy(&m_sqlite), fromAccess(&m_access);
    ASSERT_TRUE(fromCopy.Open(m_sqlite.GetConnection(), sql));
    ASSERT_TRUE(fromAccess.Open(m_access.GetConnection(), sql));
    struct Case
    {
        const char* column;
        bool accessTakesIt;
    };
    const Case cases[] = {{"AsTop", true}, {"AsBot", true}, {"StnLoc", true}, {"VRebar", true}, {"Lambda", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        double wide = 0.0;
        ASSERT_TRUE(fromAccess.GetFieldValue(c.column, wide));
        float copied = -1.0f, original = -1.0f;
        EXPECT_TRUE(fromCopy.GetFieldValue(c.column, copied));
        EXPECT_FLOAT_EQ(copied, static_cast<float>(wide));
        EXPECT_EQ(fromAccess.GetFieldValue(c.column, original) != FALSE, c.accessTakesIt);
        if (c.accessTakesIt) EXPECT_FLOAT_EQ(copied, original);
        else EXPECT_EQ(original, -1.0f);
    }
}

}  // namespace
