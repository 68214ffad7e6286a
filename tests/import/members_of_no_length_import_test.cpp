// Geometry that holds no member: a beam or wall whose two ends are one point (one label, or two
// labels at one place) is skipped with one doubtful warning per table and kind, and a story table
// whose stories are all 0 high is named, as doubtful. A column's two ends are one plan point in
// every export; it stands as ever, without a word.
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "tests/import/MemberExportTest.h"

#include <gtest/gtest.h>

namespace {

// MemberExportTest's export with 2F over 1F, both of the height given, and point 4 at the place
// of point 2.
class MembersOfNoLength : public MemberExportTest
{
protected:
    void TwoStories(double height = 3000.0)
    {
        Model(height);
        AddStory("2F", height, 2 * height);
        fx.Table("Point Coordinates").Row({{"Point", "4"}, {"X", 6000.0}, {"Y", 0.0}});
    }
};

TEST_F(MembersOfNoLength, BeamsAndWallsWhoseEndsCoincideAreSkippedAndCountedOnce)
{
    TwoStories();
    Beam("B1", "1", "2");
    Beam("B2", "2", "2");   // one label
    Beam("B3", "2", "4");   // two labels at one place
    Wall("W1", "1", "2");
    Wall("W2", "4", "2");
    Column("C1", "1");
    for (const char* story : {"2F", "1F"}) {
        for (const char* beam : {"B1", "B2", "B3"}) Assign(story, beam, "Beam", "B300X600");
        Assign(story, "C1", "Column", "C500X500");
        Area(story, "W1");
        Area(story, "W2");
    }
    ASSERT_EQ(Import(), 1);
    for (const char* story : {"2F", "1F"}) {
        ASSERT_EQ(Story(story).GetBeamSpanArray().GetSize(), 1) << story;
        EXPECT_EQ(Story(story).GetBeamSpanArray()[0]->GetName(), "B1");
        EXPECT_EQ(Story(story).GetColumnArray().GetSize(), 1) << story;
        ASSERT_EQ(Story(story).GetWallArray().GetSize(), 1) << story;
        EXPECT_EQ(Story(story).GetWallArray()[0]->GetName(), "W1");
    }
    const std::vector<std::string> expected = {
        "警告：表[Frame Assignments Summary]中有4行的梁两端重合（首个为楼层“2F”的梁“B2”），已跳过这些行。",
        "警告：表[Area Assignments Summary]中有2行的墙两端重合（首个为楼层“2F”的墙“W2”），已跳过这些行。",
    };
    EXPECT_EQ(sink.DoubtfulWith("两端重合"), expected);
    EXPECT_TRUE(sink.DoubtfulWith("柱“C1”").empty());
}

TEST_F(MembersOfNoLength, AStoryTableOfNoHeightIsNamed)
{
    TwoStories(0.0);
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(sink.DoubtfulWith("Height都为0"),
              std::vector<std::string>{"警告：表[Story Data]中全部2个楼层的Height都为0，模型的楼层都没有高度\n"});
}

// A story of no height among others is one that an export may hold.
TEST_F(MembersOfNoLength, OneStoryOfNoHeightIsNotNamed)
{
    TwoStories();
    AddStory("3F", 0.0, 6000.0);
    ASSERT_EQ(Import(), 1);
    EXPECT_TRUE(sink.DoubtfulWith("Height").empty());
}

}  // namespace
