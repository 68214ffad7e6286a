// Overlap grouping through the data object's passes: elements close together on a shared wall
// become one group with the next id, elements far apart or deleted stay single, and the
// process-wide number of the edits.
#include "tests/wallcolumns/WallColumnFixture.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"

#include <algorithm>

namespace {

// An L corner at (0, 0) whose short arm S ends 800 mm away in a free end, close enough for the two
// elements to overlap; the long arm V ends far away at (0, 3000).
struct ShortArmStory : WallColumnTest
{
    ShortArmStory()
    {
        story->SetReinforce(1);
        AddBriefWall(*story, "S", CPoint2d(0, 0), CPoint2d(800, 0));
        AddBriefWall(*story, "V", CPoint2d(0, 0), CPoint2d(0, 3000));
    }
    RbWallColumn* L() { return story->GetLWallColumnArray()[0]; }
    RbWallColumn* NearEnd() { return story->GetRectWallColumnArray()[0]; }
    RbWallColumn* FarEnd() { return story->GetRectWallColumnArray()[1]; }
};

}  // namespace

TEST_F(ShortArmStory, SpanDataGeneratesThenGroupsOnce)
{
    EXPECT_EQ(data.GetWallColSpanData(0, 0), 1);
    ASSERT_EQ(story->GetWallColSize(), 3);
    EXPECT_EQ(story->GetOverlappedWallColArray().GetSize(), 0);
    EXPECT_EQ(story->GetFlag(), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUP_PENDING);

    EXPECT_EQ(data.GetWallColSpanData(0, 1), 2);
    EXPECT_EQ(story->GetFlag(), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUPED);
    ASSERT_EQ(story->GetOverlappedWallColArray().GetSize(), 1);
    RbOverlappedWallColumn* group = story->GetOverlappedWallColArray()[0];
    EXPECT_EQ(group->GetID(), 4);   // after the story's three elements
    EXPECT_STREQ(group->GetName(), "YAZ(4)");
    EXPECT_EQ(group->GetWallColType(), WALLCOL_OVERLAPPED);
    ASSERT_EQ(group->GetElems().GetSize(), 2);
    EXPECT_EQ(group->GetElems()[0], NearEnd());   // the Rect array's walk starts first
    EXPECT_EQ(group->GetElems()[1], L());
    EXPECT_GT(group->GetOutLineVetext().GetSize(), 3);
    // The chain ends at the long arm, whose far element does not reach the L.
    ASSERT_EQ(group->GetFreeWalls().GetSize(), 1);
    EXPECT_STREQ(group->GetFreeWalls()[0].pWall->GetName(), "V");
    EXPECT_EQ(group->GetFreeWalls()[0].pWallCol, L());
    EXPECT_EQ(group->GetFreeWalls()[0].nEnd, 0);
    EXPECT_EQ(L()->IsOverlapped(), 1);
    EXPECT_EQ(NearEnd()->IsOverlapped(), 1);
    EXPECT_EQ(FarEnd()->IsOverlapped(), 0);

    // Nothing pending: nothing runs again.
    EXPECT_EQ(data.GetWallColSpanData(0, 1), 0);
    EXPECT_EQ(story->GetOverlappedWallColArray().GetSize(), 1);
}

TEST_F(ShortArmStory, DeletedOrDistantElementsStaySingle)
{
    data.GetWallColSpanData(0, 0);
    NearEnd()->SetDeleted(1);
    EXPECT_EQ(story->OverlappedWallCol(story->GetWallColSize()), 0);
    for (RbWallColumn* element : {L(), NearEnd(), FarEnd()})
        EXPECT_EQ(element->IsOverlapped(), 0);
    // A group alone is no group: a walk from an element already marked gives nothing and clears it.
    NearEnd()->SetDeleted(0);
    NearEnd()->SetOverlapped(1);
    EXPECT_EQ(story->OverlappedWallCol(NearEnd(), 10), 0);
    EXPECT_EQ(NearEnd()->IsOverlapped(), 0);
}

TEST_F(ShortArmStory, RegenerationDropsTheGroupsWithTheElements)
{
    data.GetWallColSpanData(0, 1);
    ASSERT_EQ(story->GetOverlappedWallColArray().GetSize(), 1);
    // Rebuilding alone must not leave groups pointing at deleted elements.
    story->RecalWallcolData(1, 0);
    EXPECT_EQ(story->GetWallColSize(), 0);
    EXPECT_EQ(story->GetOverlappedWallColArray().GetSize(), 0);
    EXPECT_EQ(story->GetFlag(), STORY_WALLCOL_BUILD_PENDING | STORY_WALLCOL_GROUP_PENDING);
    EXPECT_EQ(data.GetWallColSpanData(0, 1), 2);
    EXPECT_EQ(story->GetOverlappedWallColArray().GetSize(), 1);
}

TEST_F(ShortArmStory, TheEditNumberStartsAbove101AndIsSharedByAllStories)
{
    data.GetWallColSpanData(0, 1);
    RbStory* other = AddStory("2F");
    // Three elements and one group.
    EXPECT_EQ(story->GetAllWallcolSize(), 3 + 1 + 101);
    EXPECT_EQ(other->GetAllWallcolSize(), 106);
    EXPECT_EQ(story->GetAllWallcolSize(), 107);
    // A new data object does not start it again.
    RbDataObj second;
    RbStory* fresh = new RbStory(&second);
    second.m_arStories.Add(fresh);
    EXPECT_EQ(fresh->GetAllWallcolSize(), 108);
}

TEST_F(WallColumnTest, AnElementBelongsToOneGroupAtMost)
{
    // An L with two short arms, each ending in a Rect close enough to overlap it; the Rect on V is
    // deleted while the story groups, so the group holds the L and the Rect on S only.
    AddBriefWall(*story, "S", CPoint2d(0, 0), CPoint2d(800, 0));
    AddBriefWall(*story, "V", CPoint2d(0, 0), CPoint2d(0, 800));
    data.GetWallColSpanData(0, 0);
    RbWallColumn* corner = story->GetLWallColumnArray()[0];
    RbWallColumn* onV = story->FindWallColByPos(CPoint2d(0, 800));
    ASSERT_NE(onV, nullptr);
    onV->SetDeleted(1);
    data.GetWallColSpanData(0, 1);
    ASSERT_EQ(story->GetOverlappedWallColArray().GetSize(), 1);
    onV->SetDeleted(0);

    // Asked for a group of its own, the grouped L stays in its group, marked.
    EXPECT_EQ(story->OverlappedWallCol(corner, 20), 0);
    EXPECT_EQ(corner->IsOverlapped(), 1);
    // The walk from the Rect on V does not take the L into a second group, even with its mark gone.
    corner->SetOverlapped(0);
    EXPECT_EQ(story->OverlappedWallCol(onV, 30), 0);
    EXPECT_EQ(story->GetOverlappedWallColArray().GetSize(), 1);
    EXPECT_EQ(onV->IsOverlapped(), 0);
}

TEST_F(WallColumnTest, TwoWallTeeReleasesItsThroughWallsArmsAndItsWebOnce)
{
    // The through wall TW runs west to east through the origin, the web N north from it; its start
    // side (west) is the wall0 arm. Arms and web 200 thick, ls 302 west, 306 east, 311 north.
    RbWall* through = nullptr;
    RbWall* web = nullptr;
    RbTWallColumn* tee = AddTwoWallTee(*story, through, web);

    // Drawn, the arms end at x = -402 and 406 and the web at y = 411; each goes out by 50.
    CArray<CPoint2d, const CPoint2d&> released;
    ASSERT_EQ(story->GetReleasedVertexBySetting(tee, &released, nullptr), 8);
    ExpectOutline(released, {{456, -100}, {456, 100}, {100, 100}, {100, 461},
                             {-100, 461}, {-100, 100}, {-452, 100}, {-452, -100}});
    // A free through wall is not pushed out on either arm; the web still is.
    CArray<RbWall*, RbWall*> exclude;
    exclude.Add(through);
    story->GetReleasedVertexBySetting(tee, &released, &exclude);
    ExpectOutline(released, {{406, -100}, {406, 100}, {100, 100}, {100, 461},
                             {-100, 461}, {-100, 100}, {-402, 100}, {-402, -100}});
}
