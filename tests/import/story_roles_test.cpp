// Story roles of the model import: the tall-building check (answers, heights, story counts, a
// ground story that is no story), the structure type, and the strengthened zone read over the
// levels in height order whatever the stories are called, with ground and transfer stories known,
// unknown or missing.
#include "import/CEtabsImporter.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class StoryRoles : public ImportTest
{
protected:
    // count stories STORY1..STORYcount of `height` mm each over the base at 0.
    void Building(int count, double height)
    {
        ExportWithoutStories();
        for (int i = count; i >= 1; --i)
            AddStory(("STORY" + std::to_string(i)).c_str(), height, height * i);
        AddStory("BASE", 0.0, 0.0);
    }
    // Stories whose names do not sort by height: B1 under GF, STORY9 under STORY10, RF on top.
    void MixedNames()
    {
        ExportWithoutStories();
        AddStory("RF", 3000.0, 13000.0);
        AddStory("STORY10", 3000.0, 10000.0);
        AddStory("STORY9", 3000.0, 7000.0);
        AddStory("GF", 4000.0, 4000.0);
        AddStory("B1", 4000.0, 0.0);
        AddStory("BASE", 0.0, -4000.0);
    }
    void Role(const char* item, const char* value)
    {
        fx.Table("Preferences - General Structural Information").Row({{"Item", item}, {"Data", value}});
    }
    // The model import, its reports recorded in sink.
    int Import()
    {
        std::string folder = fx.Write();
        data.setNotification(&sink);
        CEtabsImporter importer(&data);
        importer.setNotification(&sink);
        int result = importer.ReadModel(folder.c_str(), "MODEL");
        data.setNotification(nullptr);
        return result;
    }
    std::vector<std::string> Reinforced() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < data.m_arStories.GetSize(); ++i)
            if (data.m_arStories[i]->IsReinforce())
                names.push_back(data.m_arStories[i]->GetName().c_str());
        return names;
    }

    RbDataObj data;
    RecordingNotification sink;
};

struct TallCase
{
    const char* answer;
    int stories;
    double height;
    const char* ground;   // null: no role rows
    int checkAfter;
};

class TallBuildingCheck : public StoryRoles, public ::testing::WithParamInterface<TallCase>
{
};

TEST_P(TallBuildingCheck, WeighsHeightAndStoriesAboveTheGround)
{
    const TallCase& c = GetParam();
    Building(c.stories, c.height);
    if (c.ground != nullptr) {
        Role("Ground Story", c.ground);
        Role("Tall Building", c.answer);
    }
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(data.IsTallBuildingCheckSuccess(), c.checkAfter);
    EXPECT_EQ(data.IsTallBuilding(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TallBuildingCheck,
    ::testing::Values(TallCase{"YES", 40, 3000.0, "STORY1", 1},   // the answer says tall: nothing to check
                      TallCase{"No", 11, 2700.0, "STORY1", 0},    // ten stories above the ground, 27 m
                      TallCase{"No", 9, 3500.0, "STORY1", 1},     // eight stories, exactly 28 m
                      TallCase{"No", 9, 3600.0, "STORY1", 0},     // eight stories, 28.8 m
                      TallCase{"No", 5, 3000.0, "NOSUCH", 0},     // no ground story to measure from
                      TallCase{"", 5, 3000.0, nullptr, 0}),       // no roles at all
    [](const ::testing::TestParamInfo<TallCase>& tested) {
        const TallCase& c = tested.param;
        return std::string(*c.answer ? c.answer : "NoAnswer") + "_" + std::to_string(c.stories) + "Stories_" +
               std::to_string(static_cast<int>(c.height)) + "mm_" + (c.ground ? c.ground : "NoRoles");
    });

TEST_F(StoryRoles, TheZoneRunsUpInHeightOrderFromTheGroundStory)
{
    // Height order BASE, B1, GF, STORY9, STORY10, RF; H = 13000 - 4000 - 4000 = 5000 above GF,
    // the next level 3000 higher than GF beats H / 8, so the zone ends at the first level at
    // 7000 or higher.
    MixedNames();
    Role("Ground Story", "GF");
    Role("Tall Building", "No");
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(Reinforced(), (std::vector<std::string>{"GF", "STORY9"}));
    EXPECT_EQ(data.GetStructType(), 2);
}

TEST_F(StoryRoles, ATransferStoryStartsTheZoneTwoLevelsAboveIt)
{
    MixedNames();
    Role("Ground Story", "GF");
    Role("Transfer Story", "GF");
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(Reinforced(), (std::vector<std::string>{"GF", "STORY9", "STORY10"}));
    EXPECT_EQ(data.GetStructType(), 1);
}

TEST_F(StoryRoles, AGroundStoryThatIsNoLevelMarksNothing)
{
    MixedNames();
    Role("Ground Story", "NOSUCH");
    ASSERT_EQ(Import(), 1);
    EXPECT_TRUE(Reinforced().empty());
}

TEST_F(StoryRoles, WithoutTheTableTheStepSaysSoOnceAfterNamingItAndNothingIsMarked)
{
    MixedNames();
    ASSERT_EQ(Import(), 1);
    EXPECT_TRUE(Reinforced().empty());
    EXPECT_EQ(data.GetStructType(), 2);
    const std::string announce = "text:正在读取表[Preferences - General Structural Information]...\n";
    auto at = std::find(sink.calls.begin(), sink.calls.end(), announce);
    ASSERT_NE(at, sink.calls.end());
    ASSERT_GE(sink.calls.end() - at, 3);
    EXPECT_EQ(at[1], "text:警告：该表不存在或为空");
    // The roles are read once: a second warning would come without the table's name before it.
    EXPECT_NE(at[2], "text:警告：该表不存在或为空");
}

TEST_F(StoryRoles, AGroundStoryNamedBaseMarksNothing)
{
    // The base level is no story, so the zone has no story to start from.
    MixedNames();
    Role("Ground Story", "BASE");
    ASSERT_EQ(Import(), 1);
    EXPECT_TRUE(Reinforced().empty());
}

// The standard rule, which the import does not reach, over levels set by hand.
TEST_F(StoryRoles, TheStandardRuleCapsTheZoneAtFifteenMetres)
{
    const double elevations[] = {0.0, 6000.0, 12000.0, 18000.0, 24000.0, 60000.0};
    const char* names[] = {"BASE", "L1", "L2", "L3", "L4", "L5"};
    for (int i = 5; i >= 0; --i) {
        tagStoryLevelData level;
        level.strName = names[i];
        level.dElevation = elevations[i];
        level.dHeight = i == 0 ? 0.0 : elevations[i] - elevations[i - 1];
        data.m_arStoryLevels.Add(level);
    }
    CEtabsImporter importer(&data);
    // Ground L1: H = 60000 - 6000 - 6000 = 48000; from L2 (12000) the H / 8 target 12000 holds.
    CString out;
    EXPECT_EQ(importer.GetReinforceTopStory("L1", "", &out), 1);
    EXPECT_EQ(out, "L2");
    // Ground L2: H = 42000; the next level L3 (18000) lies above the H / 8 target 17250 and within
    // 15 m of the ground.
    out = "";
    importer.GetReinforceTopStory("L2", "", &out);
    EXPECT_EQ(out, "L3");
    // The last level as ground is its own top; an unknown ground leaves out as it was.
    out = "";
    importer.GetReinforceTopStory("L5", "", &out);
    EXPECT_EQ(out, "L5");
    out = "KEEP";
    importer.GetReinforceTopStory("NOSUCH", "", &out);
    EXPECT_EQ(out, "KEEP");
    out = "KEEP";
    importer.GetReinforceTopStoryTall("NOSUCH", "", &out);
    EXPECT_EQ(out, "KEEP");
}

}  // namespace
