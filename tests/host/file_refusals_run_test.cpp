// The host's files that cannot be used end the job with status 1 and the reason: a FIFO, a device
// or a folder in place of the export's files or the archive (refused at once, where they used to
// block the job or feed it without end), the system's cause of a file error, paths in Chinese
// shown as written, folder or model names that GBK cannot hold, and a save into a folder that is
// not there, refused before the import.
#include "model/structure/RbDataObj.h"
#include "platform/CArchive.h"
#include "tests/host/HostRun.h"
#include "tests/host/OneStoryExport.h"
#include "tests/support/ExportFixture.h"
#include "tests/support/NonRegularFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Runs the job on paths it has to refuse and checks the status and the message on standard error.
// RunJobOn turns a list of strings into the pointers that RunJob takes, so the tests can build
// arguments from temporary paths. The first two tests put special files where the export or the
// archive belongs, the third checks the wording of file errors with Chinese names, and the last
// shows that a bad save folder stops the job before it imports.
HostRunResult RunJobOn(const std::vector<std::string>& args)
{
    // The pointers refer to the strings in args, which must stay unchanged until RunJob returns.
    std::vector<const char*> words;
    for (const std::string& a : args) words.push_back(a.c_str());
    return RunJob(words);
}

TEST(FileRefusalsRun, NonRegularFilesInPlaceOfTheExportsFilesAreRefusedByKind)
{
    TempFolder folder;
    ExportFixture fx;
    fx.Table("Story Data").Row({{"Story", "STORY1"}, {"Elevation", 3000.0}});
    const std::string exportFolder = fx.Write("M");
    struct Part { const char* special; const char* other; };
    // Each round replaces one of the export's two files and keeps the other good, so the refusal
    // can only concern the special one.
    for (const Part& part : {Part{"M.mdb", "M.$et"}, Part{"M.$et", "M.mdb"}}) {
        for (const SpecialFile& f : MakeNonRegularFiles(folder.Path() + part.special + "/", part.special)) {
            // The export's other file stays a good one beside the special file.
            std::string sub = f.path.substr(0, f.path.rfind('/'));
            // The unnamed stream is closed at the end of this statement, so the copy is complete
            // on disk before the job starts.
            std::ofstream(sub + "/" + part.other, std::ios::binary) << ReadFileBytes(exportFolder + "/" + part.other);
            HostRunResult run = RunJobOn({sub, "M"});
            EXPECT_EQ(run.status, 1) << f.what << " as " << part.special;
            EXPECT_NE(run.err.find("rcmodel: the export's file " + f.path + " is " + f.kind + ", not a regular file"),
                      std::string::npos)
                << run.err;
        }
    }
}

TEST(FileRefusalsRun, NonRegularFilesInPlaceOfTheArchiveAreRefusedByKindForLoadAndSave)
{
    TempFolder folder;
    ExportFixture fx;
    const std::string exportFolder = fx.Write("M");
    // Each special file is tried both ways, as the archive to load and as the one to save. The two
    // messages differ only in "open" and "save".
    for (const SpecialFile& f : MakeNonRegularFiles(folder.Path(), "a.rcm")) {
        HostRunResult load = RunJobOn({"--load", f.path});
        EXPECT_EQ(load.status, 1) << f.what;
        EXPECT_NE(load.err.find("rcmodel: cannot open the archive " + f.path + ": is " + f.kind + ", not a regular file"),
                  std::string::npos)
            << load.err;
        HostRunResult save = RunJobOn({exportFolder, "M", "--save", f.path});
        EXPECT_EQ(save.status, 1) << f.what;
        EXPECT_NE(save.err.find("rcmodel: cannot save the archive " + f.path + ": is " + f.kind + ", not a regular file"),
                  std::string::npos)
            << save.err;
    }
}

TEST(FileRefusalsRun, FileErrorsGiveTheirCauseWithTheNameAsWritten)
{
    TempFolder folder;
    const std::string chinese = folder.Path() + u8"数据";
    mkdir(chinese.c_str(), 0777);
    // The folder does exist, so the job can refuse it only for its name: GBK has no code for the
    // emoji, while it does hold the Chinese characters around it.
    mkdir((chinese + u8"/😀").c_str(), 0777);
    const std::string archive = chinese + u8"/模型.rcm";
    {
        // A real archive, closed before the job reads it, lets the case with "--load" and "--save"
        // fail on the save folder and not on the load.
        RbDataObj model;
        CArchive ar(archive.c_str(), CArchive::store);
        model.Save(ar);
        ar.Close();
    }
    struct Case { const char* what; std::vector<std::string> args; std::string message; };
    const Case cases[] = {
        {"a missing archive", {"--load", chinese + u8"/无.rcm"},
         "cannot open the archive " + chinese + u8"/无.rcm: no such file or folder"},
        {"a save into a missing folder", {"--load", archive, "--save", chinese + u8"/无/x.rcm"},
         "cannot save the archive " + chinese + u8"/无/x.rcm: no folder " + chinese + u8"/无"},
        {"a folder name outside GBK", {chinese + u8"/😀", "M"},
         "the folder name " + chinese + u8"/😀 cannot be represented in GBK"},
        {"a model name outside GBK", {chinese, u8"M😀"}, u8"the model name M😀 cannot be represented in GBK"},
    };
    for (const Case& c : cases) {
        HostRunResult run = RunJobOn(c.args);
        EXPECT_EQ(run.status, 1) << c.what;
        // The line break in the searched text makes the message end there, so extra words after
        // the cause would fail the test.
        EXPECT_NE(run.err.find("rcmodel: " + c.message + "\n"), std::string::npos) << c.what << ": " << run.err;
    }
}

TEST(FileRefusalsRun, ASaveIntoAFolderThatIsNotThereFailsBeforeTheImport)
{
    TempFolder folder;
    ExportFixture fx;
    // These tables make an export that can be imported, so the bad save folder is what stops the
    // job.
    AddOneStoryTables(fx);
    const std::string exportFolder = fx.Write("M");
    std::ofstream(folder.Path() + "file") << "not a folder";
    struct Case { const char* what; std::string save; std::string folder; };
    // The message names the whole folder part of the save path, not the first level that is
    // missing: "none/deeper", although "none" is missing too.
    const Case cases[] = {
        {"a missing folder", folder.Path() + "none/a.rcm", folder.Path() + "none"},
        {"a missing folder under a missing one", folder.Path() + "none/deeper/a.rcm", folder.Path() + "none/deeper"},
        {"a file in place of the folder", folder.Path() + "file/a.rcm", folder.Path() + "file"},
    };
    for (const Case& c : cases) {
        HostRunResult run = RunJobOn({exportFolder, "M", "--answer", "no", "--save", c.save});
        EXPECT_EQ(run.status, 1) << c.what;
        // The whole of standard error is compared, not searched, and standard output must be
        // empty: an import that had started would have left its reports there.
        EXPECT_EQ(run.err, "rcmodel: cannot save the archive " + c.save + ": no folder " + c.folder + "\n") << c.what;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

}  // namespace
