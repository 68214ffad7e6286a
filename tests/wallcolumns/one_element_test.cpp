// The one-wall element where a wall ends at a column: the column's extents by the wall's direction,
// its sizes, its eight-vertex outline through the host's reference procedure, As from that outline,
// the trimming of ls and lc to the outline, the column's polygon and the release of the strip's end.
#include "tests/wallcolumns/WallColumnFixture.h"

#include "model/kit/GeUtils.h"
#include "wallcolumns/RbOneWallColumn.h"

namespace {

class OneElement : public WallColumnTest
{
protected:
    // A 200 mm wall along +x from the column's node at the origin; the column 500 (low half) by
    // 600, turned by columnAngle.
    RbOneWallColumn* Build(double length, LONG kind, double columnAngle = kPi / 2, const char* storyName = "1F")
    {
        column = AddNamedColumn(*story, "KZ1", CPoint2d(0, 0), 500, 600, columnAngle);
        wall = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(length, 0));
        return builder.BuildOneWallColumn(wall, column, 1, kind, storyName, CPoint2d(0, 0), 1);
    }

    RbWallColumnBuilder builder{&data, 0};
    RbColumn* column = nullptr;
    RbWall* wall = nullptr;
};

}  // namespace

TEST_F(OneElement, ConstrainedElementSizesOutlineAndSteel)
{
    RbOneWallColumn* element = Build(4000, 1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), CString("YAZ<1>"));
    EXPECT_EQ(element->GetID(), 1);
    EXPECT_EQ(element->GetWallColType(), WALLCOL_ONE);
    EXPECT_EQ(element->GetColumn(), column);
    EXPECT_EQ(element->WallItem(0), wall);
    EXPECT_EQ(element->WallItem(1), nullptr);
    ASSERT_EQ(story->GetOneWallColumnArray().GetSize(), 1);
    EXPECT_EQ(story->GetOneWallColumnArray()[0], element);

    // The column stands across the wall: its low half runs along it.
    const tagWALLCOL_SIZE_OR& size = *element->GetSize();
    EXPECT_DOUBLE_EQ(size.d[OR_WALL_THICK], 200);
    EXPECT_DOUBLE_EQ(size.d[OR_WALL_LENGTH], 4000);
    EXPECT_DOUBLE_EQ(size.d[OR_COL_ALONG], 500);
    EXPECT_DOUBLE_EQ(size.d[OR_COL_ACROSS], 600);
    EXPECT_DOUBLE_EQ(size.d[OR_LS], 300);
    EXPECT_DOUBLE_EQ(size.d[OR_LC], 800);   // an end column (2 × 200 < 600): the column plus 300
    EXPECT_DOUBLE_EQ(element->GetLs(wall), 300);
    EXPECT_DOUBLE_EQ(element->GetLc(wall), 800);

    ExpectOutline(element->GetOutline(), {{-250, 300}, {-250, -300}, {250, -300}, {250, -100}, {550, -100},
                                          {550, 100}, {250, 100}, {250, 300}});
    EXPECT_NEAR(element->GetAs(), 0.012 * (500 * 600 + 300 * 200), 1e-9);
    EXPECT_NEAR(element->GetAsv(), 0.2 * 14.3 / 210, 1e-12);
}

TEST_F(OneElement, ColumnAlongTheWallGivesItsHighHalf)
{
    RbOneWallColumn* element = Build(4000, 1, 0.0);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_COL_ALONG], 600);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_COL_ACROSS], 500);
    // Within the angle tolerance still parallel.
    RbOneWallColumn* nearly = Build(4000, 1, kPi + 0.001);
    EXPECT_DOUBLE_EQ(nearly->GetSize()->d[OR_COL_ALONG], 600);
}

TEST_F(OneElement, ShortWallTrimsLsAndLcToTheOutline)
{
    RbOneWallColumn* element = Build(400, 1);   // 150 mm of wall beyond the column's face
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_LS], 150);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_LC], 150 + 500);
    EXPECT_NEAR(element->GetOutline()[4].x, 400, 1e-9);
    EXPECT_NEAR(element->GetAs(), 0.012 * (500 * 600 + 150 * 200), 1e-9);
}

TEST_F(OneElement, ConstructionalElementIsTheColumnAlone)
{
    story->SetRov(0.005f);
    RbOneWallColumn* element = Build(4000, 2);
    EXPECT_EQ(element->GetName(), CString("GAZ<1>"));
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_LS], 0);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_LC], 0);
    ExpectOutline(element->GetOutline(), {{-250, 300}, {-250, -300}, {250, -300}, {250, 300}});
    // A slender wall outside the reinforce stories: rov of the column's area.
    EXPECT_NEAR(element->GetAs(), 0.005f * 300000.0, 1e-6);

    CWallColOutline polygon;
    element->GetColPolygon(polygon);
    EXPECT_EQ(polygon.GetSize(), 4);

    // Nothing is released.
    CPoint2d pts[4];
    for (int i = 0; i < 4; ++i)
        pts[i] = element->GetOutline()[i];
    CPoint2d out[2];
    LONG count = 2;
    element->ReleaseWall(wall, 100, out, &count, pts);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pts[i] == element->GetOutline()[i]) << i;
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_LC], 0);
}

TEST_F(OneElement, ColumnPolygonAndReleaseOfTheStripEnd)
{
    wall = nullptr;
    RbOneWallColumn* element = Build(4000, 1);
    CWallColOutline polygon;
    polygon.Add(CPoint2d(9, 9));
    element->GetColPolygon(polygon);
    ExpectOutline(polygon, {{-250, 300}, {-250, -300}, {250, -300}, {250, 300}});

    CPoint2d out[3];
    LONG count = 3;
    element->ReleaseWall(wall, 100, out, &count, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(out[0].x, 650, 1e-9);
    EXPECT_NEAR(out[0].y, -100, 1e-9);
    EXPECT_NEAR(out[1].x, 650, 1e-9);
    EXPECT_NEAR(out[1].y, 100, 1e-9);
    count = -1;
    element->ReleaseWall(wall, 100, out, &count, nullptr);
    EXPECT_NEAR(out[0].x, 650, 1e-9);   // a negative count copies nothing

    // With the outline's own points: no further than the wall's far end.
    CPoint2d pts[8];
    for (int i = 0; i < 8; ++i)
        pts[i] = element->GetOutline()[i];
    element->ReleaseWall(wall, 10000, nullptr, nullptr, pts);
    EXPECT_NEAR(pts[4].x, 4000, 1e-9);
    EXPECT_NEAR(pts[5].x, 4000, 1e-9);
    EXPECT_NEAR(pts[3].x, 250, 1e-9);
    CPoint2d old = element->ReleaseVertex(4, 10, pts);
    EXPECT_NEAR(old.x, 4000, 1e-9);
    EXPECT_NEAR(pts[4].x, 4010, 1e-9);
}

TEST_F(OneElement, OffsetsMoveTheOutlineAndTheMeasuresAlike)
{
    column = AddNamedColumn(*story, "KZ1", CPoint2d(0, 0), 500, 600, kPi / 2);
    wall = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(400, 0));
    wall->SetGlobalOffset(30, -40, 0, 30, -40, 0);
    RbOneWallColumn* element = builder.BuildOneWallColumn(wall, column, 1, 1, "1f", CPoint2d(0, 0), 1);
    ASSERT_NE(element, nullptr);
    EXPECT_NEAR(element->GetOutline()[0].x, -220, 1e-9);
    EXPECT_NEAR(element->GetOutline()[0].y, 260, 1e-9);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_LS], 150);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OR_LC], 650);
}

TEST_F(OneElement, UnknownStoryOrMissingColumnBuildsNothing)
{
    EXPECT_EQ(Build(4000, 1, kPi / 2, "9F"), nullptr);
    EXPECT_EQ(builder.BuildOneWallColumn(wall, nullptr, 1, 1, "1F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(story->GetOneWallColumnArray().GetSize(), 0);
    EXPECT_EQ(builder.GetNameCounter(), 0);
}
