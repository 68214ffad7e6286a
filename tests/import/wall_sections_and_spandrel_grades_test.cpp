// The readers that complete the walls and spandrels already in the stories: the wall section names
// of the wall assignments, and the spandrel seismic grades from the overwrites and the preferences.
#include "import/CEtabsImporter.h"
#include "import/db/CADODataBase.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Stories, walls and spandrels are built by hand in data, so one reader can run without a whole
// import. A test fills fx with its tables, then calls Open(), which writes them and opens the
// database handed to the reader. The outcome is read back from the same wall and spandrel objects
// and from the texts kept in sink.
class CompletingReaders : public ImportTest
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
    // Spandrels of a story keep the order of these calls in its list, which decides the outcome
    // when two labels differ only in case.
    RbSpandrel* Spandrel(RbStory* story, const char* label)
    {
        RbSpandrel* spandrel = new RbSpandrel;
        spandrel->m_strSpandrelLabel = label;
        spandrel->SetOwner(story);
        story->GetSpandrelArray().Add(spandrel);
        return spandrel;
    }
    // Tables and rows must be in fx before this call, since the export is written here. The sink
    // is attached before the reader runs, so its texts are recorded.
    CADODataBase* Open()
    {
        fx.Table("Control Parameters");   // an export holds at least one table
        fx.Write();
        EXPECT_TRUE(db.Open(fx.ConnectionText()));
        importer.setNotification(&sink);
        return &db;
    }
    // Matches a whole recorded entry, prefix "text:" included; part of a message is not enough.
    bool Warned(const std::string& text) const
    {
        return std::find(sink.calls.begin(), sink.calls.end(), "text:" + text) != sink.calls.end();
    }

    RbDataObj data;
    // Keeps the address of data, which is therefore declared first and outlives the importer.
    CEtabsImporter importer{&data};
    CADODataBase db;
    RecordingNotification sink;
};

TEST_F(CompletingReaders, WallSectionsGoToTheWallsOfTheirAreas)
{
    RbStory* first = Story("1F");
    RbWall* a = Wall(first, "W1");
    RbWall* b = Wall(first, "W2");
    RbWall* c = Wall(Story("2F"), "W1");
    // Row 1 must reach W1 of 1F although story, area and section type differ in case. Row 2 is no
    // wall section, and rows 3 and 4 name a story and an area that do not exist. W1 of 2F stays
    // empty, so a wall name counts only within its story.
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

TEST_F(CompletingReaders, WithoutTheAssignmentsTheWallsKeepNoSection)
{
    RbWall* a = Wall(Story("1F"), "W1");
    importer.ReadWallSections(Open());
    EXPECT_EQ(a->GetSectionName(), "");
    EXPECT_TRUE(Warned("警告：该表不存在或为空"));
}

TEST_F(CompletingReaders, SpandrelGradesComeFromTheOverwritesThenThePreferences)
{
    RbStory* first = Story("1F");
    RbSpandrel* named = Spandrel(first, "ll1");
    RbSpandrel* second = Spandrel(first, "LL1");
    RbSpandrel* calc = Spandrel(first, "LL2");
    // The LL1 row goes to the first match, "ll1", and is then used up, so the second LL1 falls
    // back to the preference, as LL2 does because of ProgCalc. The 7F row has no story and must
    // not give LL2 Grade I.
    fx.Table("Spandrel Overwrites - Chinese 2002")
        .Row({{"Story", "1F"}, {"SpandLbl", "LL1"}, {"SeisGrade", "Grade II"}})
        .Row({{"Story", "1F"}, {"SpandLbl", "LL2"}, {"SeisGrade", "ProgCalc"}})
        .Row({{"Story", "7F"}, {"SpandLbl", "LL2"}, {"SeisGrade", "Grade I"}});
    fx.Table("Preferences - Shear Wall Design - Chinese 2002").Row({{"SeisGrade", "Grade IV"}});
    importer.ReadSpandrelSeisGrades(Open());
    EXPECT_EQ(named->GetSeisGrade(), "Grade II");
    EXPECT_EQ(named->GetV(1), 2.0);   // explicit spandrel grades carry their index
    EXPECT_EQ(second->GetSeisGrade(), "Grade IV");
    EXPECT_EQ(calc->GetSeisGrade(), "Grade IV");
    EXPECT_EQ(calc->GetV(1), 4.0);
}

TEST_F(CompletingReaders, WithoutPreferencesSpandrelsAreNonSeismicAndTheReaderSaysSo)
{
    RbSpandrel* s = Spandrel(Story("1F"), "LL1");
    importer.ReadSpandrelSeisGrades(Open());
    EXPECT_EQ(s->GetSeisGrade(), "Non Seismic");
    // Two tables are absent, the overwrites and the preferences, and exactly two warnings are
    // expected.
    EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "text:警告：该表不存在或为空"), 2);
}

}  // namespace
