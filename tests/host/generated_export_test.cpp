// The export generator: the building it writes is read back through the database layer and the
// row classes as the import reads it (every table present, rows in the order and ranges of a real
// design), the core adds its wall points, and bad command lines are refused.
#include "import/db/CADODataBase.h"
#include "import/tables/CControlParametersSet.h"
#include "import/tables/CLoadCombinationsSet.h"
#include "import/tables/CPointCoordinatesSet.h"
#include "import/tables/CStoryDataSet.h"
#include "import/tables/CSupportReactionsSet.h"
#include "import/tables/TableExists.h"
#include "platform/Encoding.h"
#include "tests/host/HostRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

// Runs the generator as a program of its own and reads its database back through the import's
// record set classes, then checks names, counts, sums and extents against figures worked out from
// the arguments. A test on the fixture calls Generate first, because that writes the export and
// opens m_db, to which the record sets then hold a pointer. The test of bad command lines needs no
// database and does without the fixture.
class GeneratedExport : public ::testing::Test
{
protected:
    // Generates the export MODEL into the temporary folder and opens its database.
    void Generate(const std::string& arguments)
    {
        // The output folder and model name come last, so a test passes only the options that shape
        // the building.
        HostRunResult run = RunProgram("rcmodel-genexport", arguments + " " + m_folder.Path() + "out MODEL",
                                       m_folder.Path());
        ASSERT_EQ(run.status, 0) << run.err;
        std::string path = m_folder.Path() + "out/MODEL.mdb";
        // The path is converted to GBK before it joins the connection string, since the temporary
        // folder's name is held in UTF-8.
        ASSERT_TRUE(m_db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + Utf8ToGbk(path)));
    }

    // Members are destroyed in reverse order, so the database object goes before the folder that
    // holds its file.
    TempFolder m_folder;
    CADODataBase m_db;
};

TEST_F(GeneratedExport, EveryTableThatTheImportReadsIsThere)
{
    Generate("--stories 6 --bays 3 3 --core");
    const char* tables[] = {"[Control Parameters]", "[Story Data]", "[Material Properties]", "[Point Coordinates]",
                            "[Frame Section Properties]", "[Static Load Cases]", "[Load Combinations]",
                            "[Support Reactions]", "[Objects and Elements - Joints]"};
    for (const char* table : tables) EXPECT_EQ(TableExists(&m_db, table), 1) << table;

    CControlParametersSet control(&m_db);
    ASSERT_TRUE(control.Open());
    EXPECT_EQ(control.ProgramName, "ETABS");
    EXPECT_EQ(control.Version, "9.7.4");
    // The units matter to the other tests, which take forces in kN and lengths in metres.
    EXPECT_EQ(control.CurrUnits, "KN-M");
}

TEST_F(GeneratedExport, StoriesRunFromTheTopDownToTheBase)
{
    Generate("--stories 6 --bays 3 3 --core");
    CStoryDataSet stories(&m_db);
    // The query sorts by elevation, so the expected names prove the elevations written, not the
    // order in which the rows are stored.
    ASSERT_TRUE(stories.Open("SELECT * FROM [Story Data] ORDER BY Elevation DESC"));
    std::vector<std::string> names;
    // Open leaves the set on its first row, here the highest story, so the elevation is read
    // before the loop moves on.
    float top = stories.Elevation;
    for (stories.MoveFirst(); !stories.IsEOF(); stories.MoveNext()) names.push_back(stories.Story.c_str());
    EXPECT_EQ(names, (std::vector<std::string>{"STORY6", "STORY5", "STORY4", "STORY3", "STORY2", "STORY1", "BASE"}));
    // The first story is 4.5 high and the five above it 3.3 each, which puts the top at 21.0. The
    // tolerance covers the float.
    EXPECT_NEAR(top, 4.5 + 5 * 3.3, 1e-4);
}

TEST_F(GeneratedExport, EverySupportHasItsCasesCombinationsAndEnvelopeAndTheSumsHoldTheFloorLoads)
{
    Generate("--stories 6 --bays 3 3 --core");
    CSupportReactionsSet reactions(&m_db);
    ASSERT_TRUE(reactions.Open());
    // A set for each point counts different load names, so a repeated row cannot make up for a
    // missing one.
    std::map<std::string, std::set<std::string>> loadsOfPoint;
    double deadSum = 0.0, summationDead = 0.0;
    for (reactions.MoveFirst(); !reactions.IsEOF(); reactions.MoveNext()) {
        // These rows hold totals and belong to no support. Counted as one, they would add a point
        // to the 20 and double the dead sum.
        if (reactions.Story == "Summation") {
            if (reactions.Load == "DEAD") summationDead = reactions.FZ;
            continue;
        }
        EXPECT_EQ(reactions.Story, "BASE");
        loadsOfPoint[reactions.Point.c_str()].insert(reactions.Load.c_str());
        if (reactions.Load == "DEAD") {
            EXPECT_GT(reactions.FZ, 100.0f);   // kN: each support carries floors of a real building
            EXPECT_LT(reactions.FZ, 5000.0f);
            deadSum += reactions.FZ;
        }
    }
    // 16 columns and walls at the grid points, 4 wall midpoints of the core.
    EXPECT_EQ(loadsOfPoint.size(), 20u);
    // The 12 names at each point are its cases, combinations and envelope together.
    for (const auto& point : loadsOfPoint) {
        EXPECT_EQ(point.second.size(), 12u) << point.first;
        EXPECT_EQ(point.second.count("ENVE MAX"), 1u) << point.first;
    }
    // Three bays of 7.2 by three of 6.6 give 21.6 x 19.8 = 427.68 m2. Over 6 floors at 8.0 kN/m2
    // that makes 20528.64 kN, about 1026 for each of the 20 supports and so well inside the limits
    // above.
    double floorArea = 3 * 7.2 * 3 * 6.6;
    EXPECT_NEAR(deadSum, floorArea * 6 * 8.0, 1.0);
    // The total the generator writes must agree with the rows it sums up.
    EXPECT_NEAR(summationDead, deadSum, 1.0);

    CLoadCombinationsSet combinations(&m_db);
    ASSERT_TRUE(combinations.Open());
    std::set<std::string> names;
    for (combinations.MoveFirst(); !combinations.IsEOF(); combinations.MoveNext()) names.insert(combinations.Combo.c_str());
    EXPECT_EQ(names, (std::set<std::string>{"COMB1", "COMB2", "COMB3", "COMB4", "COMB5", "COMB6", "ENVE"}));
}

TEST_F(GeneratedExport, WithoutTheCoreOnlyTheGridPointsCarryMembers)
{
    Generate("--stories 2 --bays 4 1");
    CPointCoordinatesSet points(&m_db);
    ASSERT_TRUE(points.Open());
    // Four bays along x and one along y give 5 x 2 = 10 grid points. One midspan point in each of
    // the 4 bays on 2 lines adds 8, so 18 are expected.
    int count = 0;
    for (points.MoveFirst(); !points.IsEOF(); points.MoveNext()) ++count;
    // The grid's points, and the midspan points of the secondary beams of each bay along x.
    EXPECT_EQ(count, 5 * 2 + 4 * 2);
    std::string text = ReadFileBytes(m_folder.Path() + "out/MODEL.$et");
    // The text is read as bytes, so the search also holds the file to CR LF line ends.
    EXPECT_NE(text.find("$ GENERAL DESIGN PREFERENCES\r\n  GENERALPREFERENCE  GROUNDSTORY \"STORY1\"\r\n"),
              std::string::npos)
        << text;
}

// Short bays put the core's walls, and every point, closer together.
TEST_F(GeneratedExport, TheSpansGiveTheGrid)
{
    Generate("--stories 1 --bays 2 1 --spans 1.2 0.9");
    CPointCoordinatesSet points(&m_db);
    ASSERT_TRUE(points.Open());
    // Starting from 0 is enough because the expected far corner is positive: 2 bays of 1.2 reach
    // 2.4, and 1 bay of 0.9 reaches 0.9.
    float maxX = 0.0f, maxY = 0.0f;
    for (points.MoveFirst(); !points.IsEOF(); points.MoveNext()) {
        maxX = std::max(maxX, points.X);
        maxY = std::max(maxY, points.Y);
    }
    EXPECT_FLOAT_EQ(maxX, 2.4f);
    EXPECT_FLOAT_EQ(maxY, 0.9f);
}

// The benchmark of the import runs on plans of 32 x 32 bays, the widest the generator writes.
TEST_F(GeneratedExport, PlansRunToThirtyTwoBays)
{
    Generate("--stories 1 --bays 32 1");
    CPointCoordinatesSet points(&m_db);
    ASSERT_TRUE(points.Open());
    int count = 0;
    for (points.MoveFirst(); !points.IsEOF(); points.MoveNext()) ++count;
    // 33 x 2 = 66 grid points and 32 x 2 = 64 midspan points, 130 in all.
    EXPECT_EQ(count, 33 * 2 + 32 * 2);
}

TEST(GeneratedExportCommandLine, BadCommandLinesAreRefusedWithStatusTwo)
{
    TempFolder folder;
    const std::string out = " " + folder.Path() + "out M";
    // The values lie just past a limit (0 stories, 33 bays, spans of 0.5 and 20.5), carry trailing
    // letters ("6x", "1.2m") or are no number ("nan"). The last two rows write their own ending
    // instead of the shared one, to leave out the model or put a slash in its name.
    const std::string cases[] = {
        "--bays 3 3" + out,
        "--stories 6" + out,
        "--stories 0 --bays 3 3" + out,
        "--stories 6x --bays 3 3" + out,
        "--stories 6 --bays 3" + out,
        "--stories 6 --bays 3 0" + out,
        "--stories 6 --bays 33 3" + out,
        "--stories 6 --bays 3 33" + out,
        "--stories 6 --bays 3 3 --wings" + out,
        "--stories 6 --bays 3 3 --spans 1.2" + out,
        "--stories 6 --bays 3 3 --spans 0.5 1.2" + out,
        "--stories 6 --bays 3 3 --spans 1.2 20.5" + out,
        "--stories 6 --bays 3 3 --spans 1.2m 1.2" + out,
        "--stories 6 --bays 3 3 --spans nan 1.2" + out,
        "--stories 6 --bays 3 3 --spans 1.2 1.2 --spans 1.2 1.2" + out,
        "--stories 6 --bays 3 3 " + folder.Path() + "out",
        "--stories 6 --bays 3 3 " + folder.Path() + "out a/b",
    };
    for (const std::string& arguments : cases) {
        HostRunResult run = RunProgram("rcmodel-genexport", arguments, folder.Path());
        EXPECT_EQ(run.status, 2) << arguments;
        // The usage text must come with the status, so a program that ended with 2 for another
        // reason would not pass.
        EXPECT_NE(run.err.find("usage: rcmodel-genexport"), std::string::npos) << arguments;
    }
}

}  // namespace
