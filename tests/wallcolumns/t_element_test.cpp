// The T element where three wall arms meet: which walls become the flanges and which flange is
// wall0, its sizes in both rule sets and kinds, its eight-vertex outline through the host's reference
// procedure, As and the stirrup ratio, the trimming of the arms, the release of their ends, and the
// 2-wall T whose arms are named by the texts "start" and "end".
#include "tests/wallcolumns/WallColumnFixture.h"

#include "model/kit/GeUtils.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"

#include <vector>

namespace {

std::vector<double> g_asvWhileDrawn;

void RecordingOutline(RbWallColumn* element, CArray<CPoint2d, const CPoint2d&>* outline, tagWALLCOL_OFFSETS* offsets)
{
    g_asvWhileDrawn.push_back(element->GetAsv());
    WallColumnOutline(element, outline, offsets);
}

// A wall standing for an arm selector of a 2-wall T.
struct Selector
{
    explicit Selector(const char* text) { wall.SetName(text); }
    RbWall wall;
};

class TElement : public WallColumnTest
{
protected:
    // The east flange "E" and the west flange "W", 2000 long each, and the web "N" along +y, all
    // starting at the origin; the web points north, so the west flange is at its direction + 90°.
    void AddWalls(const WallTraits& flange = WallTraits(), const WallTraits& webTraits = WallTraits(), double webLength = 3000,
                  double westLength = 2000)
    {
        east = AddBriefWall(*story, "E", CPoint2d(0, 0), CPoint2d(2000, 0), flange);
        west = AddBriefWall(*story, "W", CPoint2d(0, 0), CPoint2d(-westLength, 0), flange);
        web = AddBriefWall(*story, "N", CPoint2d(0, 0), CPoint2d(0, webLength), webTraits);
    }

    RbTWallColumn* Build(LONG kind)
    {
        return builder.BuildTWallColumn(east, west, web, 1, 1, 1, kind, "1F", CPoint2d(0, 0), 1);
    }

    static void ExpectSizes(RbTWallColumn& element, std::initializer_list<double> expected)
    {
        int i = 0;
        for (double value : expected) {
            EXPECT_DOUBLE_EQ(element.GetSize()->d[i], value) << "size " << i;
            ++i;
        }
    }

    RbWallColumnBuilder builder{&data, 0};
    RbWall* east = nullptr;
    RbWall* west = nullptr;
    RbWall* web = nullptr;
};

}  // namespace

TEST_F(TElement, ConstrainedElementSizesOutlineAndSteel)
{
    AddWalls();
    RbTWallColumn* element = Build(1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), CString("YAZ<1>"));
    EXPECT_EQ(element->GetID(), 1);
    EXPECT_EQ(element->GetWallColType(), WALLCOL_T);
    EXPECT_EQ(element->GetOwner(), story);
    ASSERT_EQ(story->GetTWallColumnArray().GetSize(), 1);
    EXPECT_EQ(story->GetTWallColumnArray()[0], element);
    EXPECT_EQ(element->WallItem(0), west);
    EXPECT_EQ(element->WallItem(1), east);
    EXPECT_EQ(element->WallItem(2), web);
    EXPECT_EQ(element->WallItem(3), nullptr);
    EXPECT_EQ(element->WallItem(-1), nullptr);
    EXPECT_EQ(element->Is2WallT(), 0);
    EXPECT_NEAR(element->GetAngle(), kPi, 1e-12);

    // Flanges: ls 300, lc twice the thickness; the web: ls 300, lc from the two-flange rule.
    ExpectSizes(*element, {200, 2000, 300, 400, 200, 2000, 300, 400, 200, 3000, 500, 300});
    EXPECT_DOUBLE_EQ(element->GetLs(web), 300);
    EXPECT_DOUBLE_EQ(element->GetLc(web), 500);
    EXPECT_DOUBLE_EQ(element->GetLc(west), 400);

    ExpectOutline(element->GetOutline(), {{400, -100}, {400, 100}, {100, 100}, {100, 400}, {-100, 400},
                                          {-100, 100}, {-400, 100}, {-400, -100}});
    EXPECT_NEAR(PolygonArea(element->GetOutline()), 220000, 1e-6);
    EXPECT_NEAR(element->GetAs(), 0.012 * 220000, 1e-9);
    EXPECT_NEAR(element->GetAsv(), 0.2 * 14.3 / 210, 1e-12);
}

TEST_F(TElement, FirstParallelPairAreTheFlangesAndWall0IsAtTheWebPlusNinety)
{
    AddWalls();
    struct Case { RbWall* w[3]; };
    const Case cases[] = {
        {{east, west, web}},   // (W0, W1) parallel
        {{west, east, web}},   // W0 itself is at the web + 90°
        {{web, east, west}},   // (W1, W2): W0 is the web
        {{east, web, west}},   // (W0, W2)
    };
    for (const Case& c : cases) {
        RbTWallColumn* element = builder.BuildTWallColumn(c.w[0], c.w[1], c.w[2], 1, 1, 1, 1, "1F", CPoint2d(0, 0), 1);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetWall0(), west);
        EXPECT_EQ(element->GetWall1(), east);
        EXPECT_EQ(element->GetWall2(), web);
    }
    // The web's far end by its flag: a web drawn toward the junction.
    RbWall* south = AddBriefWall(*story, "S", CPoint2d(0, -3000), CPoint2d(0, 0));
    RbTWallColumn* down = builder.BuildTWallColumn(east, west, south, 1, 1, 2, 1, "1F", CPoint2d(0, 0), 1);
    EXPECT_EQ(down->GetWall0(), east);
    EXPECT_NEAR(down->GetAngle(), 0.0, 1e-12);   // -90° + 90°, left as computed
    EXPECT_NEAR(PolygonArea(down->GetOutline()), 220000, 1e-6);
    // No parallel pair: nothing, and no number spent.
    RbWall* diagonal = AddBriefWall(*story, "D", CPoint2d(0, 0), CPoint2d(1000, 1000));
    LONG before = builder.GetNameCounter();
    EXPECT_EQ(builder.BuildTWallColumn(east, web, diagonal, 1, 1, 1, 1, "1F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(builder.BuildTWallColumn(east, west, web, 1, 1, 1, 1, "9F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(builder.GetNameCounter(), before);
}

TEST_F(TElement, SizesByKindAndRuleSet)
{
    WallTraits thin, thick;
    thin.thickness = 100;
    thick.thickness = 350;
    struct Case { int tall; LONG kind; WallTraits flange, web; std::vector<double> sizes; double area; };
    const Case cases[] = {
        // 100 mm flanges: lc 200 raised to ls by the refresh.
        {0, 1, thin, WallTraits(), {100, 2000, 300, 300, 100, 2000, 300, 300, 200, 3000, 450, 300},
         100 * 800 + 200 * 300},
        {0, 1, thick, WallTraits(), {350, 2000, 350, 700, 350, 2000, 350, 700, 200, 3000, 650, 300},
         350 * 900 + 200 * 300},
        // A thick web: 300 of it shaded under KZ, its thickness under GG.
        {0, 1, WallTraits(), thick, {200, 2000, 300, 400, 200, 2000, 300, 400, 350, 3000, 525, 300},
         200 * 950 + 350 * 300},
        {1, 1, WallTraits(), thick, {200, 2000, 300, 400, 200, 2000, 300, 400, 350, 3000, 550, 350},
         200 * 950 + 350 * 350},
        {0, 2, WallTraits(), WallTraits(), {200, 2000, 0, 0, 200, 2000, 0, 0, 200, 3000, 300, 300}, (200 + 300) * 200},
        {1, 2, thick, WallTraits(), {350, 2000, 0, 0, 350, 2000, 0, 0, 200, 3000, 300, 300}, (350 + 300) * 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tall " << c.tall << " kind " << c.kind << " flange " << c.flange.thickness
                                        << " web " << c.web.thickness);
        data.SetTallBuilding(c.tall);
        AddWalls(c.flange, c.web);
        RbTWallColumn* element = Build(c.kind);
        ASSERT_NE(element, nullptr);
        for (int i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(element->GetSize()->d[i], c.sizes[i]) << "size " << i;
        EXPECT_NEAR(PolygonArea(element->GetOutline()), c.area, 1e-6);
        EXPECT_NEAR(element->GetAs(), EdgeMinAs(c.tall, c.kind, 1, c.area, 0.0, 0, element), 1e-9);
    }
}

TEST_F(TElement, FirstStirrupRatioTakesTheStrongestStirrupsOnlyWithoutTallBuildings)
{
    AddSection("Q2", 3, 2);   // stirrups of 300
    WallTraits strong;
    strong.section = "Q2";
    data.m_pfnOutlineProc = RecordingOutline;
    for (int tall : {0, 1}) {
        SCOPED_TRACE(tall);
        data.SetTallBuilding(tall);
        g_asvWhileDrawn.clear();
        AddWalls(WallTraits(), strong);   // 210, 210 and a web of 300
        RbTWallColumn* element = Build(1);
        ASSERT_FALSE(g_asvWhileDrawn.empty());
        EXPECT_NEAR(g_asvWhileDrawn.front(), 0.2 * 14.3 / (tall ? 210 : 300), 1e-12);
        EXPECT_NEAR(element->GetAsv(), 0.2 * 14.3 / 210, 1e-12);
    }
    // The highest fc of the three walls.
    web->SetConcreteMat(50);
    EXPECT_NEAR(story->GetTWallColumnArray()[1]->CalcAsv(), 0.2 * 23.1 / 210, 1e-12);
}

TEST_F(TElement, AsCountsEveryWallsAsw)
{
    WallTraits flange, webTraits;
    flange.asw = 1000.0f;
    webTraits.asw = 1500.0f;
    AddWalls(flange, webTraits);
    EXPECT_NEAR(Build(1)->GetAs(), 3500.0, 1e-9);
}

// Only the flange pair is rounded to single precision: the web's Asw is added in double.
TEST_F(TElement, AsAddsTheWebsAswToTheFlangePairInDouble)
{
    WallTraits flange, webTraits;
    flange.asw = 0.001f;
    webTraits.asw = 20000.0f;
    AddWalls(flange, webTraits);
    float flanges = flange.asw + flange.asw;
    double expected = static_cast<double>(flanges) + static_cast<double>(webTraits.asw);
    ASSERT_NE(expected, static_cast<double>(flanges + webTraits.asw));
    RbTWallColumn* element = Build(1);
    EXPECT_DOUBLE_EQ(element->GetAs(), expected);
    EXPECT_DOUBLE_EQ(element->CalcAs(), expected);
}

TEST_F(TElement, RecalcSizeKeepsTheArmsWithinTheOutline)
{
    // The west flange reaches 200 beyond the web's face: its ls and lc become 200.
    AddWalls(WallTraits(), WallTraits(), 3000, 300);
    RbTWallColumn* element = Build(1);
    ExpectSizes(*element, {200, 300, 200, 200, 200, 2000, 300, 400, 200, 3000, 500, 300});
    EXPECT_NEAR(element->GetOutline()[6].x, -300, 1e-9);

    // A flange lc below its ls is raised to it; a web lc below the thicker flange plus the web ls
    // is raised to that.
    element->GetSize()->d[7] = 100;
    element->GetSize()->d[10] = 100;
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(element->GetSize()->d[7], 300);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[10], 500);

    // Without an outline nothing is trimmed.
    element->GetOutline().RemoveAll();
    element->GetSize()->d[2] = 5000;
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(element->GetSize()->d[2], 5000);
}

TEST_F(TElement, ShortWebCapsItsLsAndLc)
{
    // The web reaches 250 beyond the flange's face: ls 250, lc at most the 450 to the outer face.
    AddWalls(WallTraits(), WallTraits(), 350);
    RbTWallColumn* element = Build(1);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[11], 250);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[10], 450);
    // A constructional T keeps its flanges at 0; only the web ls is capped.
    RbTWallColumn* light = Build(2);
    ExpectSizes(*light, {200, 2000, 0, 0, 200, 2000, 0, 0, 200, 350, 300, 250});
}

TEST_F(TElement, ReleaseMovesTheArmEndsAlongTheirWalls)
{
    AddWalls();
    RbTWallColumn* element = Build(1);
    CPoint2d moved = element->ReleaseVertex(6, 100, nullptr);
    EXPECT_NEAR(moved.x, -500, 1e-9);
    EXPECT_NEAR(moved.y, 100, 1e-9);
    EXPECT_NEAR(element->GetOutline()[6].x, -400, 1e-9);

    CPoint2d out[5];
    LONG count = 5;
    EXPECT_EQ(element->ReleaseWall(web, 50, out, &count, nullptr), out);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(out[0].y, 450, 1e-9);
    EXPECT_NEAR(out[1].y, 450, 1e-9);
    count = 1;
    element->ReleaseWall(east, 50, out, &count, nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(out[0].x, 450, 1e-9);
    count = -1;
    out[0] = CPoint2d(7, 7);
    element->ReleaseWall(east, 50, out, &count, nullptr);
    EXPECT_NEAR(out[0].x, 7, 1e-9);

    // With pts: in place, no further than the wall's far end; the old position returns.
    CWallColOutline& outline = element->GetOutline();
    element->ReleaseWall(west, 5000, nullptr, nullptr, outline.GetData());
    EXPECT_NEAR(outline[6].x, -2000, 1e-9);
    EXPECT_NEAR(outline[7].x, -2000, 1e-9);
    EXPECT_NEAR(outline[5].x, -100, 1e-9);
    CPoint2d old = element->ReleaseVertex(0, 100, outline.GetData());
    EXPECT_NEAR(old.x, 400, 1e-9);
    EXPECT_NEAR(outline[0].x, 500, 1e-9);

    // A wall of no arm moves nothing.
    RbWall other;
    other.SetName("e");
    element->ReleaseWall(&other, 100, nullptr, nullptr, outline.GetData());
    EXPECT_NEAR(outline[1].x, 400, 1e-9);
    EXPECT_DOUBLE_EQ(element->GetLs(&other), 0.0);
    EXPECT_EQ(element->IsChildWallItem(&other), 1);
}

TEST_F(TElement, CopiesShareTheWallsAndSetWall012LeavesTheSlotsOfNullArguments)
{
    AddWalls();
    web->SetGlobalOffset(0, 0, 0, 5, 40, 0);
    RbTWallColumn* built = Build(1);
    RbTWallColumn copy(*built);
    EXPECT_EQ(copy.GetWall2(), web);
    EXPECT_EQ(copy.GetName(), built->GetName());
    EXPECT_DOUBLE_EQ(copy.GetAs(), built->GetAs());
    EXPECT_DOUBLE_EQ(copy.GetSize()->d[10], 500);
    EXPECT_EQ(copy.GetOutline().GetSize(), 8);
    // The web's far end moved by its offsets at its end end, along +y.
    EXPECT_NEAR(copy.GetEffectWallLength(web, CPoint2d(0, 0), CPoint2d(0, 1)), 3040, 1e-9);

    RbTWallColumn element;
    element.SetWall012(east, west, web);
    RbWall other;
    element.SetWall012(&other, nullptr, east);
    EXPECT_EQ(element.GetWall0(), &other);
    EXPECT_EQ(element.GetWall1(), west);
    EXPECT_EQ(element.GetWall2(), east);
}

namespace {

// A 2-wall T: the through wall "TW" along x (from west to east unless reversed) in both flange
// slots, and the web "N" north from the origin.
class TwoWallT : public TElement
{
protected:
    RbTWallColumn* Make(bool reversed, LONG kind = 1)
    {
        CPoint2d westEnd(-2000, 0), eastEnd(2000, 0);
        through = AddBriefWall(*story, "TW", reversed ? eastEnd : westEnd, reversed ? westEnd : eastEnd);
        web = AddBriefWall(*story, "N", CPoint2d(0, 0), CPoint2d(0, 3000));
        RbTWallColumn* element = new RbTWallColumn;
        element->SetOwner(story);
        element->SetWallColType(WALLCOL_T);
        element->SetWall012(through, through, web);
        CPoint2d pos(0, 0);
        element->SetPos(&pos);
        element->SetType(kind);
        tagWALLCOL_SIZE_T size;
        const double values[12] = {200, 2000, 302, 402, 200, 2000, 306, 406, 200, 3000, 510, 311};
        std::copy(values, values + 12, size.d);
        element->SetSize(&size);
        story->GetTWallColumnArray().Add(element);
        element->RecalVertext();
        return element;
    }

    RbWall* through = nullptr;
};

}  // namespace

TEST_F(TwoWallT, SelectorsNameTheArms)
{
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        RbTWallColumn* element = Make(reversed);
        EXPECT_EQ(element->Is2WallT(), 1);
        Selector start("start"), end("end"), error("error");
        // Unreversed, the start side lies at the web's direction + 90°: the wall0 arm.
        EXPECT_DOUBLE_EQ(element->GetLs(&start.wall), reversed ? 306 : 302);
        EXPECT_DOUBLE_EQ(element->GetLc(&start.wall), reversed ? 406 : 402);
        EXPECT_DOUBLE_EQ(element->GetLs(&end.wall), reversed ? 302 : 306);
        // Any other text, and a real wall, select the web.
        EXPECT_DOUBLE_EQ(element->GetLs(&error.wall), 311);
        EXPECT_DOUBLE_EQ(element->GetLc(through), 510);
        EXPECT_DOUBLE_EQ(element->GetLs(nullptr), 0.0);
    }
}

TEST_F(TwoWallT, SelectorOfADirection)
{
    RbTWallColumn* element = Make(false);
    EXPECT_EQ(element->Get2WallTString(kPi), CString("start"));
    EXPECT_EQ(element->Get2WallTString(kPi + 0.00005), CString("start"));
    EXPECT_EQ(element->Get2WallTString(0.0), CString("end"));
    EXPECT_EQ(element->Get2WallTString(kPi + 0.0002), CString("error"));
    EXPECT_EQ(element->Get2WallTString(kPi / 2), CString("error"));
}

TEST_F(TwoWallT, ReleaseMovesTheArmOfTheSelectorWithoutLimit)
{
    RbTWallColumn* element = Make(true);   // "start" is the east arm, the wall1 arm: vertices 0, 1
    CWallColOutline& outline = element->GetOutline();
    ASSERT_EQ(outline.GetSize(), 8);
    EXPECT_NEAR(outline[0].x, 100 + 306, 1e-9);
    Selector start("start"), web2("N");
    element->ReleaseWall(&start.wall, 5000, nullptr, nullptr, outline.GetData());
    EXPECT_NEAR(outline[0].x, 5406, 1e-9);
    EXPECT_NEAR(outline[1].x, 5406, 1e-9);
    EXPECT_NEAR(outline[6].x, -402, 1e-9);
    CPoint2d out[2];
    LONG count = 2;
    element->ReleaseWall(&web2.wall, 10, out, &count, nullptr);
    EXPECT_NEAR(out[0].y, 100 + 311 + 10, 1e-9);
    // ReleaseVertex of the wall0 arm heads toward the through wall's end on that side.
    CPoint2d moved = element->ReleaseVertex(7, 100, nullptr);
    EXPECT_NEAR(moved.x, -502, 1e-9);
}

TEST_F(TwoWallT, RecalcSizeMeasuresEachArmFromItsEndOfTheThroughWall)
{
    RbTWallColumn* element = Make(false);
    // A through wall shorter on the west (start) side: the wall0 arm reaches 150 beyond the web.
    through->m_ptStart = CPoint2d(-250, 0);
    element->RecalcSize();
    const double* s = element->GetSize()->d;
    EXPECT_DOUBLE_EQ(s[2], 150);
    EXPECT_DOUBLE_EQ(s[3], 150);
    EXPECT_DOUBLE_EQ(s[6], 306);
    EXPECT_DOUBLE_EQ(s[7], 406);
    EXPECT_DOUBLE_EQ(s[10], 511);   // raised to the flange's 200 and the web's ls
    EXPECT_DOUBLE_EQ(s[11], 311);
}

TEST_F(TwoWallT, ThroughWallsAswCountsOnce)
{
    RbTWallColumn* element = Make(false);
    through->SetAswHAswData(3000.0f, 0.0f);
    web->SetAswHAswData(500.0f, 0.0f);
    EXPECT_NEAR(element->CalcAs(), 3500.0, 1e-9);
}
