// The wall section names of the wall assignments, given to the walls already in the stories.
#include "import/CEtabsImporter.h"
#include "import/db/CADODataBase.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Runs the section reader alone on walls placed by hand: the helpers fill data, Open() turns the
// tables of fx into an open database, and the section names are then read from the wall pointers
// the helpers returned.
class WallSectionsImport : public ImportTest
{
protected:
    RbStory* Story(const char* name)
    {
        RbStory* story = new RbStory(&data);
        story->SetName(name);
        data.m_arStories.Add(story);
        return story;
    }
    RbWall* Wall(RbStory* story, const char* name)
    {
        RbWall* wall = new RbWall;
        wall->SetName(name);
        wall->SetOwner(story);
        story->GetWallArray().Add(wall);
        return wall;
    }
    // Call it last in the setup: rows added to fx afterwards would miss the written export.
    CADODataBase* Open()
    {
        fx.Table("Control Parameters");   // an export holds at least one table
        fx.Write();
        EXPECT_TRUE(db.Open(fx.ConnectionText()));
        importer.setNotification(&sink);
        return &db;
    }
    // The sink stores a text with "text:" in front, so the same prefix is put before the wanted
    // text.
    bool Warned(const std::string& text) const
    {
        return std::find(sink.calls.begin(), sink.calls.end(), "text:" + text) != sink.calls.end();
    }

    RbDataObj data;
    CEtabsImporter importer{&data};
    CADODataBase db;
    RecordingNotification sink;
};

TEST_F(WallSectionsImport, WallSectionsGoToTheWallsOfTheirAreas)
{
    RbStory* first = Story("1F");
    RbWall* a = Wall(first, "W1");
    RbWall* b = Wall(first, "W2");
    RbWall* c = Wall(Story("2F"), "W1");
    // Only the first row fits a wall in both story and area and has a wall section type, compared
    // without regard to case. The Slab row fits W2 but must leave its section empty.
    fx.Table("Wall/Slab/Deck/Opening Assigns")
        .Row({{"Story", "1f"}, {"Area", "w1"}, {"AreaType", "Wall"}, {"SectionType", "WALL"}, {"Section", "WALL250"}})
        .Row({{"Story", "1F"}, {"Area", "W2"}, {"AreaType", "Wall"}, {"SectionType", "Slab"}, {"Section", "S120"}})
        .Row({{"Story", "9F"}, {"Area", "W1"}, {"AreaType", "Wall"}, {"SectionType", "Wall"}, {"Section", "X"}})
        .Row({{"Story", "2F"}, {"Area", "W9"}, {"AreaType", "Wall"}, {"SectionType", "Wall"}, {"Section", "X"}});
    importer.ReadWallSections(Open());
    EXPECT_EQ(a->GetSectionName(), "WALL250");
    EXPECT_EQ(b->GetSectionName(), "");
    EXPECT_EQ(c->GetSectionName(), "");
    EXPECT_TRUE(sink.calls.empty());   // no reading text
}

TEST_F(WallSectionsImport, WithoutTheAssignmentsTheWallsKeepNoSection)
{
    RbWall* a = Wall(Story("1F"), "W1");
    // The export holds only Control Parameters here, so the reader finds no assignments, warns and
    // leaves the wall as it was.
    importer.ReadWallSections(Open());
    EXPECT_EQ(a->GetSectionName(), "");
    EXPECT_TRUE(Warned("警告：该表不存在或为空"));
}

}  // namespace
