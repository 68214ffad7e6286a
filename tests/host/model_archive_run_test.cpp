// The rcmodel job on saved archives: --load of a saved model and its summary (stories with their
// levels, member counts), --save after --load giving the same archive, and the clear failures of a
// missing or damaged archive, a save that cannot be written and a folder that is not there.
#include "model/structure/RbDataObj.h"
#include "platform/CArchive.h"
#include "tests/host/HostRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A model of three stories (4.5 m, then 3.3 m twice) on a base at -1.5 m, saved to path.
void SaveThreeStories(const std::string& path)
{
    RbDataObj model;
    model.SetBase(-1500);
    const char* names[] = {"1F", "2F", "屋面"};
    const WORD heights[] = {4500, 3300, 3300};
    for (int i = 0; i < 3; ++i) {
        RbStory* story = new RbStory(&model);
        story->SetName(names[i]);
        story->GetLevel().byNumber = static_cast<BYTE>(i + 1);
        story->GetLevel().byBelow = static_cast<BYTE>(i);
        story->GetLevel().wHeight = heights[i];
        story->GetLevel().bySimilar = 1;
        model.m_arStories.Add(story);
    }
    model.SetOk(1);
    CArchive ar(path.c_str(), CArchive::store);
    model.Save(ar);
    ar.Close();
}

TEST(ModelArchiveRun, TheLoadOfASavedEmptyModelPrintsAnEmptySummary)
{
    TempFolder folder;
    std::string archive = folder.Path() + "empty.rcm";
    {
        RbDataObj model;
        CArchive ar(archive.c_str(), CArchive::store);
        model.Save(ar);
        ar.Close();
    }
    HostRunResult run = RunJob({"--load", archive.c_str()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Model: archive " + archive), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Stories: 0 (base at 0 mm)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Members:\n  beam spans "), std::string::npos) << run.out;
    // The archive keeps no reports of the import that made it: the summary says so, in place of
    // three empty lists that would claim a clean import.
    EXPECT_NE(run.out.find("\nReports: not kept in the archive (the errors, doubtful reports and notes of its import)\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Errors:"), std::string::npos) << run.out;
}

TEST(ModelArchiveRun, TheSummaryListsTheStoriesFromTheTopWithTheirLevels)
{
    TempFolder folder;
    std::string archive = folder.Path() + "three.rcm";
    SaveThreeStories(archive);
    HostRunResult run = RunJob({"--load", archive.c_str()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Stories: 3 (base at -1500 mm)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(u8"     3  屋面                     6300         9600         3300      0        0      0"
                           "          0         0  1\n"),
              std::string::npos)
        << run.out;
    size_t top = run.out.find(u8"屋面"), middle = run.out.find("2F"), bottom = run.out.find("1F");
    ASSERT_NE(top, std::string::npos) << run.out;
    EXPECT_LT(top, middle);
    EXPECT_LT(middle, bottom);
    // number, name, floor, top, height, the member counts, similar-story group
    EXPECT_NE(run.out.find("     2  2F                       3000         6300         3300      0        0      0"
                           "          0         0  1\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("     1  1F                      -1500         3000         4500      0        0      0"
                           "          0         0  1\n"),
              std::string::npos)
        << run.out;
}

TEST(ModelArchiveRun, SavingALoadedModelWritesTheSameArchive)
{
    TempFolder folder;
    std::string first = folder.Path() + "first.rcm", second = folder.Path() + "second.rcm";
    SaveThreeStories(first);
    HostRunResult run = RunJob({"--load", first.c_str(), "--save", second.c_str()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Saved: " + second), std::string::npos);
    EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first));
}

// Axis nodes 1 and 2 share a bucket of the map; a load puts the bucket's chain back reversed, so a
// loaded model saved again lists them the other way round, and a second round gives the first image.
TEST(ModelArchiveRun, ALoadedModelSavedAgainListsItsNodesReversedUntilItIsLoadedOnceMore)
{
    TempFolder folder;
    std::string first = folder.Path() + "first.rcm", second = folder.Path() + "second.rcm",
                third = folder.Path() + "third.rcm";
    {
        RbDataObj model;
        model.m_mapAxisNode.SetAt(1, CPoint2d(0, 0));
        model.m_mapAxisNode.SetAt(2, CPoint2d(6000, 0));
        CArchive ar(first.c_str(), CArchive::store);
        model.Save(ar);
        ar.Close();
    }
    ASSERT_EQ(RunJob({"--load", first.c_str(), "--save", second.c_str()}).status, 0);
    ASSERT_EQ(RunJob({"--load", second.c_str(), "--save", third.c_str()}).status, 0);
    EXPECT_NE(ReadFileBytes(second), ReadFileBytes(first));
    EXPECT_EQ(ReadFileBytes(second).size(), ReadFileBytes(first).size());
    EXPECT_EQ(ReadFileBytes(third), ReadFileBytes(first));
}

struct Failure
{
    const char* what;
    std::string archive;
    std::string save;
    const char* message;
};

TEST(ModelArchiveRun, FailuresEndWithStatusOneAndSayWhatFailed)
{
    TempFolder folder;
    std::string good = folder.Path() + "good.rcm";
    SaveThreeStories(good);
    std::string bytes = ReadFileBytes(good);
    std::string truncated = folder.Write("truncated.rcm", bytes.substr(0, bytes.size() / 2));
    std::string garbage = folder.Write("garbage.rcm", "not an archive at all");
    const Failure cases[] = {
        {"missing", folder.Path() + "none.rcm", "", "cannot open the archive"},
        {"truncated", truncated, "", "is damaged or not a model"},
        {"garbage", garbage, "", "is damaged or not a model"},
        {"unwritable save", good, folder.Path() + "no/such/folder/x.rcm", "cannot save the archive"},
    };
    for (const Failure& c : cases) {
        HostRunResult run = c.save.empty() ? RunJob({"--load", c.archive.c_str()})
                                           : RunJob({"--load", c.archive.c_str(), "--save", c.save.c_str()});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

TEST(ModelArchiveRun, AnImportFromAFolderThatIsNotThereIsRefused)
{
    TempFolder folder;
    std::string missing = folder.Path() + "none";
    HostRunResult run = RunJob({missing.c_str(), "M"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no folder " + missing), std::string::npos) << run.err;
}

TEST(ModelArchiveRun, TheProgramRefusesBadArgumentsWithTheUsageAndStatusTwo)
{
    TempFolder folder;
    HostRunResult bad = RunProgram("rcmodel", "onlyfolder", folder.Path());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("rcmodel: MODEL is missing"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("usage: rcmodel FOLDER MODEL"), std::string::npos) << bad.err;
    HostRunResult help = RunProgram("rcmodel", "--help", folder.Path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: rcmodel FOLDER MODEL"), std::string::npos);
}

}  // namespace
