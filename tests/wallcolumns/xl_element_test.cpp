// The element of two walls at an oblique angle or in one line: the order of its walls and its wall
// angle, in-line walls of equal and unequal thickness, its sizes in both rule sets, its six-vertex
// outline through the host's reference procedure, As from the outline as it stands, the trimming
// that never raises lc, the release of its arms, and its archive block after the L element's.
#include "tests/wallcolumns/WallColumnFixture.h"
#include "tests/wallcolumns/ElementBlocks.h"

#include "model/kit/GeUtils.h"
#include "wallcolumns/RbXLWallColumn.h"

#include <cmath>

namespace {

// Forms its elements through RbWallColumnBuilder, so the tests also see the wall order, the name,
// the number and the entry in the story that come with forming one. GoogleTest makes a new fixture
// for each test, so the numbering starts over every time.
class XLElement : public WallColumnTest
{
protected:
    // A wall from the origin out to length at direction degrees.
    RbWall* Ray(const char* name, double degrees, double length, const WallTraits& traits = WallTraits())
    {
        double a = degrees * kPi / 180.0;
        return AddBriefWall(*story, name, CPoint2d(0, 0), CPoint2d(length * std::cos(a), length * std::sin(a)), traits);
    }
    RbXLWallColumn* Form(RbWall* a, RbWall* b, LONG kind = 1)
    {
        CArray<RbWall*, RbWall*> walls;
        walls.Add(a);
        walls.Add(b);
        CPoint2d pos(0, 0);
        // The cast gives null both when the builder forms nothing and when it forms another
        // element type, so one null check covers both. The position is the origin, where the walls
        // from Ray meet.
        return dynamic_cast<RbXLWallColumn*>(builder.FormCrossWallColumns(walls, nullptr, &pos, kind, 1, story));
    }
    // 0.2 degrees in radians, about 0.00349. The in-line test expects a thousandth of it, about
    // 3.5e-6, as the distance from a straight angle.
    double Tolerance() const { return static_cast<double>(0.2f) * kPi / 180.0; }

    // Takes the address of the base class's data, which is constructed before this member.
    RbWallColumnBuilder builder{&data, 0};
};

// 200 mm walls at 60°: the inner corner lies (100 + 100 cos 60°) / sin 60° along each wall.
const double kCorner60 = 150.0 / std::sin(kPi / 3);

}  // namespace

TEST_F(XLElement, ObliqueWallsOrderedCounterClockwiseAndSized)
{
    RbWall* q1 = Ray("Q1", 0, 4000);
    RbWall* q2 = Ray("Q2", 60, 3000);
    RbXLWallColumn* element = Form(q1, q2);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), CString("YAZ<1>"));
    EXPECT_EQ(element->GetID(), 1);
    EXPECT_EQ(element->GetWallColType(), WALLCOL_XL);
    EXPECT_EQ(element->WallItem(0), q1);
    EXPECT_EQ(element->WallItem(1), q2);
    EXPECT_NEAR(element->GetWallAngle(), kPi / 3, 1e-12);
    EXPECT_NEAR(element->GetAngle(), 0.0, 1e-12);
    ASSERT_EQ(story->GetXLWallColumnArray().GetSize(), 1);

    const double* s = element->GetSize()->d;
    // Flange rule with the other wall as the flange: 0.15 hw, at least the flange plus 300.
    const double expected[8] = {200, 4000, 300, 600, 200, 3000, 500, 300};
    // The two halves differ in order: wall0 has ls at 2 and lc at 3, wall1 has lc at 6 and ls at
    // 7. For wall0, 0.15 x 4000 = 600 exceeds 200 + 300; for wall1, 0.15 x 3000 = 450 does not, so
    // its lc is 500.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(s[i], expected[i], 1e-9) << "size " << i;

    // 0 outer, 1 2 the wall0 end, 3 inner, 4 5 the wall1 end; counter-clockwise.
    const CWallColOutline& outline = element->GetOutline();
    ASSERT_EQ(outline.GetSize(), 6);
    // ls counts from the inner corner, so both arms end 173.2 + 300 = 473.2 from the junction,
    // measured along their walls.
    double end = kCorner60 + 300;
    double c = std::cos(kPi / 3), si = std::sin(kPi / 3);
    ExpectOutline(outline, {{-kCorner60, -100}, {end, -100}, {end, 100}, {kCorner60, 100},
                            {end * c + 100 * si, end * si - 100 * c}, {end * c - 100 * si, end * si + 100 * c}});
    EXPECT_GT(PolygonArea(outline), 0.0);
    EXPECT_NEAR(element->GetAs(), 0.012 * PolygonArea(outline), 1e-9);
    EXPECT_NEAR(element->GetAsv(), 0.2 * 14.3 / 210, 1e-12);
}

// Counter-clockwise, Q1 to Q2 is 300° but Q2 to Q1 is 60°. The element starts from the wall that
// gives the angle below 180°, so Q2 becomes wall0 and its direction, 5π/3, becomes the element's
// angle.
TEST_F(XLElement, WallsGivenTheOtherWayRoundAreSwapped)
{
    RbWall* q1 = Ray("Q1", 0, 4000);
    RbWall* q2 = Ray("Q2", 300, 3000);
    RbXLWallColumn* element = Form(q1, q2);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->WallItem(0), q2);
    EXPECT_EQ(element->WallItem(1), q1);
    EXPECT_NEAR(element->GetWallAngle(), kPi / 3, 1e-9);
    EXPECT_NEAR(element->GetAngle(), 5 * kPi / 3, 1e-9);
}

TEST_F(XLElement, InLineWallsJoinOnlyAtOneThickness)
{
    RbWall* q1 = Ray("Q1", 0, 4000);
    RbWall* q2 = Ray("Q2", 180, 3000);
    RbXLWallColumn* element = Form(q1, q2);
    ASSERT_NE(element, nullptr);
    // A straight pair is held just under π, and the outline still comes out with six vertices and
    // a positive area.
    EXPECT_NEAR(element->GetWallAngle(), kPi - Tolerance() * 0.001, 1e-12);
    EXPECT_EQ(element->GetOutline().GetSize(), 6);
    EXPECT_GT(PolygonArea(element->GetOutline()), 0.0);

    // Q3 repeats Q2 except for its thickness, so the refusal below must come from the thickness.
    // The element formed first stays the only one in the story.
    WallTraits thick;
    thick.thickness = 250;
    RbWall* q3 = Ray("Q3", 180, 3000, thick);
    EXPECT_EQ(Form(q1, q3), nullptr);
    EXPECT_EQ(story->GetXLWallColumnArray().GetSize(), 1);
    // The number the refused element took is not given again.
    EXPECT_EQ(builder.GetNameCounter(), 2);
}

TEST_F(XLElement, AColumnOrAnotherWallCountBuildsNothing)
{
    RbWall* q1 = Ray("Q1", 0, 4000);
    RbWall* q2 = Ray("Q2", 60, 3000);
    RbColumn* column = AddNamedColumn(*story, "KZ1", CPoint2d(0, 0), 500, 500, 0.0);
    CArray<RbWall*, RbWall*> walls;
    walls.Add(q1);
    walls.Add(q2);
    CPoint2d pos(0, 0);
    EXPECT_EQ(builder.FormCrossWallColumns(walls, column, &pos, 1, 1, story), nullptr);
    walls.RemoveAt(1);
    EXPECT_EQ(builder.FormCrossWallColumns(walls, nullptr, &pos, 1, 1, story), nullptr);
    // Together with Q1, which is still in the list, these make four walls.
    for (const char* name : {"Q3", "Q4", "Q5"})
        walls.Add(Ray(name, 100, 1000));
    EXPECT_EQ(builder.FormCrossWallColumns(walls, nullptr, &pos, 1, 1, story), nullptr);
    // These inputs are refused before a number is taken, unlike the in-line walls of unequal
    // thickness, which use one up.
    EXPECT_EQ(builder.GetNameCounter(), 0);
}

TEST_F(XLElement, ConstructionalAndUnknownKindsSizes)
{
    RbXLWallColumn* element = Form(Ray("Q1", 0, 4000), Ray("Q2", 60, 3000), 2);
    EXPECT_EQ(element->GetName(), CString("GAZ<1>"));
    // The pointer is read again after SetSize and CalcSize below, so the test relies on the
    // element replacing its sizes in place.
    const double* s = element->GetSize()->d;
    for (int i : {2, 3, 6, 7})
        EXPECT_DOUBLE_EQ(s[i], 300) << i;

    // None of the values 1 to 8 equals the 300 of the constructional rule, so a CalcSize that
    // acted on the unknown kind would show.
    tagWALLCOL_SIZE_L given;
    for (int i = 0; i < 8; ++i)
        given.d[i] = i + 1;
    element->SetSize(&given);
    element->SetType(-1);
    element->CalcSize();
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(s[i], i + 1) << i;
}

TEST_F(XLElement, TrimmingCapsLsAndLcButNeverRaisesLc)
{
    RbXLWallColumn* element = Form(Ray("Q1", 0, 400), Ray("Q2", 60, 3000));
    const double* s = element->GetSize()->d;
    // The nominal 300 is cut to 400 - 173.2 = 226.8. lc stays at 500, because up to the outer
    // corner there is room for 400 + 173.2 = 573.2.
    EXPECT_NEAR(s[2], 400 - kCorner60, 1e-9);   // the wall beyond the inner corner
    EXPECT_NEAR(s[3], 500, 1e-9);

    tagWALLCOL_SIZE_L size = *element->GetSize();
    size.d[3] = 1000;   // more than the wall beyond the outer corner
    size.d[6] = 10;     // lc below ls stays below
    element->SetSize(&size);
    element->RecalcSize();
    EXPECT_NEAR(s[3], 400 + kCorner60, 1e-9);
    // A second pass over sizes that are already trimmed must not lift the short lc either.
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(s[6], 10);
}

TEST_F(XLElement, SteelFollowsTheOutlineAsItStandsUnderEitherRuleSet)
{
    RbXLWallColumn* element = Form(Ray("Q1", 0, 4000), Ray("Q2", 60, 3000));
    // A reference to the element's own outline, so the square put in here is what CalcAs measures:
    // 0.012 x 100 = 1.2.
    CWallColOutline& outline = element->GetOutline();
    outline.RemoveAll();
    for (const CPoint2d& pt : {CPoint2d(0, 0), CPoint2d(10, 0), CPoint2d(10, 10), CPoint2d(0, 10)})
        outline.Add(pt);
    EXPECT_NEAR(element->CalcAs(), 0.012 * 100, 1e-12);
    data.SetTallBuilding(1);
    element->CalcAsAsv();
    // Far above the 1.2 that the area gives, so the tall-building rule set does not take As from
    // this small area alone. Asv is the same as before.
    EXPECT_NEAR(element->GetAs(), 1206.3715789784806, 1e-9);
    EXPECT_NEAR(element->GetAsv(), 0.2 * 14.3 / 210, 1e-12);
    EXPECT_EQ(outline.GetSize(), 4);
}

TEST_F(XLElement, ReleaseMovesEachArmAlongItsWall)
{
    RbWall* q1 = Ray("Q1", 0, 4000);
    RbWall* q2 = Ray("Q2", 60, 3000);
    RbXLWallColumn* element = Form(q1, q2);
    const CWallColOutline& outline = element->GetOutline();
    // Vertex 0 belongs to wall1.
    CPoint2d moved = element->ReleaseVertex(0, 100, nullptr);
    // 100 along the 60° direction is 50 in x and 86.6 in y.
    EXPECT_NEAR(moved.x, outline[0].x + 50, 1e-9);
    EXPECT_NEAR(moved.y, outline[0].y + 100 * std::sin(kPi / 3), 1e-9);
    EXPECT_NEAR(element->ReleaseVertex(2, 100, nullptr).x, outline[2].x + 100, 1e-9);

    CPoint2d out[2];
    // Starts at 3 so that the 2 checked below must have been written by the call.
    LONG count = 3;
    element->ReleaseWall(q1, 50, out, &count, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(out[0].x, outline[1].x + 50, 1e-9);
    EXPECT_NEAR(out[1].y, outline[2].y, 1e-9);

    // The other way to call ReleaseWall: it changes a full copy of the outline in place and leaves
    // the vertices of the other wall as they were.
    CPoint2d pts[6];
    for (int i = 0; i < 6; ++i)
        pts[i] = outline[i];
    element->ReleaseWall(q2, 10000, nullptr, nullptr, pts);
    // Pushed out as far as wall1's far end, along wall1.
    EXPECT_NEAR(pts[4].x * std::cos(kPi / 3) + pts[4].y * std::sin(kPi / 3), 3000, 1e-9);
    EXPECT_NEAR(pts[5].x * std::cos(kPi / 3) + pts[5].y * std::sin(kPi / 3), 3000, 1e-9);
    EXPECT_TRUE(pts[1] == outline[1]);
}

TEST_F(XLElement, ArchiveIsTheLBlockAndTheWallAngle)
{
    RbXLWallColumn* element = Form(Ray("Q1", 0, 4000), Ray("Q2", 60, 3000));
    // Copying into the L type keeps only the L part, so its saved bytes are the block without the
    // wall angle.
    RbLWallColumn asL(*element);
    ByteImage angle;
    angle.F64(element->GetWallAngle());
    std::vector<BYTE> expected = SavedBytes(asL);
    expected.insert(expected.end(), angle.Bytes().begin(), angle.Bytes().end());
    std::vector<BYTE> bytes = SavedBytes(*element);
    EXPECT_EQ(bytes, expected);
    ExpectEveryTruncationRefused<RbXLWallColumn>(bytes, story);

    std::vector<BYTE> storyBytes = SavedBytes(*story);
    RbDataObj other;
    RbStory* loaded = new RbStory(&other);
    other.m_arStories.Add(loaded);
    LoadFromBytes(*loaded, storyBytes);
    ASSERT_EQ(loaded->GetXLWallColumnArray().GetSize(), 1);
    RbXLWallColumn* back = loaded->GetXLWallColumnArray()[0];
    // The names are looked up in the loaded story, so the element must point at that story's walls
    // and not at those of the story it was saved from.
    EXPECT_EQ(back->WallItem(0), loaded->GetWallReifBriefByName("Q1"));
    EXPECT_EQ(back->WallItem(1), loaded->GetWallReifBriefByName("Q2"));
    EXPECT_NEAR(back->GetWallAngle(), kPi / 3, 1e-12);
    EXPECT_EQ(back->GetOutline().GetSize(), 6);
    EXPECT_EQ(SavedBytes(*loaded), storyBytes);
}
