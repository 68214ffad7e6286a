// The host's edits of single boundary elements by clicked point: the lists take points only once
// the elements are generated, and remove, rebuild and recalculate act on the elements there.
#include "tests/wallcolumns/WallColumnFixture.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"

#include <vector>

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

TEST_F(EditedStory, RebuiltElementTakesANumberAboveEveryNumberOfItsStory)
{
    // The process-wide number starts on a small story of another document (101), while this story's
    // elements reach above it, as those of a larger document loaded next do: the L 102, the near
    // end 103, the far end 104.
    AddStory("2F")->GetAllWallcolSize();
    RbWallColumnBuilder loaded(&data, 101);
    loaded.BuildStoryWallColumns(story);
    story->ResetSetFlag(STORY_WALLCOL_BUILD_PENDING, STORY_WALLCOL_BUILT);
    ASSERT_STREQ(story->FindWallColByPos(kNearEnd)->GetName(), "YAZ<103>");
    data.GetWallColSpanData(0, 1);
    ASSERT_EQ(Groups(), 1);
    EXPECT_EQ(story->GetOverlappedWallColArray()[0]->GetID(), 105);   // above the far end's 104

    story->Append2RemoveList(kCorner);
    EXPECT_EQ(story->ExecuteRemoveWallcol(), 2);   // the L and its group
    story->Append2RebuildList(kCorner);
    EXPECT_EQ(story->ExecuteRebuildWallcol(), 1);
    RbWallColumn* rebuilt = story->FindWallColByPos(kCorner);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_STREQ(rebuilt->GetName(), "YAZ<105>");
    EXPECT_EQ(rebuilt->GetID(), 105);
    ASSERT_EQ(Groups(), 1);
    EXPECT_EQ(story->GetOverlappedWallColArray()[0]->GetID(), 106);

    // A click on the rebuilt element removes it alone: no other element bears its name.
    story->Append2RemoveList(kCorner);
    EXPECT_EQ(story->ExecuteRemoveWallcol(), 2);
    EXPECT_NE(story->FindWallColByPos(kNearEnd), nullptr);
    EXPECT_NE(story->FindWallColByPos(kFarEnd), nullptr);
}

TEST_F(EditedStory, RegroupedGroupsTakeIdsNoElementHolds)
{
    // A lone wall's two Rects, 4 and 5, after the L 1, the near end 2 and the far end 3.
    AddBriefWall(*story, "W", CPoint2d(5000, 0), CPoint2d(8000, 0));
    Generate();
    ASSERT_EQ(story->FindWallColByPos(CPoint2d(8000, 0))->GetID(), 5);
    story->Append2RemoveList(CPoint2d(5000, 0));
    EXPECT_EQ(story->ExecuteRemoveWallcol(), 1);
    // Regrouping counts from the four elements left, which would give the group the id 5.
    story->Append2RecalcList(kCorner);
    EXPECT_EQ(story->ExecuteRecalcWallcol(), 1);
    ASSERT_EQ(Groups(), 1);
    EXPECT_EQ(story->GetOverlappedWallColArray()[0]->GetID(), 6);
}

namespace {

struct ColumnJunctionCase
{
    const char* name;
    std::vector<CPoint2d> farEnds;   // of the walls that run from the column's node
    LONG type;
};

class ColumnJunctionRebuild : public WallColumnTest, public ::testing::WithParamInterface<ColumnJunctionCase> {};

}  // namespace

TEST_P(ColumnJunctionRebuild, BuildsWithTheColumnAsGenerationDid)
{
    const CPoint2d node(0, 0);
    AddNamedColumn(*story, "KZ1", node, 500, 500, 0);
    int n = 0;
    for (const CPoint2d& farEnd : GetParam().farEnds) {
        CString name;
        name.Format("Q%d", ++n);
        AddBriefWall(*story, name, node, farEnd);
    }
    data.GetWallColSpanData(0, 1);
    RbWallColumn* generated = story->FindWallColByPos(node);
    ASSERT_NE(generated, nullptr);
    ASSERT_EQ(generated->GetWallColType(), GetParam().type);
    double as = generated->GetAs();
    CWallColOutline column;
    generated->GetColPolygon(column);
    ASSERT_GT(column.GetSize(), 2);

    story->Append2RemoveList(node);
    story->ExecuteRemoveWallcol();
    ASSERT_EQ(story->FindWallColByPos(node), nullptr);
    story->Append2RebuildList(node);
    EXPECT_EQ(story->ExecuteRebuildWallcol(), 1);
    RbWallColumn* rebuilt = story->FindWallColByPos(node);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetWallColType(), GetParam().type);
    EXPECT_NEAR(rebuilt->GetAs(), as, 1e-9);
    CWallColOutline rebuiltColumn;
    rebuilt->GetColPolygon(rebuiltColumn);
    ExpectOutline(rebuiltColumn, {column[0], column[1], column[2], column[3]});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColumnJunctionRebuild, ::testing::Values(
    ColumnJunctionCase{"OneWall", {{1500, 0}}, WALLCOL_ONE},
    ColumnJunctionCase{"TwoSquareWalls", {{1500, 0}, {0, 1500}}, WALLCOL_OL},
    ColumnJunctionCase{"ThreeWallsInATee", {{1500, 0}, {-1500, 0}, {0, 1500}}, WALLCOL_OT}),
    [](const ::testing::TestParamInfo<ColumnJunctionCase>& tested) { return std::string(tested.param.name); });
