// What the rcmodel job says about an import that went less than well, on a small export: tables
// missing or empty named in the warnings, a warning repeated over many members in one line, the
// rows on a story the model lacks counted, the question with its answer and the error box under
// headings of their own; and the exit status of --strict.
#include "tests/host/HostRun.h"
#include "tests/host/OneStoryExport.h"
#include "tests/support/ExportFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One story 1F (BASE is the level below it, no story); frame rows that name 20 beams without
// connectivity on 1F and 68 rows on BASE; [Static Load Cases] present without rows, [Coordinate
// Systems] missing, no support reactions (the import asks whether to go on).
void WriteDoubtfulExport(ExportFixture& fx)
{
    AddOneStoryTables(fx);
    fx.Table("Static Load Cases");
    ExportTable& frames = fx.Table("Frame Assignments Summary");
    for (int i = 1; i <= 20; ++i)
        frames.Row({{"Story", "1F"}, {"Line", "B" + std::to_string(i)}, {"LineType", "Beam"}, {"DesignSect", "C500"}});
    for (int i = 1; i <= 68; ++i)
        frames.Row({{"Story", "BASE"}, {"Line", "C" + std::to_string(i)}, {"LineType", "Column"},
                    {"DesignSect", "C500"}});
    fx.Write("M");
}

// The summary's text from its first warnings line on.
std::string Reports(const std::string& out)
{
    size_t at = out.find("\nWarnings: ");
    return at == std::string::npos ? "" : out.substr(at + 1);
}

TEST(ImportSummaryOutput, EachListSaysWhatItHoldsAndRepeatedWarningsTakeOneLine)
{
    ExportFixture fx;
    WriteDoubtfulExport(fx);
    HostRunResult run = RunJob({fx.Folder().c_str(), "M", "--answer", "no"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string reports = Reports(run.out);
    ASSERT_FALSE(reports.empty()) << run.out;
    const char* expected[] = {
        u8"  - [Coordinate Systems]: 警告：该表不存在或为空\n",
        u8"  - [Static Load Cases]: 警告：该表不存在或为空\n",
        u8"  - 20 x 警告：表[Frame Assignments Summary]中有1行的楼层“1F”的梁“…”在模型中不存在，已跳过这些行。\n"
        u8"      names: B1, B2, B3, B4, B5 and 15 more\n",
        u8"  - 警告：表[Frame Assignments Summary]中有68行的楼层“BASE”在模型中不存在，已跳过这些行。\n",
        u8"Questions asked: 1\n  - 在ETABS中输出mdb时您可能没有选择输出所有荷载组合",
        u8"    answered: No\n",
        "Message boxes: 1\n  - [error] An internal error happens!! :-(\n",
    };
    for (const char* line : expected) EXPECT_NE(reports.find(line), std::string::npos) << line << "\n" << reports;
    // The question is not counted among the warnings, nor the error box.
    const std::string warnings = reports.substr(0, reports.find("Questions asked:"));
    EXPECT_EQ(warnings.find(u8"在ETABS中输出mdb时"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("An internal error"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find(" warnings, in "), std::string::npos) << warnings;
}

TEST(ImportSummaryOutput, StrictEndsADoubtfulImportWithThreeAfterSavingAndACleanOneWithZero)
{
    ExportFixture fx;
    WriteDoubtfulExport(fx);
    const std::string archive = fx.Folder() + "/m.rcm";
    HostRunResult lenient = RunJob({fx.Folder().c_str(), "M", "--answer", "no"});
    EXPECT_EQ(lenient.status, 0) << lenient.err;
    HostRunResult doubtful = RunJob({fx.Folder().c_str(), "M", "--answer", "no", "--strict", "--save", archive.c_str()});
    EXPECT_EQ(doubtful.status, 3) << doubtful.err;
    EXPECT_NE(doubtful.out.find("Saved: " + archive), std::string::npos) << doubtful.out;
    EXPECT_FALSE(ReadFileBytes(archive).empty());

    // The archive loads without a report; and the program's own exit status.
    HostRunResult loaded = RunJob({"--load", archive.c_str(), "--strict"});
    EXPECT_EQ(loaded.status, 0) << loaded.err;
    HostRunResult program = RunProgram("rcmodel", std::string(RC_BINARY_DIR) + "/sample SAMPLE --strict", fx.Folder());
    EXPECT_EQ(program.status, 0) << program.out;
    HostRunResult programDoubtful =
        RunProgram("rcmodel", "'" + fx.Folder() + "' M --answer no --strict", fx.Folder());
    EXPECT_EQ(programDoubtful.status, 3) << programDoubtful.err;
}

}  // namespace
