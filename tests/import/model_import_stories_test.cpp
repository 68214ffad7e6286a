// The model import's stories: the story array from the bottom up with numbers, similar-story groups
// and heights, the base, the story-level records from the top down, and the database's length
// unit applied to all of them and to the merge tolerance.
#include "import/CEtabsImporter.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"

#include <gtest/gtest.h>

namespace {

class ModelImportStories : public ImportTest
{
protected:
    int Import()
    {
        std::string folder = fx.Write();
        return data.ReadData(folder.c_str(), "MODEL", 1);
    }
    const tagStoryLevel& Level(int i) { return data.m_arStories[i]->GetLevel(); }

    RbDataObj data;
};

TEST_F(ModelImportStories, StoriesRunFromTheBottomWithGroupsNumbersAndTheBase)
{
    ExportWithoutStories();
    AddStory("4F", 3000.0, 10500.0, "None");
    AddStory("3F", 3000.0, 7500.0, "2F");   // similar to a story further down the table
    AddStory("2F", 3000.0, 4500.0, "None");
    AddStory("1F", 3000.0, 1500.0, "2F");
    AddStory("BASE", 0.0, -1500.0);
    ASSERT_EQ(Import(), 1);

    EXPECT_EQ(data.GetBase(), -1500);
    ASSERT_EQ(data.m_arStories.GetSize(), 4);
    const char* names[] = {"1F", "2F", "3F", "4F"};
    const int groups[] = {1, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(data.m_arStories[i]->GetName(), names[i]);
        EXPECT_EQ(Level(i).bySimilar, groups[i]);
        EXPECT_EQ(Level(i).byNumber, i + 1);
        EXPECT_EQ(Level(i).byBelow, i);
        EXPECT_EQ(Level(i).wHeight, 3000);
        EXPECT_EQ(Level(i).byImported, 1);
        EXPECT_EQ(data.m_arStories[i]->GetOwner(), &data);
    }
    EXPECT_EQ(data.GetElevation(4), 10500);
    EXPECT_EQ(data.IsOK(), 1);

    // The records keep the table's order, from the top down, the base among them.
    ASSERT_EQ(data.m_arStoryLevels.GetSize(), 5);
    EXPECT_EQ(data.m_arStoryLevels[0].strName, "4F");
    EXPECT_EQ(data.m_arStoryLevels[0].dElevation, 10500.0);
    EXPECT_EQ(data.m_arStoryLevels[4].strName, "BASE");
    EXPECT_EQ(data.m_arStoryLevels[4].dElevation, -1500.0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(data.m_arStoryLevels[i].nMarker, 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ModelImportStories, ABaseInLowerCaseIsTheBaseAndHeightsRoundToTheMillimetre)
{
    ExportWithoutStories();
    AddStory("1F", 3299.6, 3299.6);
    AddStory("base", 0.0, 0.0);
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(data.m_arStories.GetSize(), 1);
    EXPECT_EQ(Level(0).wHeight, 3300);
    EXPECT_EQ(data.m_arStoryLevels.GetSize(), 2);
}

struct UnitCase
{
    const char* units;
    double height, elevation, base, mergeTol;   // in the database's units
};

void PrintTo(const UnitCase& c, std::ostream* os)
{
    *os << c.units;
}

class ModelImportUnits : public ModelImportStories, public ::testing::WithParamInterface<UnitCase>
{
};

// The same building in millimetres, centimetres and metres gives the same model: the levels, the
// heights, the base and the merge tolerance all in millimetres.
TEST_P(ModelImportUnits, LevelsHeightsBaseAndMergeToleranceComeOutInMillimetres)
{
    const UnitCase& c = GetParam();
    ExportWithoutStories(c.units, "9.2.0", c.mergeTol);
    AddStory("1F", c.height, c.elevation);
    AddStory("BASE", 0.0, c.base);
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(data.m_arStories.GetSize(), 1);
    EXPECT_EQ(Level(0).wHeight, 3300);
    EXPECT_EQ(data.GetBase(), -1500);
    EXPECT_NEAR(data.m_arStoryLevels[0].dElevation, 3300.0, 1e-3);
    EXPECT_NEAR(data.m_arStoryLevels[0].dHeight, 3300.0, 1e-3);
    EXPECT_NEAR(data.m_arStoryLevels[1].dElevation, -1500.0, 1e-3);
    EXPECT_NEAR(GetMergeTol(), 2.0f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(DatabaseUnits, ModelImportUnits,
                         ::testing::Values(UnitCase{"N-MM", 3300.0, 3300.0, -1500.0, 2.0},
                                           UnitCase{"N-CM", 330.0, 330.0, -150.0, 0.2},
                                           UnitCase{"KN-M", 3.3, 3.3, -1.5, 0.002}),
                         [](const ::testing::TestParamInfo<UnitCase>& tested) {
                             std::string name = tested.param.units;
                             return name.substr(name.find('-') + 1);
                         });

TEST_F(ModelImportStories, ForcesOfTheReactionsAreNewtonsWhateverTheDatabaseUnit)
{
    ExportWithoutStories("KN-M", "9.2.0");
    AddStory("1F", 3.0, 3.0);
    AddStory("BASE", 0.0, 0.0);
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(data.m_supportReactions.m_arComboGroups.GetSize(), 1);
    EXPECT_DOUBLE_EQ(data.m_supportReactions.m_arComboGroups[0]->m_arRecords[0]->FZ, 10000.0);
}

TEST_F(ModelImportStories, AnotherImportStartsFromAnEmptyBuilding)
{
    MinimalExport();
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(data.m_arStories.GetSize(), 2);
    EXPECT_EQ(data.m_arStoryLevels.GetSize(), 3);
    EXPECT_EQ(data.m_supportReactions.m_arComboGroups.GetSize(), 1);
}

}  // namespace
