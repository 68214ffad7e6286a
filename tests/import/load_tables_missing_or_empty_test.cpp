// The auto-mesh, local-axis and load tables of the model import, each missing, present without rows
// or present with rows: a missing or an empty one is skipped with the warning and the import goes
// on to its end; a table with rows is read without one.
#include "import/CEtabsImporter.h"
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <algorithm>
#include <tuple>

namespace {

const char* const kTables[] = {"Frame Auto Mesh", "Frame Local Axes", "Frame Distributed Loads", "Frame Point Loads"};
const char kWarning[] = "text:警告：该表不存在或为空";

enum TableState { kMissing, kEmpty, kWithRows };

class LoadTablesMissingOrEmpty : public ImportTest
{
protected:
    void State(const std::string& table, TableState state)
    {
        if (state == kMissing) return;
        ExportTable& t = fx.Table(table);
        if (state == kEmpty) return;
        if (table == "Frame Auto Mesh")
            t.Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"AutoMesh", "Yes"}});
        else if (table == "Frame Local Axes")
            t.Row({{"Story", "1F"}, {"Line", "C1"}, {"LineType", "Column"}, {"Angle", 90.0}});
        else if (table == "Frame Distributed Loads")
            t.Row({{"Case", "DL"}, {"Story", "1F"}, {"Line", "B1"}, {"Type", "Force"}, {"LoadPerLenA", 1.0}});
        else
            t.Row({{"Case", "DL"}, {"Story", "1F"}, {"Line", "B1"}, {"Type", "Force"}, {"Load", 1.0}});
    }
    int Import()
    {
        std::string folder = fx.Write();
        CEtabsImporter importer(&data);
        importer.setNotification(&sink);
        return importer.ReadModel(folder.c_str(), "MODEL");
    }
    // The call that follows the announcement of the table.
    std::string AfterTable(const std::string& table) const
    {
        auto text = std::find(sink.calls.begin(), sink.calls.end(), "text:正在读取表[" + table + "]...\n");
        if (text == sink.calls.end() || text + 1 == sink.calls.end()) return "(not announced)";
        return *(text + 1);
    }

    RbDataObj data;
    RecordingNotification sink;
};

class EachLoadTable : public LoadTablesMissingOrEmpty,
                      public ::testing::WithParamInterface<std::tuple<const char*, TableState>>
{
};

TEST_P(EachLoadTable, MissingOrEmptyIsSkippedWithTheWarningAndTheImportGoesToItsEnd)
{
    const std::string table = std::get<0>(GetParam());
    const TableState state = std::get<1>(GetParam());
    MinimalExport();
    for (const char* other : kTables) State(other, other == table ? state : kWithRows);
    ASSERT_EQ(Import(), 1);
    for (const char* other : kTables) {
        const bool skipped = other == table && state != kWithRows;
        EXPECT_EQ(AfterTable(other) == kWarning, skipped) << other;
    }
    EXPECT_EQ(sink.calls.back(), "end");
    EXPECT_TRUE(BoxTexts().empty());
    // An optional table the export lacks is a note.
    for (const ReportLog::Report& report : sink.log.reports)
        if (report.text == "警告：该表不存在或为空") {
            EXPECT_EQ(report.kind, ReportClass::Note);
        }
}

std::string CaseName(const ::testing::TestParamInfo<EachLoadTable::ParamType>& info)
{
    static const char* const kStates[] = {"Missing", "Empty", "WithRows"};
    std::string name = std::get<0>(info.param);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name + kStates[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(FourTablesThreeStates, EachLoadTable,
                         ::testing::Combine(::testing::ValuesIn(kTables), ::testing::Values(kMissing, kEmpty, kWithRows)),
                         CaseName);

// An empty load table starts no nested progress run; the step's own progress call still comes.
TEST_F(LoadTablesMissingOrEmpty, AnEmptyDistributedLoadTableStartsNoProgressRun)
{
    MinimalExport();
    State("Frame Distributed Loads", kEmpty);
    ASSERT_EQ(Import(), 1);
    auto text = std::find(sink.calls.begin(), sink.calls.end(), "text:正在读取表[Frame Distributed Loads]...\n");
    ASSERT_NE(text, sink.calls.end());
    ASSERT_GE(sink.calls.end() - text, 3);
    EXPECT_EQ(*(text + 1), kWarning);
    EXPECT_EQ(*(text + 2), "step");
}

}  // namespace
