// The rcmodel job end to end on exports: the generated sample imports with its stories and support
// points and survives a save and load; an export that the import refuses ends with status 1 and
// the reason; the import's question about missing combinations is answered by --answer.
#include "tests/host/HostRun.h"
#include "tests/host/OneStoryExport.h"
#include "tests/support/ExportFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The summary from its stories to the lists of reports, which an archive does not keep (nor the
// export's version and units above the stories).
std::string ModelPart(const std::string& out, const std::string& reportsHeading)
{
    size_t stories = out.find("Stories: "), reports = out.find(reportsHeading);
    if (stories == std::string::npos || reports == std::string::npos) return out;
    return out.substr(stories, reports - stories);
}

TEST(SampleImportRun, TheGeneratedSampleImportsAndItsArchiveLoadsToTheSameSummary)
{
    TempFolder folder;
    HostRunResult generated = RunProgram("rcmodel-genexport", "--stories 6 --bays 3 3 --core " + folder.Path() + "x S",
                                         folder.Path());
    ASSERT_EQ(generated.status, 0) << generated.err;
    std::string archive = folder.Path() + "s.rcm";
    std::string exportFolder = folder.Path() + "x";
    HostRunResult imported = RunJob({exportFolder.c_str(), "S", "--save", archive.c_str()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("Stories: 6 (base at 0 mm)"), std::string::npos) << imported.out;
    EXPECT_NE(imported.out.find("Model: " + exportFolder + "/S\nETABS version: 9.7.4; units: KN-M\n"), std::string::npos)
        << imported.out;
    // Each story's beam spans, columns, walls, spandrels and boundary elements, then its
    // similar-story group: the first story stands alone, and so does the roof.
    EXPECT_NE(imported.out.find("     1  STORY1                      0         4500         4500     26       12      7"
                                "          1         5  1\n"),
              std::string::npos)
        << imported.out;
    EXPECT_NE(imported.out.find("     5  STORY5                  14400        17700         3300     26       12      7"
                                "          1         5  2\n"),
              std::string::npos)
        << imported.out;
    EXPECT_NE(imported.out.find("     6  STORY6                  17700        21000         3300     26       12      7"
                                "          1         5  3\n"),
              std::string::npos)
        << imported.out;
    EXPECT_NE(imported.out.find("support points (combinations)                20\n"), std::string::npos) << imported.out;
    EXPECT_NE(imported.out.find("Errors: none\nDoubtful: none\nNotes: none\n"), std::string::npos) << imported.out;
    // Per story the frame's continuous beams and the two lines of secondary beams over them.
    EXPECT_NE(imported.out.find("Beam groups: 84\n"), std::string::npos) << imported.out;
    EXPECT_NE(imported.out.find(u8"  L 非框架梁"), std::string::npos) << imported.out;
    EXPECT_NE(imported.err.find(u8"导入数据完成."), std::string::npos) << imported.err;
    // The like beams and column stacks of the six stories are grouped after the import, and the
    // merges travel with the archive (the loaded summary below must match).
    EXPECT_NE(imported.out.find("  beam merges                                   9\n"), std::string::npos) << imported.out;
    EXPECT_NE(imported.out.find("  column merges                                 2\n"), std::string::npos) << imported.out;

    HostRunResult loaded = RunJob({"--load", archive.c_str()});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(ModelPart(loaded.out, "Reports: "), ModelPart(imported.out, "Errors: "));
    EXPECT_EQ(loaded.out.find("ETABS version"), std::string::npos) << loaded.out;
}

TEST(SampleImportRun, TheProgramImportsTheBuildsSample)
{
    TempFolder folder;
    HostRunResult run = RunProgram("rcmodel", std::string(RC_BINARY_DIR) + "/sample SAMPLE", folder.Path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Stories: 6"), std::string::npos) << run.out;
    // The core's wall ends and corners on each of the six stories get their boundary elements.
    EXPECT_NE(run.out.find("  boundary elements                            30\n"), std::string::npos) << run.out;
    // Standard error is a file here: the steps' texts, one plain line each, and no bar.
    EXPECT_NE(run.err.find(u8"\n正在打断梁段...\n正在读取配筋信息...\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[###"), std::string::npos) << run.err;
}

// An export with the required tables and one story, but without support reactions.
void WriteExportWithoutReactions(ExportFixture& fx)
{
    AddOneStoryTables(fx);
    fx.Write("M");
}

TEST(SampleImportRun, TheQuestionAboutMissingCombinationsIsAnsweredByTheCommandLine)
{
    ExportFixture fx;
    WriteExportWithoutReactions(fx);
    HostRunResult goOn = RunJob({fx.Folder().c_str(), "M", "--answer", "no"});
    ASSERT_EQ(goOn.status, 0) << goOn.err;
    EXPECT_NE(goOn.err.find(u8"[warning: 警告] 在ETABS中输出mdb时您可能没有选择输出所有荷载组合"), std::string::npos)
        << goOn.err;
    EXPECT_NE(goOn.err.find("-> No"), std::string::npos);
    EXPECT_NE(goOn.out.find("Stories: 1"), std::string::npos) << goOn.out;
    // The question is among the notes, with the optional tables that this export lacks.
    const std::string notes = goOn.out.substr(goOn.out.find("\nNotes: "));
    EXPECT_NE(notes.find(u8"\n  - question: 在ETABS中输出mdb时"), std::string::npos) << goOn.out;

    // Without --answer the default button, Yes, ends the import, and the failure says how to go on.
    HostRunResult stop = RunJob({fx.Folder().c_str(), "M"});
    EXPECT_EQ(stop.status, 1);
    EXPECT_NE(stop.err.find("-> Yes"), std::string::npos) << stop.err;
    EXPECT_NE(stop.err.find("rcmodel: nothing was imported from " + fx.Folder() + "/M\n"), std::string::npos) << stop.err;
    EXPECT_NE(stop.err.find("rcmodel " + fx.Folder() + " M --answer no imports without the load combinations"),
              std::string::npos)
        << stop.err;
    EXPECT_EQ(stop.out, "");
    // Yes given on the command line is the person's own choice: nothing to suggest.
    HostRunResult chosen = RunJob({fx.Folder().c_str(), "M", "--answer", "yes"});
    EXPECT_EQ(chosen.status, 1);
    EXPECT_EQ(chosen.err.find("--answer no"), std::string::npos) << chosen.err;
}

struct Refusal
{
    const char* what;
    const char* model;
    const char* reason;  // UTF-8
};

TEST(SampleImportRun, AnExportThatTheImportRefusesEndsWithStatusOneAndTheReason)
{
    ExportFixture fx;
    fx.Table("Control Parameters").Row({{"ProgramName", "ETABS"}, {"Version", "9.0.8"}, {"CurrUnits", "N-MM"}});
    fx.Write("NOSTORY");
    const Refusal cases[] = {
        {"a required table missing", "NOSTORY", u8"导入数据库中没有[Story Data]，无法进行后处理！"},
        {"no database", "ABSENT", "cannot open file"},
    };
    for (const Refusal& c : cases) {
        HostRunResult run = RunJob({fx.Folder().c_str(), c.model});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(std::string("rcmodel: nothing was imported from ") + fx.Folder() + "/" + c.model),
                  std::string::npos)
            << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.what << ": " << run.err;
    }
}

}  // namespace
