// The boundary-element passes as a story's flag word records them: GetWallColSpanData's sequence of
// results, the passes made pending again, and the edit lists that accept points only after a build.
#include "tests/model/structure/ModelFixture.h"

namespace {

struct TwoStories : ModelTest
{
    void SetUp() override
    {
        AddStory(data, "1F", 3000);
        AddStory(data, "2F", 3000);
    }
    DWORD Flag(int i) { return data.m_arStories[i]->GetFlag(); }

    RbDataObj data;
};

}  // namespace

TEST_F(TwoStories, SpanDataRunsEachPendingPassOnce)
{
    EXPECT_EQ(Flag(0), STORY_WALLCOL_BUILD_PENDING | STORY_WALLCOL_GROUP_PENDING);
    EXPECT_EQ(data.GetWallColSpanData(0, 0), 1);
    EXPECT_EQ(Flag(0), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUP_PENDING);
    EXPECT_EQ(data.GetWallColSpanData(0, 0), 0);
    EXPECT_EQ(data.GetWallColSpanData(0, 1), 2);
    EXPECT_EQ(Flag(0), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUPED);
    EXPECT_EQ(data.GetWallColSpanData(0, 1), 0);
    // The other story has not been touched.
    EXPECT_EQ(Flag(1), STORY_WALLCOL_BUILD_PENDING | STORY_WALLCOL_GROUP_PENDING);
    // Building and grouping in one call answers 2.
    EXPECT_EQ(data.GetWallColSpanData(1, 1), 2);
    EXPECT_EQ(Flag(1), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUPED);
}

TEST_F(TwoStories, RecalculationMakesPassesPendingAgain)
{
    data.GetWallColSpanData(0, 1);
    data.GetWallColSpanData(1, 1);

    data.RecalOverlappedWallcol(1);   // the top story is reached
    EXPECT_EQ(Flag(1), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUP_PENDING);
    EXPECT_EQ(data.GetWallColSpanData(1, 1), 2);

    data.RecalWallcolData(0);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Flag(i), STORY_WALLCOL_BUILD_PENDING | STORY_WALLCOL_GROUP_PENDING);
    EXPECT_EQ(data.GetWallColSpanData(0, 1), 2);
}

TEST_F(TwoStories, StoryIndicesOutsideTheBuildingDoNothing)
{
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ(data.GetWallColSpanData(index, 1), 0);
        data.RecalOverlappedWallcol(index);
        EXPECT_EQ(data.GetComponentPtr(index, 1, 2), nullptr);
        data.UpdateColumnInfo(index);
        data.UpdateWallInfo(index);
    }
    data.m_arStories.Add(nullptr);   // a hole, as a failed load of the structure alone leaves one
    EXPECT_EQ(data.GetWallColSpanData(2, 1), 0);
    data.m_arStories.SetSize(2);
}

TEST_F(TwoStories, EditPointsAreTakenOnlyOnceElementsAreBuilt)
{
    RbStory& story = *data.m_arStories[0];
    story.Append2RemoveList(CPoint2d(1.0, 1.0));
    EXPECT_EQ(story.GetRemoveList().GetSize(), 0);

    data.GetWallColSpanData(0, 0);
    story.Append2RemoveList(CPoint2d(1.0, 1.0));
    story.Append2RebuildList(CPoint2d(2.0, 2.0));
    story.Append2RecalcList(CPoint2d(3.0, 3.0));
    EXPECT_EQ(story.GetRemoveList().GetSize(), 1);
    EXPECT_EQ(story.GetRebuildList().GetSize(), 1);
    EXPECT_EQ(story.GetRecalcList()[0], CPoint2d(3.0, 3.0));

    story.RecalWallcolData(1, 0);     // pending again: no more points
    story.Append2RemoveList(CPoint2d(4.0, 4.0));
    EXPECT_EQ(story.GetRemoveList().GetSize(), 1);
}
