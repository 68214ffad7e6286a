// The element of three walls that are not all parallel or square: the web and flanges told apart in
// the spread and the half-plane cases, in-line flanges of equal and unequal thickness, its sizes in
// both rule sets, its nine-vertex outline through the host's reference procedure, steel over the
// three walls, the trimming to the outline, the release of its arms, and its archive block after the
// T element's.
#include "tests/wallcolumns/WallColumnFixture.h"
#include "tests/wallcolumns/ElementBlocks.h"

#include "model/kit/GeUtils.h"
#include "wallcolumns/RbXTWallColumn.h"

#include <cmath>

namespace {

// The order in which a test passes its walls to Form is not the order in the element: item 2 is
// the web, item 0 the flange counter-clockwise from it and item 1 the flange clockwise from it.
// The tests below pin this for several directions.
class XTElement : public WallColumnTest
{
protected:
    RbWall* Ray(const char* name, double degrees, double length = 3000, const WallTraits& traits = WallTraits())
    {
        double a = degrees * kPi / 180.0;
        return AddBriefWall(*story, name, CPoint2d(0, 0), CPoint2d(length * std::cos(a), length * std::sin(a)), traits);
    }
    RbXTWallColumn* Form(RbWall* a, RbWall* b, RbWall* c, LONG kind = 1)
    {
        CArray<RbWall*, RbWall*> walls;
        walls.Add(a);
        walls.Add(b);
        walls.Add(c);
        CPoint2d pos(0, 0);
        return dynamic_cast<RbXTWallColumn*>(builder.FormCrossWallColumns(walls, nullptr, &pos, kind, 1, story));
    }
    // 0.2 degrees in radians. A thousandth of it, about 3.5e-6, is what in-line flanges are opened
    // beyond a straight angle.
    double Tolerance() const { return static_cast<double>(0.2f) * kPi / 180.0; }

    RbWallColumnBuilder builder{&data, 0};
};

// The outline's vertices at these indexes are these points.
void ExpectVertices(const CWallColOutline& outline, std::initializer_list<int> indexes,
                    std::initializer_list<CPoint2d> expected)
{
    // Indexes and points run in parallel: the first index is compared with the first point, and so
    // on. Picking the vertices first lets ExpectOutline check a few corners of the nine.
    CWallColOutline picked;
    for (int i : indexes)
        picked.Add(outline[i]);
    ExpectOutline(picked, expected);
}

}  // namespace

// The three gaps are all 120°, so no pair is wider than another and the tie alone decides that Q2
// is the web. From its 240°, adding 120° reaches Q0 at 360° and subtracting 120° reaches Q1 at
// 120°.
TEST_F(XTElement, SpreadWallsTakeTheLastOfTheWidestPairAsWeb)
{
    RbWall* w0 = Ray("Q0", 0);
    RbWall* w1 = Ray("Q1", 120);
    RbWall* w2 = Ray("Q2", 240);
    RbXTWallColumn* element = Form(w0, w1, w2);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), CString("YAZ<1>"));
    EXPECT_EQ(element->GetWallColType(), WALLCOL_XT);
    EXPECT_EQ(element->WallItem(2), w2);   // the web
    EXPECT_EQ(element->WallItem(0), w0);   // at the web's direction + 120°
    EXPECT_EQ(element->WallItem(1), w1);
    EXPECT_NEAR(element->GetAngle(), 4 * kPi / 3, 1e-9);
    EXPECT_NEAR(element->GetWebToWall0Angle(), 2 * kPi / 3, 1e-9);
    EXPECT_NEAR(element->GetWebToWall1Angle(), 2 * kPi / 3, 1e-9);
    ASSERT_EQ(story->GetXTWallColumnArray().GetSize(), 1);

    const CWallColOutline& outline = element->GetOutline();
    ASSERT_EQ(outline.GetSize(), 9);
    EXPECT_GT(PolygonArea(outline), 0.0);
    // Corner 0 lies between wall0 (0°) and wall1 (120°); 3 between wall1 and the web; 6 between the
    // web and wall0. Each is 100 / sin 60° from the junction, halfway between its two walls.
    double r = 100 / std::sin(kPi / 3);
    // The corners stand 115.5 from the origin at 60°, 180° and 300°.
    ExpectVertices(outline, {0, 3, 6},
                  {{r * std::cos(kPi / 3), r * std::sin(kPi / 3)}, {-r, 0}, {r * std::cos(kPi / 3), -r * std::sin(kPi / 3)}});
    EXPECT_NEAR(element->GetAs(), 0.012 * PolygonArea(outline), 1e-9);
}

// With the web at 60°, wall0 is Q1 at 60° + 120° and wall1 is Q0 at 60° - 60°. The two flanges are
// in one line, so the angles to them add up to 180° before the adjustment.
TEST_F(XTElement, InLineFlangesJoinOnlyAtOneThickness)
{
    RbWall* w0 = Ray("Q0", 0);
    RbWall* w1 = Ray("Q1", 180);
    RbWall* w2 = Ray("Q2", 60);
    RbXTWallColumn* element = Form(w0, w1, w2);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->WallItem(2), w2);
    EXPECT_EQ(element->WallItem(0), w1);
    EXPECT_EQ(element->WallItem(1), w0);
    // The small addition goes to the wall0 side alone; the angle to wall1 stays exactly π/3.
    // Together they come to slightly more than π.
    EXPECT_NEAR(element->GetWebToWall0Angle(), 2 * kPi / 3 + Tolerance() * 0.001, 1e-12);
    EXPECT_NEAR(element->GetWebToWall1Angle(), kPi / 3, 1e-12);
    EXPECT_EQ(element->GetOutline().GetSize(), 9);

    WallTraits thick;
    thick.thickness = 250;
    // Q3 takes the place of Q1 with another thickness, which is the one difference from the set
    // that formed. The refused element still uses up number 2, while the story keeps one element.
    RbWall* w3 = Ray("Q3", 180, 3000, thick);
    EXPECT_EQ(Form(w0, w3, w2), nullptr);
    EXPECT_EQ(story->GetXTWallColumnArray().GetSize(), 1);
    EXPECT_EQ(builder.GetNameCounter(), 2);
}

// The walls span only 90°, so the one between the other two is the web. Wall0 is then the wall at
// 90° and wall1 the wall at 0°.
TEST_F(XTElement, HalfPlaneWallsTakeTheMiddleOneAsWeb)
{
    RbWall* w0 = Ray("Q0", 0);
    RbWall* w1 = Ray("Q1", 45);
    RbWall* w2 = Ray("Q2", 90);
    RbXTWallColumn* element = Form(w0, w1, w2);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->WallItem(2), w1);
    EXPECT_EQ(element->WallItem(0), w2);
    EXPECT_EQ(element->WallItem(1), w0);
    EXPECT_NEAR(element->GetWebToWall0Angle(), kPi / 4, 1e-12);
    EXPECT_NEAR(element->GetWebToWall1Angle(), kPi / 4, 1e-12);
    // Corner 0 is the outer corner behind the junction.
    ExpectVertices(element->GetOutline(), {0}, {{-100, -100}});
}

TEST_F(XTElement, SizesInBothRuleSets)
{
    WallTraits web;
    web.thickness = 350;
    RbXTWallColumn* element = Form(Ray("Q0", 0), Ray("Q1", 45, 3000, web), Ray("Q2", 90));
    const double* s = element->GetSize()->d;
    // The same element is sized again under each rule set. The single difference is the web's ls
    // at 11: 300 in the ordinary set, the web thickness of 350 in the tall-building set.
    for (int tall : {0, 1}) {
        SCOPED_TRACE(tall);
        data.SetTallBuilding(tall);
        element->CalcSize();
        const double expected[10] = {200, 3000, 300, 400, 200, 3000, 300, 400, 350, 3000};
        for (int i = 0; i < 10; ++i)
            EXPECT_DOUBLE_EQ(s[i], expected[i]) << "size " << i;
        EXPECT_DOUBLE_EQ(s[11], tall ? 350 : 300);
        // 1.5 x 350 = 525, against 0.15 x 3000 = 450 and 200 + 300 = 500. The web is made 350
        // thick so that this term decides.
        EXPECT_DOUBLE_EQ(s[10], 1.5 * 350);   // above 0.15 hw and the flange plus 300
    }

    element->SetType(2);
    element->CalcSize();
    // The constructional kind gives the flanges no length of their own; only the web keeps 300 for
    // lc and ls.
    for (int i : {2, 3, 6, 7})
        EXPECT_DOUBLE_EQ(s[i], 0) << i;
    EXPECT_DOUBLE_EQ(s[10], 300);
    EXPECT_DOUBLE_EQ(s[11], 300);
    element->SetType(-1);
    s = element->GetSize()->d;
    // A copy and not a pointer, because s shows the live sizes and would change along with them.
    tagWALLCOL_SIZE_T before = *element->GetSize();
    element->CalcSize();
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(s[i], before.d[i]) << i;
}

// CalcSize alone gives a constructional web an lc of 300, as the sizes test shows. Once the
// element is formed, lc is measured from corner 0 behind the junction, so it has to take in the
// depth of the flanges as well.
TEST_F(XTElement, ConstructionalWebLcReachesPastTheFlangesWithinTheWeb)
{
    RbXTWallColumn* element = Form(Ray("Q0", 0), Ray("Q1", 45), Ray("Q2", 90), 2);
    ASSERT_NE(element, nullptr);
    const double* s = element->GetSize()->d;
    const CWallColOutline& outline = element->GetOutline();
    double dS = element->GetAngle();
    // The web's inner corner that reaches farther, and corner 0 behind the junction.
    const CPoint2d& vS = LengthAlongDir(&outline[3], element->GetPos(), dS) >
                                 LengthAlongDir(&outline[6], element->GetPos(), dS)
                             ? outline[3]
                             : outline[6];
    EXPECT_NEAR(s[11], 300, 1e-9);
    // Along the web, corner 0 lies 141.4 behind the junction and the inner corner 241.4 in front
    // of it, so lc is 141.4 + 241.4 + 300 = 682.8, well within the 3000 of the web.
    EXPECT_NEAR(s[10], AbsLengthAlongDir(&outline[0], &vS, dS) + 300, 1e-9);
    EXPECT_GT(s[10], 300);
}

TEST_F(XTElement, SteelTakesTheWeakestStirrupsWhereverTheyStand)
{
    AddSection("Q300", 3, 2);
    WallTraits strong;
    strong.section = "Q300";
    // The wall with the default section stands in turn at 0°, 45° and 90°, which makes it wall1,
    // the web and wall0. Asv must come out the same each time, although the other two walls have
    // the stronger section.
    for (int weak = 0; weak < 3; ++weak) {
        SCOPED_TRACE(weak);
        RbWall* walls[3];
        const double degrees[3] = {0, 45, 90};
        for (int i = 0; i < 3; ++i) {
            CString name;
            // The pass and the position together, as in W21, keep the names of the nine walls
            // apart in the one story.
            name.Format("W%d%d", weak, i);
            walls[i] = Ray(name, degrees[i], 3000, i == weak ? WallTraits() : strong);
        }
        RbXTWallColumn* element = Form(walls[0], walls[1], walls[2]);
        EXPECT_NEAR(element->GetAsv(), 0.2 * 14.3 / 210, 1e-12);
    }
    data.SetTallBuilding(1);
    // The element of the first pass. Its outline is replaced by a 10 by 10 square, whose 0.012 x
    // 100 = 1.2 is far below the As expected here.
    RbXTWallColumn* element = story->GetXTWallColumnArray()[0];
    CWallColOutline& outline = element->GetOutline();
    outline.RemoveAll();
    for (const CPoint2d& pt : {CPoint2d(0, 0), CPoint2d(10, 0), CPoint2d(10, 10), CPoint2d(0, 10)})
        outline.Add(pt);
    element->CalcAsAsv();
    EXPECT_NEAR(element->GetAs(), 1206.3715789784806, 1e-9);
    element->SetType(2);
    // The constructional kind takes half the stirrup factor, 0.1 in place of 0.2.
    EXPECT_NEAR(element->CalcAsv(), 0.1 * 14.3 / 210, 1e-12);
}

TEST_F(XTElement, ReleaseMovesEachArmAlongItsWall)
{
    RbWall* w0 = Ray("Q0", 0);
    RbWall* w1 = Ray("Q1", 45);
    RbWall* w2 = Ray("Q2", 90);
    RbXTWallColumn* element = Form(w0, w1, w2);
    const CWallColOutline& outline = element->GetOutline();
    // Vertex 0 moves along the web (45°).
    CPoint2d moved = element->ReleaseVertex(0, 100, nullptr);
    EXPECT_NEAR(moved.x, outline[0].x + 100 * std::cos(kPi / 4), 1e-9);
    EXPECT_NEAR(moved.y, outline[0].y + 100 * std::sin(kPi / 4), 1e-9);
    // The outline runs corner 0, wall1's end 1 and 2, corner 3, the web's end 4 and 5, corner 6,
    // wall0's end 7 and 8. A vertex moves in the direction of the wall whose end it belongs to.
    EXPECT_NEAR(element->ReleaseVertex(8, 100, nullptr).y, outline[8].y + 100, 1e-9);   // wall0 at 90°
    EXPECT_NEAR(element->ReleaseVertex(1, 100, nullptr).x, outline[1].x + 100, 1e-9);   // wall1 at 0°

    CPoint2d out[2];
    LONG count = 2;
    element->ReleaseWall(w2, 50, out, &count, nullptr);   // wall0: vertices 7, 8
    EXPECT_NEAR(out[0].y, outline[7].y + 50, 1e-9);
    EXPECT_NEAR(out[1].x, outline[8].x, 1e-9);

    CPoint2d pts[9];
    for (int i = 0; i < 9; ++i)
        pts[i] = outline[i];
    element->ReleaseWall(w1, 10000, nullptr, nullptr, pts);   // the web: vertices 4, 5
    double c = std::cos(kPi / 4);
    // The dot product with the web's direction drops the 100 to either side and leaves the
    // distance along the web. The push of 10000 stops at the web's length of 3000.
    EXPECT_NEAR(pts[4].x * c + pts[4].y * c, 3000, 1e-9);
    EXPECT_NEAR(pts[5].x * c + pts[5].y * c, 3000, 1e-9);
    EXPECT_TRUE(pts[7] == outline[7]);
}

TEST_F(XTElement, ArchiveIsTheTBlockAndTheTwoAngles)
{
    RbXTWallColumn* element = Form(Ray("Q0", 0), Ray("Q1", 45), Ray("Q2", 90));
    // Copying into the T type keeps only the T part, so its saved bytes end where the two angles
    // begin.
    RbTWallColumn asT(*element);
    ByteImage angles;
    // The angle to wall0 is stored first, then the angle to wall1.
    angles.F64(element->GetWebToWall0Angle()).F64(element->GetWebToWall1Angle());
    std::vector<BYTE> expected = SavedBytes(asT);
    expected.insert(expected.end(), angles.Bytes().begin(), angles.Bytes().end());
    std::vector<BYTE> bytes = SavedBytes(*element);
    EXPECT_EQ(bytes, expected);
    ExpectEveryTruncationRefused<RbXTWallColumn>(bytes, story);

    std::vector<BYTE> storyBytes = SavedBytes(*story);
    RbDataObj other;
    RbStory* loaded = new RbStory(&other);
    other.m_arStories.Add(loaded);
    LoadFromBytes(*loaded, storyBytes);
    ASSERT_EQ(loaded->GetXTWallColumnArray().GetSize(), 1);
    RbXTWallColumn* back = loaded->GetXTWallColumnArray()[0];
    // The web and flanges must come back in the element's order, Q2, Q0, Q1, and as the walls of
    // the loaded story.
    EXPECT_EQ(back->WallItem(0), loaded->GetWallReifBriefByName("Q2"));
    EXPECT_EQ(back->WallItem(1), loaded->GetWallReifBriefByName("Q0"));
    EXPECT_EQ(back->WallItem(2), loaded->GetWallReifBriefByName("Q1"));
    EXPECT_NEAR(back->GetWebToWall0Angle(), kPi / 4, 1e-12);
    // Saving the loaded story again must give the same bytes, so nothing is lost or reordered on
    // the way through.
    EXPECT_EQ(SavedBytes(*loaded), storyBytes);
}
