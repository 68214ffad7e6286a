// The overlap group as an element: its outline is the contour of its members' released outlines
// (free walls not pushed out), made anew at each call and never drawn by the host; its name from its
// members' names; its As and stirrup ratio from its members.
#include "tests/wallcolumns/OverlapGroupFixture.h"

#include "model/kit/GeUtils.h"
#include "tests/support/BuiltOverGarbage.h"

namespace {

// An element of no outline that still reports steel.
class SteelOnly : public RbWallColumn
{
public:
    double GetAs() override { return 500.0; }
    double GetAsv() override { return -1.0; }
};

}  // namespace

TEST_F(OverlapGroupTest, TwoRectsOnOneWallGiveOneRectangle)
{
    BuildTwoRects(700);   // 0..400 and 300..700, each released 50 along the wall
    RbOverlappedWallColumn* group = Group({start, end});
    ExpectOutline(group->GetOutLineVetext(), {{0, -100}, {700, -100}, {700, 100}, {0, 100}});
    // Asking again neither draws it through the host nor adds the contour twice.
    EXPECT_EQ(group->Overlapped(), 1);
    EXPECT_EQ(group->GetOutLineVetext().GetSize(), 4);
    EXPECT_EQ(&group->GetOutLineVetext(), &group->GetOutline());
    // The members keep their released outlines until they are drawn again.
    EXPECT_DOUBLE_EQ(start->GetOutline()[2].x, 450);
}

TEST_F(OverlapGroupTest, ColumnChainGivesTheUnionOfThreeMembers)
{
    BuildColumnChain();
    RbOverlappedWallColumn* group = Group({oneEast, oneNorth, farEnd});
    const CWallColOutline& outline = group->GetOutLineVetext();
    ExpectOutline(outline, {{-250, 2750}, {250, 2750}, {250, 2900}, {900, 2900}, {900, 3100}, {250, 3100},
                            {250, 3250}, {-250, 3250}});
    EXPECT_DOUBLE_EQ(PolygonArea(outline), 500.0 * 500.0 + 650.0 * 200.0);
}

TEST_F(OverlapGroupTest, FreeWallsAreNotPushedOut)
{
    BuildTwoRects(900);   // 0..400 and 500..900: only the release closes the gap
    RbOverlappedWallColumn* joined = Group({start, end});
    EXPECT_EQ(joined->GetOutline().GetSize(), 4);
    EXPECT_DOUBLE_EQ(PolygonArea(joined->GetOutline()), 900.0 * 200.0);

    // With the wall free neither member is released: two regions, one after the other.
    RbOverlappedWallColumn* apart = Group({start, end}, {{wall, end, 0}});
    EXPECT_EQ(apart->GetOutline().GetSize(), 8);
}

TEST_F(OverlapGroupTest, NoContourKeepsTheOutline)
{
    RbOverlappedWallColumn group;
    group.SetOwner(story);
    group.GetOutline().Add(CPoint2d(1, 2));
    EXPECT_EQ(group.Overlapped(), 0);   // no members
    SteelOnly shapeless;
    shapeless.SetOwner(story);
    CWallColList elems;
    elems.Add(&shapeless);
    elems.Add(nullptr);   // a member whose name found nothing on load
    CFreeWallList frees;
    group.CommInit(elems, frees);
    EXPECT_EQ(group.Overlapped(), 0);
    ExpectOutline(group.GetOutline(), {{1, 2}});
}

TEST_F(OverlapGroupTest, NamedByItsMembers)
{
    BuildTwoRects(700);
    EXPECT_EQ(Group({start, end})->GetName(), CString("YAZ(5)"));
    start->SetName("GAZ<1>");
    EXPECT_EQ(Group({start, end})->GetName(), CString("GAZ(5)"));
    end->SetName("gaz<y>");
    EXPECT_EQ(Group({start, end})->GetName(), CString("YAZ(5)"));
}

TEST_F(OverlapGroupTest, SteelFromTheMembers)
{
    BuildTwoRects(700);
    ASSERT_DOUBLE_EQ(start->GetAs(), 960.0);
    ASSERT_DOUBLE_EQ(end->GetAs(), 640.0);
    // A constrained group adds its members' As.
    RbOverlappedWallColumn* constrained = Group({start, end});
    EXPECT_DOUBLE_EQ(constrained->GetAs(), 1600.0);
    EXPECT_DOUBLE_EQ(constrained->GetAsv(), std::max(start->GetAsv(), end->GetAsv()));

    // Otherwise the highest As per area of a member (960 on 400 x 200) over the group's own area.
    start->SetName("GAZ<1>");
    RbOverlappedWallColumn* constructional = Group({start, end});
    EXPECT_DOUBLE_EQ(constructional->GetAs(), 960.0 / 80000.0 * 140000.0);

    // A member of no area has no ratio to give; a member's stirrup ratio below 0 none either.
    SteelOnly shapeless;
    shapeless.SetOwner(story);
    CWallColList elems;
    elems.Add(&shapeless);
    elems.Add(end);
    CFreeWallList frees;
    constructional->CommInit(elems, frees);
    EXPECT_DOUBLE_EQ(constructional->GetAs(), 640.0 / 80000.0 * 140000.0);
    EXPECT_DOUBLE_EQ(constructional->GetAsv(), end->GetAsv());
    elems.RemoveAt(1);
    constructional->CommInit(elems, frees);
    EXPECT_DOUBLE_EQ(constructional->GetAsv(), 0.0);
    elems.RemoveAll();
    constructional->CommInit(elems, frees);
    EXPECT_DOUBLE_EQ(constructional->GetAs(), 0.0);
}

// A free-wall record names no wall and no member until it is filled, wherever it is built.
TEST(FreeWallRecord, StartsEmptyWhateverTheMemoryHeld)
{
    const tagFREE_WALL_INFO record = BuiltOverGarbage<tagFREE_WALL_INFO>();
    EXPECT_EQ(record.pWall, nullptr);
    EXPECT_EQ(record.pWallCol, nullptr);
    EXPECT_EQ(record.nEnd, 0);
}
