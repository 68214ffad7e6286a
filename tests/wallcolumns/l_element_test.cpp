// The L element where two walls meet at a right angle: which wall becomes wall0, its sizes in both
// rule sets and kinds, its six-vertex outline through the host's reference procedure, As and the
// stirrup ratio from that outline and the walls, the trimming of the arms and the release of their ends.
#include "tests/wallcolumns/WallColumnFixture.h"

#include "model/kit/GeUtils.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"

#include <vector>

namespace {

// What the element held each time the outline procedure ran.
std::vector<std::pair<double, double>> g_heldWhileDrawn;

void RecordingOutline(RbWallColumn* element, CArray<CPoint2d, const CPoint2d&>* outline, tagWALLCOL_OFFSETS* offsets)
{
    g_heldWhileDrawn.push_back({element->GetAs(), element->GetAsv()});
    WallColumnOutline(element, outline, offsets);
}

class LElement : public WallColumnTest
{
protected:
    // Wall "A" 3000 long along +x and wall "B" 2000 long along +y, both starting at the origin.
    RbLWallColumn* Build(LONG kind, const WallTraits& a = WallTraits(), const WallTraits& b = WallTraits(), double lengthA = 3000)
    {
        wallA = AddBriefWall(*story, "A", CPoint2d(0, 0), CPoint2d(lengthA, 0), a);
        wallB = AddBriefWall(*story, "B", CPoint2d(0, 0), CPoint2d(0, 2000), b);
        return builder.BuildLWallColumn(wallA, wallB, 1, 1, kind, "1F", CPoint2d(0, 0), 1);
    }

    static void ExpectSizes(RbLWallColumn& element, std::initializer_list<double> expected)
    {
        int i = 0;
        for (double value : expected) {
            EXPECT_DOUBLE_EQ(element.GetSize()->d[i], value) << "size " << i;
            ++i;
        }
    }

    RbWallColumnBuilder builder{&data, 0};
    RbWall* wallA = nullptr;
    RbWall* wallB = nullptr;
};

}  // namespace

TEST_F(LElement, ConstrainedElementSizesOutlineAndSteel)
{
    RbLWallColumn* element = Build(1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), CString("YAZ<1>"));
    EXPECT_EQ(element->GetID(), 1);
    EXPECT_EQ(element->GetWallColType(), WALLCOL_L);
    EXPECT_EQ(element->GetOwner(), story);
    ASSERT_EQ(story->GetLWallColumnArray().GetSize(), 1);
    EXPECT_EQ(story->GetLWallColumnArray()[0], element);
    EXPECT_EQ(element->WallItem(0), wallA);
    EXPECT_EQ(element->WallItem(1), wallB);
    EXPECT_EQ(element->WallItem(2), nullptr);
    EXPECT_NEAR(element->GetAngle(), kPi, 1e-12);   // wall1's direction + 90°

    // lc of both arms: flange walls too long for 3·bf, so bf + 300; ls 300.
    ExpectSizes(*element, {200, 3000, 300, 500, 200, 2000, 500, 300});
    EXPECT_DOUBLE_EQ(element->GetLs(wallA), 300);
    EXPECT_DOUBLE_EQ(element->GetLc(wallA), 500);

    ExpectOutline(element->GetOutline(), {{400, -100}, {400, 100}, {100, 100}, {100, 400}, {-100, 400}, {-100, -100}});
    EXPECT_NEAR(PolygonArea(element->GetOutline()), 160000, 1e-6);
    EXPECT_NEAR(element->GetAs(), 0.012 * 160000, 1e-9);
    EXPECT_NEAR(element->GetAsv(), 0.2 * 14.3 / 210, 1e-12);
}

TEST_F(LElement, WallAtPlusNinetyDegreesBecomesWall1)
{
    struct Case { CPoint2d bStart, bEnd; int flagB; bool aIsWall0; double angle; };
    const Case cases[] = {
        {{0, 0}, {0, 2000}, 1, true, kPi},            // B at A + 90°
        {{0, -2000}, {0, 0}, 2, false, kPi / 2},      // A at B + 90°: B becomes wall0
    };
    for (const Case& c : cases) {
        RbWall* a = AddBriefWall(*story, "A", CPoint2d(0, 0), CPoint2d(3000, 0));
        RbWall* b = AddBriefWall(*story, "B", c.bStart, c.bEnd);
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "aIsWall0 " << c.aIsWall0 << " swapped " << swapped);
            RbLWallColumn* element = swapped ? builder.BuildLWallColumn(b, a, c.flagB, 1, 1, "1F", CPoint2d(0, 0), 1)
                                             : builder.BuildLWallColumn(a, b, 1, c.flagB, 1, "1F", CPoint2d(0, 0), 1);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->GetWall0(), c.aIsWall0 ? a : b);
            EXPECT_EQ(element->GetWall1(), c.aIsWall0 ? b : a);
            EXPECT_NEAR(element->GetAngle(), c.angle, 1e-12);
            // Drawn counter-clockwise whichever way the L turns.
            EXPECT_NEAR(PolygonArea(element->GetOutline()), 160000, 1e-6);
        }
    }
}

TEST_F(LElement, SizesByKindAndRuleSet)
{
    WallTraits thick;
    thick.thickness = 350;
    struct Case { int tall; LONG kind; bool thickA; std::vector<double> sizes; };
    const Case cases[] = {
        {0, 1, true, {350, 3000, 350, 550, 200, 2000, 650, 300}},   // lc0 at least ls0 + 200
        {1, 1, false, {200, 3000, 300, 500, 200, 2000, 500, 300}},
        // Constructional arms of 300; the refresh raises lc to ls plus the other wall.
        {0, 2, false, {200, 3000, 300, 500, 200, 2000, 500, 300}},
        {1, 2, true, {350, 3000, 300, 500, 200, 2000, 650, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tall " << c.tall << " kind " << c.kind);
        data.SetTallBuilding(c.tall);
        RbLWallColumn* element = Build(c.kind, c.thickA ? thick : WallTraits());
        ASSERT_NE(element, nullptr);
        for (int i = 0; i < 8; ++i)
            EXPECT_DOUBLE_EQ(element->GetSize()->d[i], c.sizes[i]) << "size " << i;
        double t0 = c.sizes[0], t1 = c.sizes[4];
        double area = (t1 + c.sizes[2]) * t0 + c.sizes[7] * t1;
        EXPECT_NEAR(PolygonArea(element->GetOutline()), area, 1e-6);
        EXPECT_NEAR(element->GetAs(), EdgeMinAs(c.tall, c.kind, 1, area, 0.0, 0, element), 1e-9);
    }
    // A kind the rules do not know: no sizes at all, and -1.0 for the steel.
    RbLWallColumn* odd = Build(-1);
    EXPECT_EQ(odd->GetName(), CString("GAZ<5>"));
    ExpectSizes(*odd, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(odd->GetAs(), -1.0);
    EXPECT_DOUBLE_EQ(odd->GetAsv(), -1.0);
}

TEST_F(LElement, FirstSteelHeldWhileDrawnThenReplacedFromTheOutline)
{
    data.m_pfnOutlineProc = RecordingOutline;
    g_heldWhileDrawn.clear();
    RbLWallColumn* element = Build(1);
    ASSERT_GE(g_heldWhileDrawn.size(), 2u);
    // The builder's own area: lc1·t1 + lc0·t0 + t0·t1.
    EXPECT_NEAR(g_heldWhileDrawn.front().first, 0.012 * (500 * 200 + 500 * 200 + 200 * 200), 1e-9);
    EXPECT_NEAR(element->GetAs(), 0.012 * 160000, 1e-9);

    // Constructional arms of 300: 300·t1 + 300·t0 + t0·t1.
    g_heldWhileDrawn.clear();
    RbLWallColumn* light = Build(2);
    EXPECT_NEAR(g_heldWhileDrawn.front().first, EdgeMinAs(0, 2, 1, 160000, 0.0, 0, light), 1e-9);
}

TEST_F(LElement, StirrupRatioFromTheHigherConcreteAndTheWeakerStirrups)
{
    AddSection("Q2", 3, 2);   // stirrups of 300
    WallTraits c40;
    c40.concrete = 40;
    c40.section = "Q2";
    WallTraits c30;
    c30.asw = 700.0f;
    RbLWallColumn* element = Build(1, c40, c30);
    EXPECT_NEAR(element->GetAsv(), 0.2 * 19.1 / 210, 1e-12);
    // A grade beyond the table on the other wall wins by its number and gives fc -1.0.
    wallB->SetConcreteMat(85);
    EXPECT_NEAR(element->CalcAsv(), 0.2 * -1.0 / 210, 1e-12);
    // Asw of both walls raises As.
    wallA->SetAswHAswData(1500.0f, 0.0f);
    EXPECT_NEAR(element->CalcAs(), 2200.0, 1e-9);
}

TEST_F(LElement, RecalcSizeKeepsTheArmsWithinTheOutline)
{
    // wall0 reaches 250 beyond wall1's face: ls0 250, lc0 at most the 450 to the outer corner.
    RbLWallColumn* element = Build(1, WallTraits(), WallTraits(), 350);
    ExpectSizes(*element, {200, 350, 250, 450, 200, 2000, 500, 300});
    ExpectOutline(element->GetOutline(), {{350, -100}, {350, 100}, {100, 100}, {100, 400}, {-100, 400}, {-100, -100}});

    // lc below ls plus the other wall's thickness is raised to it.
    element->GetSize()->d[3] = 100;
    element->GetSize()->d[6] = 100;
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(element->GetSize()->d[3], 450);   // 250 + 200
    EXPECT_DOUBLE_EQ(element->GetSize()->d[6], 500);   // 300 + 200

    // Without an outline nothing is trimmed.
    element->GetOutline().RemoveAll();
    element->GetSize()->d[2] = 5000;
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(element->GetSize()->d[2], 5000);
}

TEST_F(LElement, ArmsAreNamedExactly)
{
    RbLWallColumn* element = Build(1);
    element->GetSize()->d[6] = 66;
    element->GetSize()->d[7] = 77;
    EXPECT_DOUBLE_EQ(element->GetLs(wallB), 77);
    EXPECT_DOUBLE_EQ(element->GetLc(wallB), 66);
    RbWall other;
    other.SetName("a");
    EXPECT_DOUBLE_EQ(element->GetLs(&other), 0.0);
    EXPECT_DOUBLE_EQ(element->GetLc(nullptr), 0.0);
    EXPECT_EQ(element->IsChildWallItem(&other), 1);
    CPoint2d out[2];
    LONG count = 2;
    element->ReleaseWall(&other, 100, out, &count, element->GetOutline().GetData());
    EXPECT_NEAR(element->GetOutline()[0].x, 400, 1e-9);

    element->SetWall01(nullptr, &other);
    EXPECT_EQ(element->GetWall0(), wallA);
    EXPECT_EQ(element->GetWall1(), &other);
}

TEST_F(LElement, ReleaseMovesTheFreeEndsAlongTheirWalls)
{
    RbLWallColumn* element = Build(1);
    // Without pts: the moved copy comes back, the outline stays.
    CPoint2d moved = element->ReleaseVertex(3, 50, nullptr);
    EXPECT_NEAR(moved.x, 100, 1e-9);
    EXPECT_NEAR(moved.y, 450, 1e-9);
    EXPECT_NEAR(element->GetOutline()[3].y, 400, 1e-9);

    CPoint2d out[5];
    LONG count = 5;
    EXPECT_EQ(element->ReleaseWall(wallA, 5000, out, &count, nullptr), out);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(out[0].x, 5400, 1e-9);   // no limit without pts
    EXPECT_NEAR(out[1].x, 5400, 1e-9);
    count = 1;
    element->ReleaseWall(wallB, 10, out, &count, nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(out[0].y, 410, 1e-9);

    // With pts: the points move in place, no further than the wall's far end; the old one returns.
    CWallColOutline& outline = element->GetOutline();
    element->ReleaseWall(wallA, 5000, nullptr, nullptr, outline.GetData());
    EXPECT_NEAR(outline[0].x, 3000, 1e-9);
    EXPECT_NEAR(outline[1].x, 3000, 1e-9);
    EXPECT_NEAR(outline[2].x, 100, 1e-9);
    CPoint2d old = element->ReleaseVertex(4, 100, outline.GetData());
    EXPECT_NEAR(old.y, 400, 1e-9);
    EXPECT_NEAR(outline[4].y, 500, 1e-9);
}

TEST_F(LElement, ReleaseLimitAndOutlineFollowTheWallOffsets)
{
    RbWall* a = AddBriefWall(*story, "A", CPoint2d(0, 0), CPoint2d(3000, 0));
    RbWall* b = AddBriefWall(*story, "B", CPoint2d(0, 0), CPoint2d(0, 2000));
    a->SetGlobalOffset(0, 50, 0, 70, 50, 0);
    RbLWallColumn* element = builder.BuildLWallColumn(a, b, 1, 1, 1, "1F", CPoint2d(0, 0), 1);
    // Drawn at wall0's start offset.
    EXPECT_NEAR(element->GetOutline()[0].y, -50, 1e-9);
    element->ReleaseWall(a, 9000, nullptr, nullptr, element->GetOutline().GetData());
    EXPECT_NEAR(element->GetOutline()[0].x, 3000, 1e-9);
    // The effective length reads the far end moved by the offsets at the wall's end end.
    EXPECT_NEAR(element->GetEffectWallLength(a, CPoint2d(0, 0), CPoint2d(1, 0)), 3070, 1e-9);
    EXPECT_NEAR(element->GetEffectWallLength(b, CPoint2d(0, 0), CPoint2d(0, -1)), -2000, 1e-9);
}

TEST_F(LElement, ElementGoesToTheFirstStoryOfTheName)
{
    RbStory* upper = AddStory("2f");
    AddStory("2F");
    RbWall* a = AddBriefWall(*upper, "A", CPoint2d(0, 0), CPoint2d(3000, 0));
    RbWall* b = AddBriefWall(*upper, "B", CPoint2d(0, 0), CPoint2d(0, 2000));
    RbWallColumnBuilder counted(&data, 6);
    RbLWallColumn* element = counted.BuildLWallColumn(a, b, 1, 1, 2, "2F", CPoint2d(0, 0), 1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetOwner(), upper);
    EXPECT_EQ(upper->GetLWallColumnArray().GetSize(), 1);
    EXPECT_EQ(element->GetName(), CString("GAZ<7>"));
    EXPECT_EQ(element->GetID(), 7);
    // No story of the name, or a missing wall: nothing, and no number spent.
    EXPECT_EQ(counted.BuildLWallColumn(a, b, 1, 1, 2, "9F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(counted.BuildLWallColumn(a, nullptr, 1, 1, 2, "2F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(counted.GetNameCounter(), 7);
}
