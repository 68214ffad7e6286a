// What the rcmodel job says about an import that went less than well, on a small export, in three
// lists by class: tables missing or empty named in the notes, a warning repeated over many members
// in one line, the rows on a story the model lacks counted with the error box they raise, the base
// level's rows a note without a box, the question with its answer among the notes; and the exit
// status of --strict, which only the doubtful decide.
#include "tests/host/HostRun.h"
#include "tests/host/OneStoryExport.h"
#include "tests/support/ExportFixture.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// One story 1F (BASE is the level below it, no story); frame rows that name 20 beams without
// connectivity on 1F, 68 rows on BASE and 3 on 9F, which is no level at all; a concrete of 27.5
// N/mm2, which the code takes as C27; [Static Load Cases] present without rows, [Coordinate
// Systems] missing, no support reactions (the import asks whether to go on).
void WriteDoubtfulExport(ExportFixture& fx)
{
    AddOneStoryTables(fx);
    fx.Table("Material Properties").Row({{"Material", "C27"}, {"DesignType", "Concrete"}, {"ConcFc", 27.5}});
    fx.Table("Frame Section Properties")
        .Row({{"SectionName", "B300X600"}, {"Material", "C27"}, {"Shape", "Rectangular"}, {"Depth", 600.0},
              {"WidthTop", 300.0}, {"ConcCol", "No"}, {"ConcBeam", "Yes"}});
    fx.Table("Static Load Cases");
    ExportTable& frames = fx.Table("Frame Assignments Summary");
    for (int i = 1; i <= 20; ++i)
        frames.Row({{"Story", "1F"}, {"Line", "B" + std::to_string(i)}, {"LineType", "Beam"}, {"DesignSect", "C500"}});
    for (int i = 1; i <= 68; ++i)
        frames.Row({{"Story", "BASE"}, {"Line", "C" + std::to_string(i)}, {"LineType", "Column"},
                    {"DesignSect", "C500"}});
    for (int i = 1; i <= 3; ++i)
        frames.Row({{"Story", "9F"}, {"Line", "B" + std::to_string(i)}, {"LineType", "Beam"}, {"DesignSect", "C500"}});
    fx.Write("M");
}

// The list of the summary under that heading, up to the next heading (or the end).
std::string List(const std::string& out, const std::string& heading)
{
    size_t at = out.find("\n" + heading + ": ");
    if (at == std::string::npos) return "";
    size_t end = at + 1;
    for (const char* next : {"\nErrors: ", "\nDoubtful: ", "\nNotes: ", "\nSaved: "}) {
        size_t found = out.find(next, at + 1);
        if (found != std::string::npos && (end == at + 1 || found < end)) end = found;
    }
    return out.substr(at + 1, end == at + 1 ? std::string::npos : end - at);
}

struct Listed
{
    const char* heading;
    const char* line;  // UTF-8
};

TEST(ImportSummaryOutput, EachReportIsListedUnderItsClassAndRepeatedOnesTakeOneLine)
{
    ExportFixture fx;
    WriteDoubtfulExport(fx);
    HostRunResult run = RunJob({fx.Folder().c_str(), "M", "--answer", "no"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Listed expected[] = {
        {"Errors", "Errors: none\n"},
        {"Doubtful", u8"  - 20 x 警告：表[Frame Assignments Summary]中有1行的楼层“1F”的梁“…”在模型中不存在，已跳过这些行。\n"
                     u8"      names: B1, B2, B3, B4, B5 and 15 more\n"},
        {"Doubtful", u8"  - 材料 C27 混凝土强度不符合中国规范! 取整后按 C27 采用.\n"},
        // The box that a story the model lacks raises, with the warning that explains it.
        {"Doubtful", u8"  - message box [error] An internal error happens!! :-(\n"
                     u8"    because: 警告：表[Frame Assignments Summary]中有3行的楼层“9F”在模型中不存在，已跳过这些行。\n"},
        {"Notes", u8"  - [Coordinate Systems]: 警告：该表不存在或为空\n"},
        {"Notes", u8"  - [Static Load Cases]: 警告：该表不存在或为空\n"},
        {"Notes", u8"  - 表[Frame Assignments Summary]中有68行属于基底“BASE”，基底不是楼层，这些行不是楼层的构件，未导入。\n"},
        {"Notes", u8"  - question: 在ETABS中输出mdb时您可能没有选择输出所有荷载组合"},
        {"Notes", u8"    answered: No\n"},
    };
    for (const Listed& c : expected) {
        const std::string list = List(run.out, c.heading);
        EXPECT_NE(list.find(c.line), std::string::npos) << c.heading << ": " << c.line << "\n" << run.out;
    }
    // The base level's rows raise no box, and nothing else does: one box in all.
    EXPECT_EQ(run.out.find("message box"), run.out.rfind("message box")) << run.out;
    EXPECT_EQ(List(run.out, "Doubtful").find(u8"“BASE”"), std::string::npos) << run.out;
    EXPECT_NE(List(run.out, "Doubtful").find(" reports, in "), std::string::npos) << run.out;

    // Each missing table is named, once, however often and with whichever colon it is read.
    const std::string notes = List(run.out, "Notes");
    EXPECT_EQ(notes.find(u8"  - 警告：该表"), std::string::npos) << notes;
    EXPECT_EQ(notes.find(u8" x 警告：该表"), std::string::npos) << notes;
    for (const char* table : {"[Preferences - General Structural Information]: ",
                              "[Preferences - Shear Wall Design - Chinese 2002]: ", "[Beam Connectivity Data]: "}) {
        EXPECT_NE(notes.find(table), std::string::npos) << table << "\n" << notes;
        EXPECT_EQ(notes.find(table), notes.rfind(table)) << table << "\n" << notes;
    }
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

// Runs the SQL on the SQLite database at path; false when it fails.
bool ChangeDatabase(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    bool done = sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK &&
                sqlite3_changes(db) > 0;
    sqlite3_close(db);
    return done;
}

TEST(ImportSummaryOutput, StrictPassesASoundGeneratedExportAndEndsWithThreeOnAGradeTheCodeRounds)
{
    TempFolder folder;
    HostRunResult generated =
        RunProgram("rcmodel-genexport", "--stories 3 --bays 2 2 --core " + folder.Path() + "x S", folder.Path());
    ASSERT_EQ(generated.status, 0) << generated.err;
    const std::string exportFolder = folder.Path() + "x";
    HostRunResult sound = RunJob({exportFolder.c_str(), "S", "--strict"});
    EXPECT_EQ(sound.status, 0) << sound.out;
    EXPECT_NE(sound.out.find("\nDoubtful: none\n"), std::string::npos) << sound.out;

    // 27.5 N/mm2 (in kN/m2, as the export gives it) is no grade of the code, which takes C27.
    ASSERT_TRUE(ChangeDatabase(exportFolder + "/S.mdb",
                               "UPDATE \"Material Properties\" SET ConcFc = 27500.0 WHERE Material = 'C30'"));
    HostRunResult rounded = RunJob({exportFolder.c_str(), "S", "--strict"});
    EXPECT_EQ(rounded.status, 3) << rounded.out;
    EXPECT_NE(List(rounded.out, "Doubtful").find(u8"取整后按 C27 采用"), std::string::npos) << rounded.out;
    // Without --strict the same import is a success.
    EXPECT_EQ(RunJob({exportFolder.c_str(), "S"}).status, 0);
}

}  // namespace
