// The rectangular element at a free wall end: its sizes in both rule sets, its outline through the
// host's reference procedure, As from that outline, the stirrup ratio, and the release of its corners.
#include "tests/wallcolumns/WallColumnFixture.h"

#include "model/kit/GeUtils.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"

namespace {

class RectElement : public WallColumnTest
{
protected:
    RbRectWallColumn* Build(RbWall* wall, int endFlag, LONG kind, LONG grade = 1)
    {
        CPoint2d pos = endFlag == 1 ? wall->StartPoint() : wall->EndPoint();
        return builder.BuildRectWallColumn(endFlag, wall, kind, "ignored", pos, grade);
    }

    RbWall* Wall(double length, int thickness, float asw = 0.0f)
    {
        WallTraits traits;
        traits.thickness = thickness;
        traits.asw = asw;
        return AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(length, 0), traits);
    }

    RbWallColumnBuilder builder{&data, 0};
};

}  // namespace

TEST_F(RectElement, SizesInBothRuleSets)
{
    struct Case { int tall; LONG kind; int bw; double lc, ls; };
    const Case cases[] = {
        {0, 1, 300, 1000, 400}, {1, 1, 300, 1000, 500},   // GG shades half of lc when that is more
        {0, 2, 250, 400, 400}, {1, 2, 500, 500, 500},
        {0, 1, 200, 1000, 400}, {1, 1, 600, 1000, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tall " << c.tall << " kind " << c.kind << " bw " << c.bw);
        data.SetTallBuilding(c.tall);
        RbRectWallColumn* element = Build(Wall(5000, c.bw), 1, c.kind);
        ASSERT_NE(element, nullptr);
        EXPECT_DOUBLE_EQ(element->GetLc(), c.lc);
        EXPECT_DOUBLE_EQ(element->GetLs(), c.ls);
        EXPECT_EQ(element->GetType(), c.kind);
        // As rests on the outline drawn last: the wall's thickness by ls.
        EXPECT_NEAR(PolygonArea(element->GetOutline()), c.bw * c.ls, 1e-6);
        double as = EdgeMinAs(c.tall, c.kind, 1, c.bw * c.ls, 0.0, 0, element);
        EXPECT_NEAR(element->GetAs(), as, 1e-6);
    }
}

TEST_F(RectElement, BuiltAtEitherEndWithNameIdTypeAndStory)
{
    RbWall* wall = Wall(5000, 300, 1500.0f);
    wall->SetGlobalOffset(10, 20, 0, 10, 20, 0);
    RbRectWallColumn* start = Build(wall, 1, 1);
    RbRectWallColumn* end = Build(wall, 2, 2);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->GetName(), CString("YAZ<1>"));
    EXPECT_EQ(start->GetID(), 1);
    EXPECT_EQ(end->GetName(), CString("GAZ<2>"));
    EXPECT_EQ(end->GetID(), 2);
    EXPECT_EQ(start->GetWallColType(), WALLCOL_RECT);
    EXPECT_EQ(start->GetOwner(), story);
    ASSERT_EQ(story->GetRectWallColumnArray().GetSize(), 2);
    EXPECT_EQ(story->GetRectWallColumnArray()[0], start);
    EXPECT_EQ(start->WallItem(0), wall);
    EXPECT_EQ(start->WallItem(1), nullptr);
    EXPECT_DOUBLE_EQ(start->GetAngle(), 0.0);
    EXPECT_NEAR(end->GetAngle(), kPi, 1e-12);

    // Counter-clockwise from the corners at the position; moved by the wall's start offsets.
    ExpectOutline(start->GetOutline(), {{10, 170}, {10, -130}, {410, -130}, {410, 170}});
    ExpectOutline(end->GetOutline(), {{5010, -130}, {5010, 170}, {4610, 170}, {4610, -130}});
    EXPECT_GT(PolygonArea(end->GetOutline()), 0.0);
    // Asw above the ratio's value raises As.
    EXPECT_NEAR(start->GetAs(), 1500.0, 1e-9);
    // Stirrups of degree 1 (210) on C30.
    EXPECT_NEAR(start->GetAsv(), 0.2 * 14.3 / 210, 1e-12);
}

TEST_F(RectElement, StirrupRatioAndAsFollowTheRuleSet)
{
    data.SetTallBuilding(1);
    RbRectWallColumn* element = Build(Wall(5000, 300), 1, 2);
    EXPECT_NEAR(element->GetAsv(), 0.1 * 14.3 / 210, 1e-12);   // GG constructional: λv 0.1
    // A kind the rules do not know gets -1.0 for both.
    RbRectWallColumn* odd = Build(Wall(5000, 300), 1, -1);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->GetName(), CString("GAZ<2>"));
    EXPECT_DOUBLE_EQ(odd->GetAs(), -1.0);
    EXPECT_DOUBLE_EQ(odd->GetAsv(), -1.0);
    // A constrained member on a grade III wall: no ratio. CalcAs reads the wall's own grade.
    WallTraits traits;
    traits.grade = "Grade III";
    RbWall* wall = AddBriefWall(*story, "Q3", CPoint2d(0, 0), CPoint2d(5000, 0), traits);
    EXPECT_DOUBLE_EQ(Build(wall, 1, 1, 1)->GetAs(), -1.0);
}

TEST_F(RectElement, RecalcSizeTrimsToTheWall)
{
    RbWall* wall = Wall(5000, 300);
    RbRectWallColumn* element = Build(wall, 1, 1);
    ASSERT_DOUBLE_EQ(element->GetLc(), 1000);
    wall->m_ptEnd = CPoint2d(600, 0);
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(element->GetLc(), 600);
    EXPECT_DOUBLE_EQ(element->GetLs(), 400);
    wall->m_ptEnd = CPoint2d(300, 0);
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(element->GetLc(), 300);
    EXPECT_DOUBLE_EQ(element->GetLs(), 300);
}

TEST_F(RectElement, WallsAreMatchedExactlyHereAndIgnoringCaseAsChildren)
{
    RbWall* wall = Wall(5000, 300);
    RbRectWallColumn* element = Build(wall, 1, 1);
    RbWall other;
    other.SetName("q1");
    EXPECT_DOUBLE_EQ(element->GetLs(wall), 400);
    EXPECT_DOUBLE_EQ(element->GetLc(wall), 1000);
    EXPECT_DOUBLE_EQ(element->GetLs(&other), 0.0);
    EXPECT_DOUBLE_EQ(element->GetLc(&other), 0.0);
    EXPECT_EQ(element->IsChildWallItem(&other), 1);
    EXPECT_EQ(element->IsChildWallItem(nullptr), 0);
    other.SetName("Q2");
    EXPECT_EQ(element->IsChildWallItem(&other), 0);
}

TEST_F(RectElement, ReleaseMovesTheFarCornersDeeperIntoTheWall)
{
    RbWall* wall = Wall(1000, 300);
    RbRectWallColumn* element = Build(wall, 2, 1);   // at (1000, 0), looking back along -x
    ExpectOutline(element->GetOutline(), {{1000, -150}, {1000, 150}, {600, 150}, {600, -150}});

    // Without pts the outline stays and the moved corners are only reported.
    CPoint2d out[5];
    LONG count = 5;
    EXPECT_EQ(element->ReleaseWall(wall, 100, out, &count, nullptr), out);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(out[0].x, 500, 1e-9);
    EXPECT_NEAR(out[1].x, 500, 1e-9);
    EXPECT_NEAR(element->GetOutline()[2].x, 600, 1e-9);
    count = 1;
    element->ReleaseWall(wall, 100, out, &count, nullptr);
    EXPECT_EQ(count, 1);

    // With pts the corners move in place, no further than the wall's far end (600 away).
    CPoint2d pts[4];
    for (int i = 0; i < 4; ++i)
        pts[i] = element->GetOutline()[i];
    element->ReleaseWall(wall, 5000, nullptr, nullptr, pts);
    EXPECT_NEAR(pts[2].x, 0, 1e-9);
    EXPECT_NEAR(pts[3].x, 0, 1e-9);
    EXPECT_NEAR(pts[0].x, 1000, 1e-9);

    // ReleaseVertex: with pts the outline's vertex comes back unmoved; without, the moved copy.
    CPoint2d old = element->ReleaseVertex(2, 50, pts);
    EXPECT_NEAR(old.x, 600, 1e-9);
    EXPECT_NEAR(pts[2].x, -50, 1e-9);
    CPoint2d moved = element->ReleaseVertex(3, 50, nullptr);
    EXPECT_NEAR(moved.x, 550, 1e-9);
    EXPECT_NEAR(moved.y, -150, 1e-9);
}

TEST_F(RectElement, WallNotInAStoryBuildsNothing)
{
    RbWall loose;
    EXPECT_EQ(builder.BuildRectWallColumn(1, &loose, 1, "1F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(builder.BuildRectWallColumn(1, nullptr, 1, "1F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(story->GetRectWallColumnArray().GetSize(), 0);
    EXPECT_EQ(builder.GetNameCounter(), 0);
}
