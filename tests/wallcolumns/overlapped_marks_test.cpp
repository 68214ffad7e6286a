// The marks the host draws for an overlap group: a position, angle, Ls and Lc per free wall and one
// more for the group's mark, placed by the mark wall's members; the side ChoicePoint takes for a
// direction; the column polygons; and the queries beneath them.
#include "tests/wallcolumns/OverlapGroupFixture.h"

#include "model/structure/RbModelState.h"
#include "wallcolumns/RbTWallColumn.h"

#include <vector>

namespace {

struct ChoiceCase
{
    double angle;
    CPoint2d a, b, expected;
};

void ExpectPoint(const CPoint2d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

}  // namespace

TEST(OverlapMarkChoice, TakesTheSideOfTheDirection)
{
    const CPoint2d low(5, 0), high(0, 5), left(-1, 3), right(1, 3), flatA(0, 1), flatB(9, 1);
    const ChoiceCase cases[] = {
        {0.05, high, low, low},          // near 0: the smaller y
        {0.0, flatA, flatB, flatA},      // equal y at 0: a
        {kPi, low, high, high},          // at pi: the larger y
        {kPi, flatA, flatB, flatB},      // equal y at pi: b
        {kPi / 2, left, right, right},   // the larger x
        {3 * kPi / 2, right, left, left},
        {-0.5, low, high, CPoint2d(0, 0)},
        {2 * kPi + 0.5, low, high, CPoint2d(0, 0)},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.angle);
        ExpectPoint(RbOverlappedWallColumn::ChoicePoint(c.a, c.b, c.angle), c.expected.x, c.expected.y);
    }
}

TEST_F(OverlapGroupTest, MarkOfTwoRectsStandsAtTheFarRectsEnd)
{
    BuildTwoRects(700);
    RbOverlappedWallColumn* group = Group({start, end});
    CArray<CPoint2d, const CPoint2d&> positions;
    CArray<double, double&> angles, ls, lc;
    group->GetFreeWallPosAngleArray(positions, angles);
    group->GetFreeWallLsArray(ls);
    group->GetFreeWallLcArray(lc);
    ASSERT_EQ(positions.GetSize(), 1);
    // Beside the other Rect, looking back along the wall, on the side above it: its far corners
    // (still released by 50 from the contour) moved back by its ls.
    ExpectPoint(positions[0], 650, 100);
    EXPECT_NEAR(angles[0], kPi, 1e-12);
    EXPECT_DOUBLE_EQ(ls[0], 700.0);   // the mark wall's length
    EXPECT_DOUBLE_EQ(lc[0], 0.0);
}

TEST_F(OverlapGroupTest, EveryFreeWallGetsAMarkAndTheGroupOneMore)
{
    BuildColumnChain();
    RbOverlappedWallColumn* group =
        Group({oneEast, oneNorth, farEnd}, {{north, oneNorth, 0}, {east, farEnd, 0}, {east, oneEast, 0}});
    CArray<double, double&> ls;
    group->GetFreeWallLsArray(ls);   // no mark placed yet in this process: its length is 0
    ASSERT_EQ(ls.GetSize(), 4);
    EXPECT_DOUBLE_EQ(ls[3], 0.0);

    CArray<CPoint2d, const CPoint2d&> positions;
    CArray<double, double&> angles, lc;
    group->GetFreeWallPosAngleArray(positions, angles);
    group->GetFreeWallPosAngleArray(positions, angles);   // appended, not replaced
    ASSERT_EQ(positions.GetSize(), 8);
    ASSERT_EQ(angles.GetSize(), 8);
    EXPECT_NEAR(angles[0], kPi / 2, 1e-12);   // Q3 leaves the column northward
    EXPECT_NEAR(angles[1], kPi, 1e-12);       // Q2 leaves the far Rect westward
    EXPECT_NEAR(angles[2], 0.0, 1e-12);
    // The far Rect's mark: its far corners moved back by its ls, the lower one for a westward wall.
    ExpectPoint(positions[1], 900, 3100);

    ls.RemoveAll();
    group->GetFreeWallLsArray(ls);
    group->GetFreeWallLcArray(lc);
    ASSERT_EQ(ls.GetSize(), 4);
    ASSERT_EQ(lc.GetSize(), 4);
    EXPECT_DOUBLE_EQ(ls[1], farEnd->GetLs(east));
    EXPECT_DOUBLE_EQ(ls[2], oneEast->GetLs(east));
    EXPECT_DOUBLE_EQ(lc[1], farEnd->GetLc(east));
    EXPECT_DOUBLE_EQ(lc[3], 0.0);
    // Every wall free: the mark goes on the most shared wall, with its length.
    EXPECT_EQ(group->LookupMarkWall(), nullptr);
    EXPECT_DOUBLE_EQ(ls[3], 900.0);
    EXPECT_DOUBLE_EQ(ModelState().dOverlapMarkLength, 900.0);
}

TEST_F(OverlapGroupTest, MarkWallPrefersARectMembersWall)
{
    BuildColumnChain();
    RbWall* shortWall = AddBriefWall(*story, "Q4", CPoint2d(5000, 0), CPoint2d(5250, 0));
    RbRectWallColumn* shortRect = builder.BuildRectWallColumn(1, shortWall, 1, "1F", CPoint2d(5000, 0), 1);
    ASSERT_LT(shortRect->GetLs(shortWall), oneEast->GetLs(east));

    EXPECT_EQ(Group({oneEast, shortRect})->LookupMarkWall(), shortWall);
    // Without a Rect the largest Ls wins; free walls never carry the mark.
    EXPECT_EQ(Group({oneEast, oneNorth})->LookupMarkWall(), east);
    EXPECT_EQ(Group({oneEast, shortRect}, {{shortWall, shortRect, 0}})->LookupMarkWall(), east);
    EXPECT_EQ(Group({oneNorth})->LookupMarkWall(), nullptr);   // its only wall has an Ls of 0
    EXPECT_EQ(Group({oneEast})->IsFreeWall(east), 0);
}

TEST_F(OverlapGroupTest, FindMarkPosStandsOffByWhatTheColumnKeepsClear)
{
    RbColumn* kz = AddNamedColumn(*story, "KZ2", CPoint2d(0, 6000), 500, 500, 0);
    RbWall* q5 = AddBriefWall(*story, "Q5", CPoint2d(0, 6000), CPoint2d(600, 6000));
    RbOneWallColumn* one = builder.BuildOneWallColumn(q5, kz, 1, EDGE_CONSTRAINED, "1F", CPoint2d(0, 6000), 1);
    RbRectWallColumn* rect = builder.BuildRectWallColumn(0, q5, EDGE_CONSTRAINED, "1F", CPoint2d(600, 6000), 1);

    // With a One on the wall: 600 - 300 - 200 = 100 back from the Rect, beside the wall below it.
    double angle = -1;
    ExpectPoint(Group({one, rect})->FindMarkPos(q5, angle), 500, 5900);
    EXPECT_DOUBLE_EQ(angle, 0.0);
    // Without one: 600 - 450 - 200 < 0, so at the Rect's position.
    ExpectPoint(Group({rect})->FindMarkPos(q5, angle), 600, 5900);
    // A wall no member carries has no place.
    RbWall stray;
    stray.SetName("NONE");
    ExpectPoint(Group({rect})->FindMarkPos(&stray, angle), 0, 0);
}

TEST_F(OverlapGroupTest, TwoWallTeeIsListedOncePerWallItem)
{
    RbWall* through = AddBriefWall(*story, "Q6", CPoint2d(-1000, 9000), CPoint2d(1000, 9000));
    RbWall* web = AddBriefWall(*story, "Q7", CPoint2d(0, 9000), CPoint2d(0, 10000));
    RbTWallColumn* tee = new RbTWallColumn;
    tee->SetOwner(story);
    tee->SetName("GAZ<9>");
    tee->SetWallColType(WALLCOL_T);
    tee->SetWall012(through, through, web);
    story->GetTWallColumnArray().Add(tee);
    RbOverlappedWallColumn* group = Group({tee});

    CWallColList listed;
    EXPECT_EQ(group->GetWallCol(listed, through), 2);
    EXPECT_EQ(group->GetWallCol(listed, web), 3);   // appended to what the array held
    EXPECT_EQ(group->Is2WallT(tee), 1);
    tee->SetWall012(through, web, through);   // any two of the three items
    EXPECT_EQ(group->Is2WallT(tee), 1);
    RbWall* other = AddBriefWall(*story, "Q8", CPoint2d(0, 9000), CPoint2d(0, 8000));
    tee->SetWall012(through, other, web);
    EXPECT_EQ(group->Is2WallT(tee), 0);
    tee->SetWall012(through, through, web);
    tee->SetWallColType(WALLCOL_XT);
    EXPECT_EQ(group->Is2WallT(tee), 0);
    EXPECT_EQ(group->Is2WallT(nullptr), 0);
}

TEST_F(OverlapGroupTest, ColumnPolygonsOfTheColumnMembers)
{
    BuildColumnChain();
    RbOverlappedWallColumn* group = Group({oneEast, farEnd, oneNorth});
    CArray<CPoint2d, const CPoint2d&> points;
    CArray<int, int> counts;
    points.Add(CPoint2d(1, 1));
    counts.Add(99);
    group->GetColPloygon(points, counts);
    CWallColOutline polygon;
    oneEast->GetColPolygon(polygon);
    ASSERT_GT(polygon.GetSize(), 2);
    ASSERT_EQ(counts.GetSize(), 2);
    EXPECT_EQ(counts[0], polygon.GetSize());
    EXPECT_EQ(counts[1], polygon.GetSize());
    ASSERT_EQ(points.GetSize(), 2 * polygon.GetSize());
    ExpectPoint(points[0], polygon[0].x, polygon[0].y);
}

TEST_F(OverlapGroupTest, FreeArmsOfATwoWallTeeAreAskedByTheirSelectors)
{
    // The through wall "TW" from west to east and the web "N" north of the origin; the start side
    // is the wall0 arm (ls 302, lc 402), the end side wall1 (306, 406), the web 311 and 510.
    RbWall* through = nullptr;
    RbWall* web = nullptr;
    RbTWallColumn* tee = AddTwoWallTee(*story, through, web);

    RbOverlappedWallColumn* group = Group({tee}, {{through, tee, -1}, {through, tee, 1}, {web, tee, 0}});
    CArray<CPoint2d, const CPoint2d&> positions;
    CArray<double, double&> angles, ls, lc;
    group->GetFreeWallPosAngleArray(positions, angles);
    group->GetFreeWallLsArray(ls);
    group->GetFreeWallLcArray(lc);
    ASSERT_EQ(ls.GetSize(), 4);
    EXPECT_DOUBLE_EQ(ls[0], 302);
    EXPECT_DOUBLE_EQ(ls[1], 306);
    EXPECT_DOUBLE_EQ(ls[2], 311);
    EXPECT_DOUBLE_EQ(lc[0], 402);
    EXPECT_DOUBLE_EQ(lc[2], 510);
    ASSERT_EQ(angles.GetSize(), 4);
    EXPECT_NEAR(angles[0], kPi, 1e-12);       // toward the through wall's start
    EXPECT_NEAR(angles[1], 0.0, 1e-12);       // toward its end
    EXPECT_NEAR(angles[2], kPi / 2, 1e-12);   // the web leaves the junction northward
    // A 2-wall T never carries the mark wall itself.
    EXPECT_EQ(group->LookupMarkWall(), nullptr);
}

namespace {

struct AskedValueCase
{
    const char* name;
    bool constructional;   // two constructional Rects (a "GAZ" group), else a One and a Rect
    void (*ask)(RbOverlappedWallColumn& group);
    double x, y, angle;   // the group's mark
};

class AskedValue : public OverlapGroupTest, public ::testing::WithParamInterface<AskedValueCase> {};

}  // namespace

// The members' outlines stay released as grouping left them while the host asks the group's
// values, so the marks placed from them stay where they were.
TEST_P(AskedValue, LeavesTheMembersOutlinesAndTheMarks)
{
    const AskedValueCase& c = GetParam();
    RbOverlappedWallColumn* group = nullptr;
    if (c.constructional) {
        // Two constructional Rects at the ends of a 700 wall: the mark stands beside the end Rect,
        // its far corners released by 50 and moved back by its ls, above the wall.
        wall = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(700, 0));
        start = builder.BuildRectWallColumn(1, wall, EDGE_CONSTRUCTIONAL, "1F", CPoint2d(0, 0), 1);
        end = builder.BuildRectWallColumn(0, wall, EDGE_CONSTRUCTIONAL, "1F", CPoint2d(700, 0), 1);
        group = Group({start, end});
    } else {
        // The constrained One on Q2 and the Rect at Q2's far end: the mark stands beside the One,
        // its arm's free corners (250 + ls + 50 east of the node) moved back by its ls, below the wall.
        BuildColumnChain();
        group = Group({oneEast, farEnd});
    }
    std::vector<std::vector<CPoint2d>> before;
    for (int i = 0; i < group->GetElems().GetSize(); ++i) {
        const CWallColOutline& outline = group->GetElems()[i]->GetOutline();
        before.emplace_back(outline.GetData(), outline.GetData() + outline.GetSize());
    }
    c.ask(*group);
    for (int i = 0; i < group->GetElems().GetSize(); ++i) {
        SCOPED_TRACE(i);
        const CWallColOutline& outline = group->GetElems()[i]->GetOutline();
        ASSERT_EQ(outline.GetSize(), static_cast<int>(before[i].size()));
        for (int k = 0; k < outline.GetSize(); ++k)
            EXPECT_TRUE(outline[k] == before[i][k]) << "vertex " << k;
    }
    CArray<CPoint2d, const CPoint2d&> positions;
    CArray<double, double&> angles;
    group->GetFreeWallPosAngleArray(positions, angles);
    ASSERT_EQ(positions.GetSize(), 1);
    ExpectPoint(positions[0], c.x, c.y);
    EXPECT_NEAR(angles[0], c.angle, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Queries, AskedValue, ::testing::Values(
    AskedValueCase{"AsOfAConstructionalGroup", true, [](RbOverlappedWallColumn& g) { g.GetAs(); }, 650, 100, kPi},
    AskedValueCase{"ColumnPolygons", false,
                   [](RbOverlappedWallColumn& g) {
                       CArray<CPoint2d, const CPoint2d&> points;
                       CArray<int, int> counts;
                       g.GetColPloygon(points, counts);
                   },
                   300, 2900, 0.0}),
    [](const ::testing::TestParamInfo<AskedValueCase>& tested) { return std::string(tested.param.name); });
