// The import road of the data object: what it reports, in which order, with and without a sink;
// what a refused mode leaves; and what a successful or failed import leaves behind.
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <string>

#include <algorithm>

namespace {

// Drives a whole model import through ReadData and compares what it leaves and reports with
// literal expectations. A test first fills the export held by the fixture, then attaches the
// recording sink if it wants reports, and last calls Import(), which writes the export and reads
// it back. The folder of that export stays in a member, so a test can call ReadData again on the
// same files with another mode or model name. Such repeated calls share one data object, which
// shows what an earlier import leaves for a later one.
class ImportRoad : public ImportTest
{
protected:
    // Writes the export at the moment of the call, so tables added afterwards are not in the
    // database that is read. Mode 1 is the one that imports; the test of the other modes calls
    // ReadData directly.
    int Import(unsigned int mode = 1)
    {
        folder = fx.Write();
        return data.ReadData(folder.c_str(), "MODEL", mode);
    }

    std::string folder;
    RbDataObj data;
    RecordingNotification sink;
};

TEST_F(ImportRoad, ASuccessfulImportReportsItsStepsInOrder)
{
    MinimalExport();
    data.setNotification(&sink);
    ASSERT_EQ(Import(), 1);
    const char* const kMissing = "text:警告：该表不存在或为空";
    const std::vector<std::string> expected = {
        "text:ReadDataFromEtabs2",
        "text:Read Data From Etabs2", "begin:9", "text:读取模型信息...\n",
        "text:正在读取表[Control Parameters]...\n", "text:正在读取表[Story Data]...\n",
        "text:正在读取表[Coordinate Systems]...\n", kMissing, "text:正在读取表[General Grids]...\n", kMissing,
        "text:正在读取表[Static Load Cases]...\n", "text:正在读取表[Material Properties]...\n", kMissing,
        "text:正在读取表[Frame Section Properties]...\n", "text:正在读取表[Shell Section Properties]...\n", kMissing,
        "text:正在读取表[Point Coordinates]...\n", "text:正在读取表[Beam Connectivity Data]...\n", kMissing,
        "text:正在读取表[Column Connectivity Data]...\n", kMissing, "text:正在读取表[Brace Connectivity Data]...\n",
        kMissing, "text:正在读取表[Wall Connectivity Data]...\n", kMissing, "step",
        "text:正在读取表[Frame Release Assignments]...\n", "step", "text:正在读取表[Frame Section Assignments]...\n",
        kMissing, "text:正在读取表[Preferences - General Structural Information]...\n", kMissing,
        "text:正在读取表[Area Assignments Summary]...\n", "text:警告：该表打开失败或为空",
        "text:正在读取表[Pier Overwrites - Chinese 2002]...\n", kMissing,
        "text:正在读取表[Preferences - Shear Wall Design - Chinese 2002]...\n",
        "text:正在读取表[Spandrel Section Properties]...\n", kMissing,
        "text:正在读取表[Frame Auto Mesh]...\n", kMissing, "text:正在读取表[Frame Local Axes]...\n", kMissing,
        "step", "text:正在读取表[Frame Distributed Loads]...\n", kMissing, "step",
        "text:正在读取表[Frame Point Loads]...\n", kMissing, "step",
        "text:正在读取表[Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002]...\n",
        "text:警告：导入数据库中没有找到表[Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002]，有可能是在etabs中没有做墙的设计，或者导出mdb时没有选择该表， 继续进行后处理将发生不可预料的情况！",
        "step",
        "text:正在读取表[Shearwalls - Spandrel Flexure Data - Chinese 2002]...\n",
        "text:警告：导入数据库中没有找到表[Shearwalls - Spandrel Flexure Data - Chinese 2002]，有可能是在etabs中没有做连梁设计，或者导出mdb时没有选择该表， 继续进行后处理将发生不可预料的情况！",
        "text:正在读取表[Shearwalls - Spandrel Shear Data - Chinese 2002]...\n",
        "text:警告：导入数据库中没有找到表[Shearwalls - Spandrel Shear Data - Chinese 2002]，有可能是在etabs中没有做连梁设计，或者导出mdb时没有选择该表， 继续进行后处理将发生不可预料的情况！",
        "text:正在读取表[Preferences - Shear Wall Design - Chinese 2002]...\n", "text:警告:该表不存在或为空",
        "text:正在读取表[Wall/Slab/Deck/Opening Assigns]...\n", kMissing, "text:正在读取表[Beam Design Forces]...\n",
        "text:警告：导入数据库中没有找到表[Beam Design Forces]，有可能是在etabs中没有做梁设计，或者导出mdb时没有选择该表， 继续进行后处理将发生不可预料的情况！",
        "step", "text:正在读取表[Column Forces]...\n", kMissing, "text:正在读取表[RS Function Chinese 2002]...\n",
        kMissing, "text:正在读取表[Auto Seismic Chinese 2002]...\n", kMissing,
        "text:正在读取表[Beam Connectivity Data]...\n", kMissing, "text:正在读取表[Frame Offset Assignments]...\n",
        // The minimal export places no member on its stories, and the import says so.
        kMissing, "text:警告：所有楼层都没有构件（梁、柱、墙、连梁），导入的模型为空\n", "end",
        "text:正在打断梁段...", "begin:2", "step", "step", "end",
        "text:正在读取配筋信息...", "begin:7",
        "text:读取柱配筋信息...\n", "text:正在读取表[Concrete Design 1 - Column Summary Data - Chinese2002]...\n",
        kMissing, "text:读取抗震等级信息...\n",
        "text:正在读取表[Overwrites - Concrete Frame Design - Chinese 2002]...\n", kMissing,
        "text:读取梁配筋信息...\n", "text:正在读取表[Concrete Design 2 - Beam Summary Data - Chinese2002]...\n",
        kMissing, "text:正在读取表[Spandrel Overwrites - Chinese 2002]...\n", kMissing,
        "text:正在读取表[Preferences - Shear Wall Design - Chinese 2002]...\n", kMissing,
        "text:正在读取表[Frame Section Assignments]...\n", kMissing, "step", "end",
        "text:正在读取工程设置...", "text:警告：文件MODEL.$et中没有“$ GENERAL DESIGN PREFERENCES”段，未读取底层设置。",
        "text:标准化数据...", "begin:2", "step", "step", "end",
        "text:导入数据完成.\n",
    };
    // Compares the whole sequence, so a table read that is added, dropped or moved in the import
    // must change in the list too. The imported model has two stories, and beam splitting and
    // normalising each show begin:2 followed by two steps.
    EXPECT_EQ(sink.calls, expected);
    EXPECT_EQ(IsImportDone(), 1);
    EXPECT_EQ(data.IsOK(), 1);
    CString savedFolder, savedModel;
    EXPECT_EQ(data.GetPathName(savedFolder, savedModel), 1);
    EXPECT_EQ(savedFolder, folder.c_str());
    EXPECT_EQ(savedModel, "MODEL");
}

// Each box of the import is told to the sink with its class just before it shows.
enum class BoxCause
{
    RowOnAStoryTheModelLacks,
    UnitsWithoutADash,
    NoSupportReactions,
};

struct BoxCase
{
    BoxCause cause;
    ReportClass kind;
    const char* reason;  // the report that explains the box; empty when the box says it all
};

class ImportBoxes : public ImportRoad, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(ImportBoxes, EachIsToldItsClassBeforeItShows)
{
    const BoxCase& c = GetParam();
    switch (c.cause) {
    case BoxCause::RowOnAStoryTheModelLacks:
        MinimalExport();
        // The minimal export has no story 9F, so this single row is skipped and the warning names
        // that story with a count of 1.
        fx.Table("Frame Assignments Summary").Row({{"Story", "9F"}, {"Line", "B1"}, {"LineType", "Beam"}});
        break;
    case BoxCause::UnitsWithoutADash:
        MinimalExport("NMM");
        break;
    case BoxCause::NoSupportReactions:
        ExportWithoutStories("N-MM", "9.7.4", 1.0, false);
        // ExportWithoutStories leaves the story rows to the caller; without these two the case
        // would also be an import without stories.
        AddStory("1F", 3000.0, 3000.0);
        AddStory("BASE", 0.0, 0.0);
        break;
    }
    data.setNotification(&sink);
    Import();
    EXPECT_EQ(boxes.size(), 1u);
    // Stops the test when the count is not one, because the next lines read element 0.
    ASSERT_EQ(sink.boxClasses.reports.size(), 1u);
    EXPECT_EQ(sink.boxClasses.reports[0].kind, c.kind);
    EXPECT_EQ(sink.boxClasses.reports[0].text, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ImportBoxes,
    ::testing::Values(BoxCase{BoxCause::RowOnAStoryTheModelLacks, ReportClass::Doubtful,
                              "警告：表[Frame Assignments Summary]中有1行的楼层“9F”在模型中不存在，已跳过这些行。"},
                      BoxCase{BoxCause::UnitsWithoutADash, ReportClass::Error, ""},
                      BoxCase{BoxCause::NoSupportReactions, ReportClass::Note, ""}),
    [](const ::testing::TestParamInfo<BoxCase>& tested) {
        switch (tested.param.cause) {
        case BoxCause::RowOnAStoryTheModelLacks: return std::string("RowOnAStoryTheModelLacks");
        case BoxCause::UnitsWithoutADash: return std::string("UnitsWithoutADash");
        // Leaves the switch for the return below, so that a name is returned on every path.
        // googletest needs each name to be unique within the suite.
        case BoxCause::NoSupportReactions: break;
        }
        return std::string("NoSupportReactions");
    });

// BASE alone counts as no story: the import still succeeds and reaches its last message, but the
// two runs that go story by story are skipped.
TEST_F(ImportRoad, WithoutStoriesNeitherStoryRunStarts)
{
    ExportWithoutStories();
    AddStory("BASE", 0.0, 0.0);
    data.setNotification(&sink);
    ASSERT_EQ(Import(), 1);
    // Texts() gives the messages without the text: prefix that calls keeps, so the strings
    // compared below are written without it.
    std::vector<std::string> texts = sink.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "正在打断梁段..."), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "标准化数据..."), 0);
    // A run without stories must be left out whole; opening it with a range of zero and closing it
    // again would fail here.
    EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "begin:0"), 0);
    EXPECT_EQ(texts.back(), "导入数据完成.\n");
}

TEST_F(ImportRoad, WithoutASinkTheImportRunsTheSame)
{
    MinimalExport();
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(data.m_arStories.GetSize(), 2);
    EXPECT_EQ(IsImportDone(), 1);
}

TEST_F(ImportRoad, ModesOtherThanOneEmptyTheModelReadNothingAndReportNothing)
{
    MinimalExport();
    ASSERT_EQ(Import(), 1);
    // Moves both settings away from the 0.2 and 100 expected below, so the loop can tell a reset
    // from values never touched.
    data.SetTolerance(5.0);
    data.SetOverlappedDist(7.0);
    data.setNotification(&sink);
    // The first pass shows the emptying, as the model is still full; the second starts from an
    // empty model and shows that it stays so.
    for (unsigned int mode : {0u, 2u}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(data.ReadData(folder.c_str(), "OTHER", mode), 0);
        EXPECT_EQ(data.m_arStories.GetSize(), 0);
        EXPECT_EQ(data.m_supportReactions.m_arComboGroups.GetSize(), 0);
        // The float 0.2f widened to double is about 0.200000003, so an exact comparison with the
        // double 0.2 would fail.
        EXPECT_EQ(data.GetTolerance(), static_cast<double>(0.2f));
        EXPECT_EQ(data.GetOverlappedDist(), 100.0);
        EXPECT_EQ(data.IsOK(), 0);
        EXPECT_EQ(IsImportDone(), 0);
        CString savedFolder, savedModel;
        data.GetPathName(savedFolder, savedModel);
        EXPECT_EQ(savedModel, "MODEL");
        EXPECT_EQ(savedFolder, folder.c_str());
    }
    EXPECT_TRUE(sink.calls.empty());
}

TEST_F(ImportRoad, AFailedImportSendsNoFinalEndAndKeepsThePreviousPaths)
{
    MinimalExport();
    ASSERT_EQ(Import(), 1);
    data.setNotification(&sink);
    EXPECT_EQ(data.ReadData(folder.c_str(), "NOSUCH", 1), 0);
    // The range opened by begin:9 is left open: the import stops before the first table and no end
    // follows, so a sink can't count on an end for each begin.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"text:ReadDataFromEtabs2", "text:Read Data From Etabs2", "begin:9",
                                                    "text:读取模型信息...\n"}));
    CString savedFolder, savedModel;
    // The return value is 0 after the failure while the strings still receive the paths of the
    // last good import, so filled strings alone don't mean success.
    EXPECT_EQ(data.GetPathName(savedFolder, savedModel), 0);
    EXPECT_EQ(savedModel, "MODEL");
    EXPECT_EQ(IsImportDone(), 0);
}

// Exports copied from Windows keep their names' case, and hosts hand folders with either separator.
TEST_F(ImportRoad, TheDatabaseIsFoundWhateverTheCaseOfItsNameAndTheFolderEnding)
{
    MinimalExport();
    // Written in lower case but asked for as MODEL, which on a case-sensitive file system works
    // only if the lookup ignores case. Import() is not used because it writes the export without
    // this name.
    folder = fx.Write("model");
    for (std::string given : {folder, folder + "/", folder + "\\"}) {
        SCOPED_TRACE(given);
        EXPECT_EQ(data.ReadData(given.c_str(), "MODEL", 1), 1);
    }
}

}  // namespace
