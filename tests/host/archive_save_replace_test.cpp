// --save replaces the archive only once the whole model is on the disk: a save that fails half-way
// (here at a file-size limit) keeps the old archive and leaves no temporary file, and a save over
// one of the export's own files, however it is spelt, is refused before anything is written.
#include "model/structure/RbDataObj.h"
#include "platform/CArchive.h"
#include "tests/host/HostRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A model of stories stories, saved to path.
void SaveStories(const std::string& path, int stories)
{
    RbDataObj model;
    for (int i = 0; i < stories; ++i) {
        RbStory* story = new RbStory(&model);
        story->SetName(("S" + std::to_string(i + 1)).c_str());
        model.m_arStories.Add(story);
    }
    CArchive ar(path.c_str(), CArchive::store);
    model.Save(ar);
    ar.Close();
}

std::set<std::string> FolderEntries(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}

// The job in a child process whose files may not grow past limit bytes; a write past it fails with
// "file too large" (SIGXFSZ, which would end the child, is ignored). Its standard error goes to errFile.
int RunJobWithFileSizeLimit(std::vector<const char*> args, rlim_t limit, const std::string& errFile)
{
    pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit rl;
        getrlimit(RLIMIT_FSIZE, &rl);
        const rlim_t unlimited = rl.rlim_cur;
        rl.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &rl);
        HostRunResult run = RunJob(args);
        rl.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &rl);
        std::ofstream(errFile) << run.err;
        _exit(run.status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program itself under the shell's file-size limit (1 block), the signal left as the shell has it.
int RunProgramWithFileSizeLimit(const std::string& source, const std::string& target, const std::string& errFile)
{
    std::string command = "ulimit -f 1 && exec '" + std::string(RC_BINARY_DIR) + "/rcmodel' --load '" + source +
                          "' --save '" + target + "' </dev/null >/dev/null 2>'" + errFile + "'";
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(ArchiveSaveReplace, ASaveCutShortKeepsTheOldArchiveAndLeavesNoTemporaryFile)
{
    TempFolder folder, logs;
    std::string source = folder.Path() + "big.rcm", target = folder.Path() + "old.rcm";
    SaveStories(source, 400);
    SaveStories(target, 1);
    const std::string before = ReadFileBytes(target);
    const std::set<std::string> entries = FolderEntries(folder.Path());
    ASSERT_GT(ReadFileBytes(source).size(), 4096u);

    std::string err = logs.Path() + "err";
    struct Way { const char* what; std::function<int()> run; };
    const Way ways[] = {
        {"the job under a limit of its own",
         [&] { return RunJobWithFileSizeLimit({"--load", source.c_str(), "--save", target.c_str()}, before.size() + 16, err); }},
        {"the program under the shell's limit", [&] { return RunProgramWithFileSizeLimit(source, target, err); }},
    };
    for (const Way& way : ways) {
        EXPECT_EQ(way.run(), 1) << way.what;
        EXPECT_NE(ReadFileBytes(err).find("rcmodel: cannot save the archive " + target + ": file too large"),
                  std::string::npos)
            << way.what << ": " << ReadFileBytes(err);
        EXPECT_EQ(ReadFileBytes(target), before) << way.what << ": the old archive is kept whole";
        EXPECT_EQ(FolderEntries(folder.Path()), entries) << way.what << ": the temporary file is removed";
    }
}

// The name of a temporary file of a save in the folder, or "".
std::string TemporaryIn(const std::string& folder)
{
    for (const std::string& name : FolderEntries(folder))
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) return name;
    return std::string();
}

// The program loading source and saving it to target, stopped (SIGSTOP) at the first moment its
// temporary file is seen; its pid, or -1 when it finished first (its status then in *status).
pid_t StartSaveAndCatchItsTemporary(const std::string& source, const std::string& target, const std::string& folder,
                                    int* status)
{
    const std::string program = std::string(RC_BINARY_DIR) + "/rcmodel";
    pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(program.c_str(), program.c_str(), "--load", source.c_str(), "--save", target.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    for (;;) {
        if (!TemporaryIn(folder).empty()) {
            kill(child, SIGSTOP);
            if (!TemporaryIn(folder).empty()) return child;
            kill(child, SIGCONT);
        }
        if (waitpid(child, status, WNOHANG) == child) return -1;
    }
}

// Stopped by SIGTERM or SIGINT while it writes the temporary file, the program removes it and
// ends by that signal; the old archive stays.
TEST(ArchiveSaveReplace, AStopSignalDuringASaveRemovesTheTemporaryFileAndEndsByTheSignal)
{
    TempFolder folder;
    std::string source = folder.Path() + "big.rcm", target = folder.Path() + "old.rcm";
    SaveStories(source, 20000);
    SaveStories(target, 1);
    const std::string before = ReadFileBytes(target);
    for (int signo : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signo));
        pid_t child = -1;
        int status = 0;
        for (int attempt = 0; attempt < 20 && child < 0; ++attempt)
            child = StartSaveAndCatchItsTemporary(source, target, folder.Path(), &status);
        if (child < 0) {
            ADD_FAILURE() << "every save finished before its temporary file was seen";
            continue;
        }
        kill(child, signo);
        kill(child, SIGCONT);
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signo) << "status " << status;
        EXPECT_EQ(TemporaryIn(folder.Path()), "");
        EXPECT_EQ(ReadFileBytes(target), before);
    }
}

TEST(ArchiveSaveReplace, ASaveReplacesTheFileALinkNamesAndKeepsItsPermissions)
{
    TempFolder folder;
    std::string source = folder.Path() + "new.rcm", real = folder.Path() + "real.rcm", link = folder.Path() + "link.rcm";
    SaveStories(source, 3);
    SaveStories(real, 1);
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    HostRunResult run = RunJob({"--load", source.c_str(), "--save", link.c_str()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(real), ReadFileBytes(source));
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ArchiveSaveReplace, ASaveOverTheExportsOwnFilesIsRefusedHoweverItIsSpelt)
{
    TempFolder folder;
    HostRunResult generated =
        RunProgram("rcmodel-genexport", "--stories 1 --bays 1 1 " + folder.Path() + "x M", folder.Path());
    ASSERT_EQ(generated.status, 0) << generated.err;
    std::string exportFolder = folder.Path() + "x", mdb = exportFolder + "/M.mdb", et = exportFolder + "/M.$et";
    const std::string mdbBytes = ReadFileBytes(mdb), etBytes = ReadFileBytes(et);
    std::string linked = folder.Path() + "linked.rcm", hard = folder.Path() + "hard.rcm";
    ASSERT_EQ(symlink(mdb.c_str(), linked.c_str()), 0);
    ASSERT_EQ(link(et.c_str(), hard.c_str()), 0);
    struct Case { const char* what; std::string save; const std::string* own; };
    const Case cases[] = {
        {"the database", mdb, &mdb},
        {"the database by another path", exportFolder + "/./../x/M.mdb", &mdb},
        {"a link to the database", linked, &mdb},
        {"the text file", et, &et},
        {"a second name of the text file", hard, &et},
    };
    for (const Case& c : cases) {
        HostRunResult run = RunJob({exportFolder.c_str(), "M", "--save", c.save.c_str()});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find("cannot save the archive " + c.save + ": it is the export's own file " + *c.own),
                  std::string::npos)
            << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what;
    }
    EXPECT_EQ(ReadFileBytes(mdb), mdbBytes);
    EXPECT_EQ(ReadFileBytes(et), etBytes);
}

}  // namespace
