// The import of a generated plan saves, byte for byte, the archive that the job saved before its
// look-ups were indexed: the plan is large enough that the node, column and span indexes answer
// most of the look-ups, so any answer they give otherwise than the scans shows in the archive.
// A tall plan (40 stories) saves the archive saved before the grouping across floors worked each
// group's sums and maxima once: its size and digest, and those of its merges, are kept here.
//
// The archive was saved by the command-line job, run on the export folder "plan" (the archive keeps
// the folder's name as given); after a change that alters results on purpose, regenerate it from the
// repository's root with the build in build/:
//   R=$PWD; rm -rf /tmp/rcmodel-golden && mkdir /tmp/rcmodel-golden && cd /tmp/rcmodel-golden &&
//   $R/build/rcmodel-genexport --stories 2 --bays 6 5 --core plan M &&
//   $R/build/rcmodel plan M --save $R/tests/host/data/generated_2_stories_6x5_core.rcm; cd $R
// The tall plan's figures are then the ones its test prints as differing.
#include "grouping/RbMergeSet.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelJob.h"
#include "tests/host/HostRun.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// FNV-1a over the bytes.
template <class Bytes>
uint64_t Digest(const Bytes& bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// The archive that the job saves of the plan the generator makes with the arguments, run in the
// plan's folder "plan" (the archive keeps the folder's name as given), and the model loaded from it
// once the job's own model is gone.
struct SavedPlan
{
    TempFolder folder;
    std::string bytes;
    std::unique_ptr<RbDataObj> model;
};

void SavePlan(const std::string& generatorArguments, SavedPlan& plan)
{
    HostRunResult generated =
        RunProgram("rcmodel-genexport", generatorArguments + " " + plan.folder.Path() + "plan M", plan.folder.Path());
    ASSERT_EQ(generated.status, 0) << generated.err;
    const WorkingFolder inside(plan.folder.Path());
    ASSERT_TRUE(inside.Entered()) << plan.folder.Path();
    HostRunResult run = RunJob({"plan", "M", "--save", "plan.rcm"});
    ASSERT_EQ(run.status, 0) << run.err;
    plan.bytes = ReadFileBytes("plan.rcm");
    plan.model.reset(new RbDataObj);
    RbModelJob(*plan.model).LoadFile("plan.rcm");
}

TEST(GeneratedPlanArchive, TheImportSavesTheArchiveSavedBefore)
{
    const std::string golden = ReadFileBytes(kGolden);
    ASSERT_FALSE(golden.empty()) << kGolden;
    SavedPlan plan;
    ASSERT_NO_FATAL_FAILURE(SavePlan("--stories 2 --bays 6 5 --core", plan));
    EXPECT_EQ(plan.bytes.size(), golden.size());
    EXPECT_EQ(FirstDifference(plan.bytes, golden), -1) << "the archives differ from this byte on";
}

// On 40 stories every beam group repeats up the building: each merge gathers the floors of one
// group and is divided where the members' steel disagrees. Its names, members, form groups and
// unified steel are the merge set's bytes; the figures were taken from the archive saved before.
TEST(GeneratedPlanArchive, ATallPlanSavesTheMergesSavedBefore)
{
    SavedPlan plan;
    ASSERT_NO_FATAL_FAILURE(SavePlan("--stories 40 --bays 8 8 --core", plan));
    RbMergeSet& merges = plan.model->GetMergeSet();
    std::vector<std::string> beams;
    for (int i = 0; i < merges.GetBeamMergeSet().GetSize(); ++i) {
        const RbBeamMerge& merge = *merges.GetBeamMergeSet()[i];
        beams.push_back(std::string(merge.GetName().c_str()) + " x" + std::to_string(merge.Num()));
    }
    // Each merge holds one to seven beams of every floor: the generated steel agrees up the building.
    EXPECT_EQ(beams, (std::vector<std::string>{"KL1(8) x280", "KL2(8) x280", "L1(8) x280", "KL3(4) x40", "KL4(4) x40",
                                               "KL5(4) x80", "KL6(3) x80", "KL7(3) x40", "KL8(3) x40"}));
    EXPECT_EQ(merges.GetColumnMergeSet().GetSize(), 2);
    EXPECT_EQ(Digest(SavedBytes(merges)), 12587881572125847601ull) << "the merges differ";
    EXPECT_EQ(plan.bytes.size(), 12948167u);
    EXPECT_EQ(Digest(plan.bytes), 0xba7c24bada22a633ull) << "the archive differs";
}

}  // namespace
