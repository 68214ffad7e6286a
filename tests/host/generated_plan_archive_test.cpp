// The import of a generated plan saves, byte for byte, the archive that the job saved before its
// look-ups were indexed: the plan is large enough that the node, column and span indexes answer
// most of the look-ups, so any answer they give otherwise than the scans shows in the archive.
//
// The archive was saved by the command-line job, run on the export folder "plan" (the archive keeps
// the folder's name as given); after a change that alters results on purpose, regenerate it from the
// repository's root with the build in build/:
//   R=$PWD; rm -rf /tmp/rcmodel-golden && mkdir /tmp/rcmodel-golden && cd /tmp/rcmodel-golden &&
//   $R/build/rcmodel-genexport --stories 2 --bays 6 5 --core plan M &&
//   $R/build/rcmodel plan M --save $R/tests/host/data/generated_2_stories_6x5_core.rcm; cd $R
#include "tests/host/HostRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

const char kGolden[] = RC_SOURCE_DIR "/tests/host/data/generated_2_stories_6x5_core.rcm";

// Works in another folder for as long as it lives.
class WorkingFolder
{
public:
    explicit WorkingFolder(const std::string& path)
    {
        char previous[PATH_MAX];
        if (getcwd(previous, sizeof previous)) m_previous = previous;
        m_entered = chdir(path.c_str()) == 0;
    }
    ~WorkingFolder()
    {
        if (!m_previous.empty() && chdir(m_previous.c_str()) != 0) std::perror("chdir");
    }
    bool Entered() const { return m_entered; }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::string m_previous;
    bool m_entered;
};

// The offset of the first byte where the two differ, or -1 when they are the same.
long FirstDifference(const std::string& a, const std::string& b)
{
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(common);
}

TEST(GeneratedPlanArchive, TheImportSavesTheArchiveSavedBefore)
{
    const std::string golden = ReadFileBytes(kGolden);
    ASSERT_FALSE(golden.empty()) << kGolden;
    TempFolder folder;
    HostRunResult generated =
        RunProgram("rcmodel-genexport", "--stories 2 --bays 6 5 --core " + folder.Path() + "plan M", folder.Path());
    ASSERT_EQ(generated.status, 0) << generated.err;

    std::string saved;
    {
        const WorkingFolder inside(folder.Path());
        ASSERT_TRUE(inside.Entered()) << folder.Path();
        HostRunResult run = RunJob({"plan", "M", "--save", "plan.rcm"});
        ASSERT_EQ(run.status, 0) << run.err;
        saved = ReadFileBytes("plan.rcm");
    }
    EXPECT_EQ(saved.size(), golden.size());
    EXPECT_EQ(FirstDifference(saved, golden), -1) << "the archives differ from this byte on";
}

}  // namespace
