// The building's story queries: floor elevations through the chain of stories below (damaged chains
// included), look-ups by name ignoring case, the strengthened-region queries, and what Empty keeps.
#include "tests/model/structure/ModelFixture.h"

namespace {

struct Building : RbStructure
{
    // Stories of the given heights, each linked to the one under it; base elevation base.
    Building(std::initializer_list<int> heights, int base)
    {
        SetBase(base);
        int n = 0;
        for (int h : heights)
            AddStory(*this, ("S" + std::to_string(++n)).c_str(), h);
    }
};

}  // namespace

TEST_F(ModelTest, ElevationsFollowTheStoriesBelow)
{
    Building building({3000, 3300, 2900}, -1500);
    struct Case { int index; int elevation; } cases[] = {
        {-1, -99999}, {0, -1500}, {1, 1500}, {2, 4800}, {3, 7700}, {4, -99999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(building.GetElevation(c.index), c.elevation) << c.index;

    RbStructure empty;
    empty.SetBase(250);
    EXPECT_EQ(empty.GetElevation(0), 250);
    EXPECT_EQ(empty.GetElevation(1), -99999);
}

// A story below that is not lower (a loop) or lies outside the building: the walk ends at the break
// instead of recursing for ever or reading past the stories.
TEST_F(ModelTest, DamagedChainOfStoriesBelowEndsAtTheBreak)
{
    Building loop({1000, 2000, 3000}, 0);
    loop.m_arStories[1]->GetLevel().byBelow = 3;   // story 1 below story 2,
    loop.m_arStories[2]->GetLevel().byBelow = 2;   // and story 2 below story 1
    EXPECT_EQ(loop.GetElevation(1), 3000 + 2000);  // heights of 2 and 1 once each, then cut
    EXPECT_EQ(loop.GetElevation(3), 3000 + 2000 + 3000);

    Building outside({1000, 2000}, 100);
    outside.m_arStories[1]->GetLevel().byBelow = 200;
    EXPECT_EQ(outside.GetElevation(1), 100);

    Building self({1000, 2000}, 0);
    self.m_arStories[1]->GetLevel().byBelow = 2;   // itself
    EXPECT_EQ(self.GetElevation(1), 2000);
}

TEST_F(ModelTest, StoryNamesMatchIgnoringCase)
{
    RbStructure building;
    AddStory(building, "Roof", 3000);
    AddStory(building, "ROOF", 3000);
    AddStory(building, "标准层", 3000);
    EXPECT_EQ(building.GetStoryIndexByName("roof"), 0);
    EXPECT_EQ(building.GetStoryIndexByName("标准层"), 2);
    EXPECT_EQ(building.GetStoryIndexByName("Roo"), 2147483647);
}

TEST_F(ModelTest, ReinforceQueriesSearchDownToStoryOne)
{
    RbStructure none;
    EXPECT_EQ(none.GetMaxReinforceStoryIndex(), -1);

    struct Case { std::vector<int> flagged; long expected; } cases[] = {
        {{0, 1, 2}, 2}, {{0}, 0}, {{}, 0}, {{4}, 4}, {{1, 3}, 3},
    };
    for (const Case& c : cases) {
        RbStructure building;
        for (int i = 0; i < 5; ++i)
            AddStory(building, ("F" + std::to_string(i)).c_str(), 3000);
        for (int i : c.flagged)
            building.m_arStories[i]->SetReinforce(1);
        EXPECT_EQ(building.GetMaxReinforceStoryIndex(), c.expected);
        EXPECT_EQ(building.IsReinforceStory("f1"), std::count(c.flagged.begin(), c.flagged.end(), 1) ? 1 : 0);
        EXPECT_EQ(building.IsReinforceStory("nowhere"), 0);
    }
}

TEST_F(ModelTest, StructureEmptyKeepsCheckResultAndLevels)
{
    RbStructure building;
    AddStory(building, "1F", 3000);
    building.SetBase(-300);
    building.SetOk(1);
    building.SetTallBuilding(1);
    building.SetStructType(2);
    building.SetTallBuildingCheckSuccess(0);
    building.m_arStoryLevels.SetSize(2);
    building.m_mapAxisNode.SetAt(7, CPoint2d(1.0, 1.0));

    building.Empty();
    EXPECT_EQ(building.m_arStories.GetSize(), 0);
    EXPECT_EQ(building.m_mapAxisNode.GetCount(), 0);
    EXPECT_EQ(building.GetBase(), 0);
    EXPECT_EQ(building.IsOK(), 0);
    EXPECT_EQ(building.IsTallBuilding(), 0);
    EXPECT_EQ(building.GetStructType(), 0);
    EXPECT_EQ(building.IsTallBuildingCheckSuccess(), 0);
    EXPECT_EQ(building.m_arStoryLevels.GetSize(), 2);
}

TEST_F(ModelTest, StoryIndexNeedsTheBuildingMarkedOk)
{
    RbStructure building;
    building.SetBase(500);
    AddStory(building, "1F", 3000);
    RbStory* second = AddStory(building, "2F", 3000);
    EXPECT_EQ(second->Index(), -1);
    EXPECT_EQ(second->GetElevation(), -99999);
    building.SetOk(1);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(second->GetElevation(), 3500);
}
