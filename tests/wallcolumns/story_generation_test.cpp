// Generation of a story's boundary elements: one element per junction (columns first, then wall
// ends), the shape the walls make there, names and ids counted across both prefixes, and the places
// where no element can be made.
#include "tests/support/RecordingNotification.h"
#include "tests/wallcolumns/WallColumnFixture.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// An L corner at (0, 0), a T where the two halves of the bottom wall meet a third wall at
// (3000, 0), free wall ends at (6000, 0) and (0, 4000), the T's stem ending in a column at
// (3000, 4000), and a column no wall reaches.
struct JunctionStory : WallColumnTest
{
    void AddWalls(const WallTraits& traits = WallTraits())
    {
        AddBriefWall(*story, "W1a", CPoint2d(0, 0), CPoint2d(3000, 0), traits);
        AddBriefWall(*story, "W1b", CPoint2d(3000, 0), CPoint2d(6000, 0), traits);
        AddBriefWall(*story, "W2", CPoint2d(0, 0), CPoint2d(0, 4000), traits);
        AddBriefWall(*story, "W3", CPoint2d(3000, 0), CPoint2d(3000, 4000), traits);
        AddNamedColumn(*story, "C1", CPoint2d(3000, 4000), 600, 600, 0.0);
        AddNamedColumn(*story, "C2", CPoint2d(20000, 20000), 600, 600, 0.0);
    }
    long Build()
    {
        RbWallColumnBuilder builder(&data, 0);
        return builder.BuildStoryWallColumns(story);
    }
};

void ExpectElement(RbWallColumn* element, const char* name, LONG code, LONG kind, CPoint2d pos)
{
    ASSERT_NE(element, nullptr) << name;
    EXPECT_STREQ(element->GetName(), name);
    EXPECT_EQ(element->GetWallColType(), code) << name;
    EXPECT_EQ(element->GetType(), kind) << name;
    ASSERT_NE(element->GetPos(), nullptr) << name;
    EXPECT_TRUE(*element->GetPos() == pos) << name;
    EXPECT_GT(element->GetOutLineVetext().GetSize(), 3) << name;
}

}  // namespace

TEST_F(JunctionStory, EveryJunctionGetsOneElementColumnsFirst)
{
    story->SetReinforce(1);   // the bottom reinforced region: constrained members
    AddWalls();
    EXPECT_EQ(Build(), 5);

    ASSERT_EQ(story->GetOneWallColumnArray().GetSize(), 1);
    ASSERT_EQ(story->GetLWallColumnArray().GetSize(), 1);
    ASSERT_EQ(story->GetTWallColumnArray().GetSize(), 1);
    ASSERT_EQ(story->GetRectWallColumnArray().GetSize(), 2);
    EXPECT_EQ(story->GetWallColSize(), 5);
    ExpectElement(story->GetOneWallColumnArray()[0], "YAZ<1>", WALLCOL_ONE, EDGE_CONSTRAINED, CPoint2d(3000, 4000));
    ExpectElement(story->GetLWallColumnArray()[0], "YAZ<2>", WALLCOL_L, EDGE_CONSTRAINED, CPoint2d(0, 0));
    ExpectElement(story->GetTWallColumnArray()[0], "YAZ<3>", WALLCOL_T, EDGE_CONSTRAINED, CPoint2d(3000, 0));
    ExpectElement(story->GetRectWallColumnArray()[0], "YAZ<4>", WALLCOL_RECT, EDGE_CONSTRAINED, CPoint2d(6000, 0));
    ExpectElement(story->GetRectWallColumnArray()[1], "YAZ<5>", WALLCOL_RECT, EDGE_CONSTRAINED, CPoint2d(0, 4000));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(story->GetRectWallColumnArray()[i]->GetID(), 4 + i);
    // The stem's end inside the column is not built again as a free end.
    EXPECT_EQ(story->GetOneWallColumnArray()[0]->WallItem(0), story->GetWallsForReifBriefArray()[3]);
    EXPECT_GT(story->GetLWallColumnArray()[0]->GetAs(), 0.0);
}

TEST_F(JunctionStory, ConstructionalMembersAreNamedGaz)
{
    WallTraits traits;
    traits.grade = "Grade III";
    AddWalls(traits);
    RbWallColumnBuilder builder(&data, 10);
    EXPECT_EQ(builder.BuildStoryWallColumns(story), 15);
    ExpectElement(story->GetOneWallColumnArray()[0], "GAZ<11>", WALLCOL_ONE, EDGE_CONSTRUCTIONAL, CPoint2d(3000, 4000));
    EXPECT_EQ(story->GetOneWallColumnArray()[0]->GetID(), 11);
}

TEST_F(JunctionStory, NonSeismicWallsMakeNoElementAndSaySo)
{
    RecordingNotification notes;
    data.setNotification(&notes);
    WallTraits traits;
    traits.grade = "Non Seismic";
    AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(3000, 0), traits);
    AddBriefWall(*story, "Q2", CPoint2d(0, 0), CPoint2d(0, 3000), traits);
    RbWallColumnBuilder builder(&data, 0);
    EXPECT_EQ(builder.RebuildWallColumns(story, CPoint2d(0, 0)), nullptr);
    EXPECT_EQ(story->GetWallColSize(), 0);
    ASSERT_EQ(notes.Texts().size(), 1u);
    CString expected = "Q1的抗震等级为：Non Seismic;Q2的抗震等级为：Non Seismic。 所有墙肢都不参与抗震，不能形成边缘构件。";
    EXPECT_EQ(notes.Texts()[0], std::string(static_cast<const char*>(expected)));
    // Left out on purpose: a note, not a doubt.
    ASSERT_NE(notes.ClassOf(notes.Texts()[0]), nullptr);
    EXPECT_EQ(*notes.ClassOf(notes.Texts()[0]), ReportClass::Note);
    data.setNotification(nullptr);
}

// Walls that are not all square or parallel go to the skewed shapes; junctions the model has no
// shape for build nothing and never fail.
TEST_F(WallColumnTest, JunctionsGoToTheSkewedShapesOrBuildNothing)
{
    struct Case
    {
        const char* what;
        std::vector<CPoint2d> farEnds;   // each wall runs from (0, 0) to one of these
        LONG code;                       // 0: no element
    };
    const Case cases[] = {
        {"a cross of four walls", {CPoint2d(2000, 0), CPoint2d(0, 2000), CPoint2d(-2000, 0), CPoint2d(0, -2000)}, 0},
        {"three walls in line", {CPoint2d(2000, 0), CPoint2d(-2000, 0), CPoint2d(3000, 0)}, 0},
        {"two walls in line", {CPoint2d(2000, 0), CPoint2d(-2000, 0)}, WALLCOL_XL},
        {"two walls at 45 degrees", {CPoint2d(2000, 0), CPoint2d(2000, 2000)}, WALLCOL_XL},
        {"three walls at skewed angles", {CPoint2d(2000, 0), CPoint2d(-2000, 2000), CPoint2d(-2000, -2000)}, WALLCOL_XT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RbStory* s = AddStory(c.what);
        int n = 0;
        for (const CPoint2d& end : c.farEnds) {
            CString name;
            name.Format("W%d", ++n);
            AddBriefWall(*s, name, CPoint2d(0, 0), end);
        }
        RbWallColumnBuilder builder(&data, 0);
        RbWallColumn* element = builder.RebuildWallColumns(s, CPoint2d(0, 0));
        if (c.code == 0) {
            EXPECT_EQ(element, nullptr);
            EXPECT_EQ(s->GetWallColSize(), 0);
        } else {
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->GetWallColType(), c.code);
            EXPECT_EQ(s->GetWallColSize(), 1);
        }
    }
}

TEST_F(WallColumnTest, AlignedWallsCountFromTheFirstAndSkipItsName)
{
    RbWall* a = AddBriefWall(*story, "A", CPoint2d(0, 0), CPoint2d(2000, 0));
    RbWall* b = AddBriefWall(*story, "B", CPoint2d(0, 0), CPoint2d(0, 2000));
    RbWall* skew = AddBriefWall(*story, "S", CPoint2d(0, 0), CPoint2d(2000, 2000));
    RbWall* twin = AddBriefWall(*story, "A", CPoint2d(0, 0), CPoint2d(-2000, 0));
    RbWallColumnBuilder builder(&data, 0);
    RbWall* square[] = {a, b};
    RbWall* skewed[] = {a, b, skew};
    RbWall* named[] = {a, twin};
    EXPECT_EQ(builder.CountAlignedWalls(square, 2), 2);
    EXPECT_EQ(builder.CountAlignedWalls(skewed, 3), 2);
    // A wall bearing the first wall's name is never counted: the junction is not aligned.
    EXPECT_EQ(builder.CountAlignedWalls(named, 2), 1);
    EXPECT_EQ(builder.CountAlignedWalls(nullptr, 0), 0);
}

TEST_F(WallColumnTest, AWallEndAtAColumnOffItsNodeFacesAwayFromTheColumn)
{
    // The wall starts inside the column but 100 mm off its node: the element still lies on the
    // column and the wall runs away from it.
    story->SetReinforce(1);
    AddNamedColumn(*story, "C", CPoint2d(0, 0), 600, 600, 0.0);
    RbWall* wall = AddBriefWall(*story, "W", CPoint2d(100, 0), CPoint2d(3000, 0));
    RbWallColumnBuilder builder(&data, 0);
    builder.BuildStoryWallColumns(story);
    ASSERT_EQ(story->GetOneWallColumnArray().GetSize(), 1);
    RbOneWallColumn* one = story->GetOneWallColumnArray()[0];
    EXPECT_EQ(one->WallItem(0), wall);
    EXPECT_NEAR(one->GetAngle(), 0.0, 1e-9);
    // The wall strip reaches out of the column along the wall.
    const CWallColOutline& outline = one->GetOutLineVetext();
    double farthest = -1e9;
    for (int i = 0; i < outline.GetSize(); ++i)
        farthest = std::max(farthest, outline[i].x);
    EXPECT_GT(farthest, 300.0 + 1.0);
    // The free end of the wall gets its own element.
    ASSERT_EQ(story->GetRectWallColumnArray().GetSize(), 1);
    EXPECT_TRUE(*story->GetRectWallColumnArray()[0]->GetPos() == CPoint2d(3000, 0));
}
