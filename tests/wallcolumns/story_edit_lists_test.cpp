// The host's edits of single boundary elements by clicked point: the lists take points only once
// the elements are generated, and remove, rebuild and recalculate act on the elements there.
#include "tests/wallcolumns/WallColumnFixture.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"

namespace {

const CPoint2d kCorner(0, 0);
const CPoint2d kNearEnd(800, 0);
const CPoint2d kFarEnd(0, 3000);

// An L at the corner and two Rect ends, the near one grouped with the L.
struct EditedStory : WallColumnTest
{
    EditedStory()
    {
        story->SetReinforce(1);
        AddBriefWall(*story, "S", kCorner, kNearEnd);
        AddBriefWall(*story, "V", kCorner, kFarEnd);
    }
    void Generate() { data.GetWallColSpanData(0, 1); }
    long Groups() { return story->GetOverlappedWallColArray().GetSize(); }
};

}  // namespace

TEST_F(EditedStory, ListsTakePointsOnlyWhileGeneratedAndNotPending)
{
    EXPECT_EQ(story->Append2RecalcList(kCorner), 0);
    story->Append2RemoveList(kCorner);
    story->Append2RebuildList(kCorner);
    EXPECT_EQ(story->GetRecalcList().GetSize() + story->GetRemoveList().GetSize() + story->GetRebuildList().GetSize(), 0);

    Generate();
    EXPECT_EQ(story->Append2RecalcList(kCorner), 0);   // stored at index 0
    EXPECT_EQ(story->Append2RecalcList(kNearEnd), 1);
    story->Append2RemoveList(kCorner);
    story->Append2RebuildList(kCorner);
    EXPECT_EQ(story->GetRemoveList().GetSize(), 1);
    EXPECT_EQ(story->GetRebuildList().GetSize(), 1);

    story->RecalWallcolData(1, 1);
    EXPECT_EQ(story->Append2RecalcList(kFarEnd), 0);
    story->Append2RemoveList(kFarEnd);
    EXPECT_EQ(story->GetRecalcList().GetSize(), 2);
    EXPECT_EQ(story->GetRemoveList().GetSize(), 1);
}

TEST_F(EditedStory, RemovingAGroupedElementRemovesItsGroupOnly)
{
    Generate();
    ASSERT_EQ(Groups(), 1);
    story->Append2RemoveList(kNearEnd);
    story->Append2RemoveList(CPoint2d(5000, 5000));   // no element there
    EXPECT_EQ(story->ExecuteRemoveWallcol(), 2);   // the group and the element
    EXPECT_EQ(Groups(), 0);
    EXPECT_EQ(story->GetWallColSize(), 2);
    EXPECT_EQ(story->FindWallColByPos(kNearEnd), nullptr);
    RbWallColumn* corner = story->FindWallColByPos(kCorner);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->IsOverlapped(), 0);   // left single, not grouped again
    EXPECT_EQ(story->GetRemoveList().GetSize(), 0);
    EXPECT_EQ(story->ExecuteRemoveWallcol(), 0);
}

TEST_F(EditedStory, TwoElementsAtOnePointAreBothRemoved)
{
    Generate();
    RbWallColumnBuilder builder(&data, 50);
    ASSERT_NE(builder.RebuildWallColumns(story, kFarEnd), nullptr);
    ASSERT_EQ(story->GetRectWallColumnArray().GetSize(), 3);
    story->Append2RemoveList(kFarEnd);
    EXPECT_EQ(story->ExecuteRemoveWallcol(), 2);
    EXPECT_EQ(story->GetRectWallColumnArray().GetSize(), 1);
}

TEST_F(EditedStory, RebuildingMakesTheElementAnewWithTheEditNumberAndGroupsIt)
{
    Generate();
    story->Append2RemoveList(kNearEnd);
    story->ExecuteRemoveWallcol();
    story->Append2RebuildList(kNearEnd);
    story->Append2RebuildList(CPoint2d(5000, 5000));
    EXPECT_EQ(story->ExecuteRebuildWallcol(), 1);
    EXPECT_EQ(story->GetRebuildList().GetSize(), 0);
    RbWallColumn* rebuilt = story->FindWallColByPos(kNearEnd);
    ASSERT_NE(rebuilt, nullptr);
    // The edit number starts at the two elements left + no group + 101; the second point takes 104.
    EXPECT_STREQ(rebuilt->GetName(), "YAZ<104>");
    EXPECT_EQ(rebuilt->GetID(), 104);
    ASSERT_EQ(Groups(), 1);
    EXPECT_EQ(story->GetOverlappedWallColArray()[0]->GetID(), 106);
    EXPECT_EQ(rebuilt->IsOverlapped(), 1);
}

TEST_F(EditedStory, RecalculationKeepsItsPointsAndRegroups)
{
    Generate();
    RbWallColumn* corner = story->FindWallColByPos(kCorner);
    double as = corner->GetAs();
    story->Append2RecalcList(kCorner);
    story->Append2RecalcList(kNearEnd);
    story->Append2RecalcList(CPoint2d(5000, 5000));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(story->ExecuteRecalcWallcol(), 2);
        EXPECT_EQ(story->GetRecalcList().GetSize(), 3);
        EXPECT_NEAR(corner->GetAs(), as, 1e-9);
        ASSERT_EQ(Groups(), 1);
        EXPECT_EQ(story->GetOverlappedWallColArray()[0]->GetID(), 4);
        EXPECT_EQ(story->GetFlag(), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUP_PENDING);
    }
}

TEST_F(EditedStory, ElementsAreFoundByTheirWallsNames)
{
    Generate();
    RbStory::WallColList found;
    EXPECT_EQ(story->GetWallArrayColByWallName("S", found), 2);   // the near end and the L
    EXPECT_EQ(story->GetWallArrayColByWallName("s", found), 0);   // names compare exactly
    found.Add(nullptr);
    EXPECT_EQ(story->GetWallArrayColByWallName("", found), 0);
    EXPECT_EQ(found.GetSize(), 1);   // left alone
}

namespace {

// A T element placed by hand whose through wall is both of its first two wall items.
RbTWallColumn* AddTwoWallT(RbStory& story, RbWall* through, RbWall* web, CPoint2d pos)
{
    RbTWallColumn* tee = new RbTWallColumn;
    tee->SetOwner(&story);
    tee->SetWallColType(WALLCOL_T);
    tee->SetWall012(through, through, web);
    tee->SetPos(&pos);
    story.GetTWallColumnArray().Add(tee);
    return tee;
}

}  // namespace

TEST_F(WallColumnTest, TwoWallTeesAndSquareWallEndsAreFoundOnAWall)
{
    RbWall* wall = AddBriefWall(*story, "W", CPoint2d(0, 0), CPoint2d(4000, 0));
    RbWall* web = AddBriefWall(*story, "V", CPoint2d(2000, 0), CPoint2d(2000, 3000));
    AddBriefWall(*story, "X", CPoint2d(1000, -1000), CPoint2d(1000, 1000));   // crosses, ends off W
    AddBriefWall(*story, "P", CPoint2d(0, 500), CPoint2d(4000, 500));         // parallel
    AddTwoWallT(*story, wall, web, CPoint2d(2000, 0));
    AddTwoWallT(*story, wall, web, CPoint2d(5000, 0));    // on W's line beyond its end
    AddTwoWallT(*story, wall, web, CPoint2d(2000, 500));  // off the line
    EXPECT_TRUE(story->Is2WallT(story->GetTWallColumnArray()[0]));

    CArray<CPoint2d, const CPoint2d&> points;
    EXPECT_EQ(story->Find2WallTPts(wall, &points), 1);
    ASSERT_EQ(points.GetSize(), 1);
    EXPECT_TRUE(points[0] == CPoint2d(2000, 0));
    EXPECT_EQ(story->Find2WallTPts2(wall, &points), 1);   // appended to
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_TRUE(points[1] == CPoint2d(2000, 0));
    EXPECT_EQ(story->Find2WallTPts(nullptr, &points), 0);
    EXPECT_EQ(story->Find2WallTPts2(wall, nullptr), 1);
}
