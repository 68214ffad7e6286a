// The import object's own rules: version texts compared part by part as numbers, the story levels
// ordered by height for the story roles, removal at an index list that repeats an index, and the
// required-table check that stops at the first missing table.
#include "import/CEtabsImporter.h"
#include "import/db/CADODataBase.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase
{
    const char* text;
    int major, minor, patch;
    bool atLeast;
};

TEST(ImportVersionRule, PartsCompareAsNumbersAndMissingPartsReadAsZero)
{
    const VersionCase cases[] = {
        {"9.0.9", 9, 0, 9, true},   {"9.0.10", 9, 0, 9, true}, {"10.0.0", 9, 0, 9, true},
        {"9.0.8", 9, 0, 9, false},  {"8.9.9", 9, 0, 9, false}, {"9.1", 9, 0, 9, true},
        {"9", 9, 0, 9, false},      {"", 9, 0, 9, false},      {"9.1.6", 9, 2, 0, false},
        {"9.2.0", 9, 2, 0, true},   {"9.0.9.1", 9, 0, 9, true}, {" 9.2.0beta", 9, 2, 0, true},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(CEtabsImporter::IsVersionAtLeast(c.text, c.major, c.minor, c.patch), c.atLeast) << c.text;
}

tagStoryLevelData Level(const char* name, double elevation)
{
    tagStoryLevelData level;
    level.strName = name;
    level.dElevation = elevation;
    return level;
}

// Basement, roof and penthouse names and a STORY9/STORY10 mix would come out of height order if
// the levels were ordered by their names.
TEST(ImportStoryLevels, SortedFromTheLowestElevationUpWhateverTheNames)
{
    CArray<tagStoryLevelData, const tagStoryLevelData&> levels;
    levels.Add(Level("PH", 40000.0));
    levels.Add(Level("RF", 36000.0));
    levels.Add(Level("STORY10", 33000.0));
    levels.Add(Level("STORY9", 30000.0));
    levels.Add(Level("1F", 3000.0));
    levels.Add(Level("B1", 0.0));
    levels.Add(Level("BASE", -4000.0));
    CEtabsImporter::SortStoryLevels(&levels);
    const char* expected[] = {"BASE", "B1", "1F", "STORY9", "STORY10", "RF", "PH"};
    ASSERT_EQ(levels.GetSize(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(levels[i].strName, expected[i]) << i;
}

TEST(ImportStoryLevels, OneElevationIsOrderedByNameLengthThenBytes)
{
    CArray<tagStoryLevelData, const tagStoryLevelData&> levels;
    levels.Add(Level("ABC", 0.0));
    levels.Add(Level("ZZ", 0.0));
    levels.Add(Level("AB", 0.0));
    CEtabsImporter::SortStoryLevels(&levels);
    EXPECT_EQ(levels[0].strName, "AB");
    EXPECT_EQ(levels[1].strName, "ZZ");
    EXPECT_EQ(levels[2].strName, "ABC");
}

class DeleteAtIndicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i) {
            RbWall* wall = new RbWall;
            wall->SetID(i);
            walls.Add(wall);
        }
    }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (int i = 0; i < walls.GetSize(); ++i)
            ids.push_back(walls[i]->GetID());
        return ids;
    }
    void Indices(std::initializer_list<int> values)
    {
        for (int v : values)
            indices.Add(v);
    }
    CMyArray<RbWall*, RbWall*> walls;
    CArray<int, int> indices;
};

TEST_F(DeleteAtIndicesTest, RemovesFromTheHighestIndexDown)
{
    Indices({0, 2});
    CEtabsImporter::DeleteAtIndices(&walls, &indices);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(indices.GetSize(), 0);
}

// Taken twice, index 3 would delete element 3 and then element 4 in its place.
TEST_F(DeleteAtIndicesTest, ARepeatedIndexDeletesItsElementOnce)
{
    Indices({3, 1, 3});
    CEtabsImporter::DeleteAtIndices(&walls, &indices);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 4}));
}

TEST_F(DeleteAtIndicesTest, IndicesOutsideArePassedOverAndOverlongListsChangeNothing)
{
    Indices({-1, 7, 4});
    CEtabsImporter::DeleteAtIndices(&walls, &indices);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 3}));

    indices.RemoveAll();
    Indices({0, 1, 2, 3, 0});
    CEtabsImporter::DeleteAtIndices(&walls, &indices);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(indices.GetSize(), 5);
}

class RequiredTablesTest : public ImportTest
{
protected:
    // Writes the export, opens it and runs the check.
    BOOL Check()
    {
        fx.Write();
        EXPECT_TRUE(db.Open(fx.ConnectionText()));
        CEtabsImporter importer(&owner);
        return importer.CheckRequiredTables(&db);
    }
    CADODataBase db;
    RbDataObj owner;
};

TEST_F(RequiredTablesTest, TheFirstMissingTableIsNamedAndTheDatabaseClosed)
{
    fx.Table("Control Parameters");
    fx.Table("Story Data");
    fx.Table("Frame Section Properties");   // present, but after the missing one
    EXPECT_FALSE(Check());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"导入数据库中没有[Material Properties]，无法进行后处理！"}));
}

TEST_F(RequiredTablesTest, AllPresentLeavesTheDatabaseOpenAndShowsNothing)
{
    MinimalExport();
    EXPECT_TRUE(Check());
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
