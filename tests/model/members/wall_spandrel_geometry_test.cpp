/*
 * Checks the geometry and topology of walls and spandrels: default values, corner outlines, angles
 * from the node map, linking over a shared node, offsets in global and local axes, rebar degrees
 * found by section name, and copying. Most tests need only a free-standing member. Those using the
 * WallPlan fixture get a node map, and the rebar test also links its wall to the story so that the
 * section records can be reached. Walls and spandrels are often run side by side, because they
 * share most rules but differ in defaults and copying.
 */
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "tests/support/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// Nodes 1 (0, 0), 2 (0, -1000), 3 (-1000, -1000), 4 (-1000, 0) and 5 (1000, 0) on one story.
class WallPlan : public ::testing::Test
{
protected:
    WallPlan() : story(&structure)
    {
        map().SetAt(1, CPoint2d(0, 0));
        map().SetAt(2, CPoint2d(0, -1000));
        map().SetAt(3, CPoint2d(-1000, -1000));
        map().SetAt(4, CPoint2d(-1000, 0));
        map().SetAt(5, CPoint2d(1000, 0));
    }
    RbAxisNodeMap& map() { return structure.m_mapAxisNode; }

    RbStructure structure;
    RbStory story;
};

// The tolerance absorbs the tiny residues that sines and cosines leave in computed corners.
void ExpectPoint(const CPoint2d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

} // namespace

TEST(WallShape, NewWallsAndSpandrelsHoldTheirDefaults)
{
    RbWall wall;
    ASSERT_EQ(wall.GetCorners().GetSize(), 4);
    ExpectPoint(wall.GetCorners()[3], 0, 0);
    EXPECT_EQ(wall.GetClassType(), CString("RbWall"));
    EXPECT_EQ(wall.GetRelToUp(), -1);
    EXPECT_EQ(wall.GetShrZoneLeft(), 0.0f);
    EXPECT_EQ(wall.GetShrZoneRt(), 0.0f);
    double e[4] = {0, 0, 0, 0};
    // Null pointers are skipped, so e[2] keeps its initial 0.0 while its neighbours receive the
    // unset value.
    wall.GetRelElevation(&e[0], &e[1], nullptr, &e[3]);
    EXPECT_EQ(e[0], -123456789012345.0);
    EXPECT_EQ(e[2], 0.0);
    EXPECT_EQ(e[3], -123456789012345.0);

    RbSpandrel spandrel;
    EXPECT_EQ(spandrel.GetAVert(), -1.0f);
    EXPECT_EQ(spandrel.GetClassType(), CString("RbSpandrel"));
    EXPECT_EQ(spandrel.m_arCornerPoints.GetSize(), 0);
    spandrel.GetRelElevation(nullptr, &e[1], nullptr, nullptr);
    EXPECT_EQ(e[1], -123456789012345.0);
}

TEST(WallShape, SizeWordKeepsOnlyTheLowHalf)
{
    RbWall wall;
    // 65736 is 0x000100C8: high half 1, low half 200. Only the 200 is kept as the thickness.
    wall.SetWallData(3, 7, 65736);
    EXPECT_EQ(wall.GetEnd1(), 3);
    EXPECT_EQ(wall.GetEnd2(), 7);
    EXPECT_EQ(wall.GetSizeWord(), 200u);
    RbSpandrel spandrel;
    spandrel.SetSpandrelData(3, 7, 0x00030000);
    EXPECT_EQ(spandrel.GetSize(), 0u);     // never resolved through a section record
    // SetSize stores the whole word, unlike SetSpandrelData, and GetSize then returns it
    // unchanged.
    spandrel.SetSize(0x00030000);
    EXPECT_EQ(spandrel.GetSize(), 0x00030000u);
}

TEST(WallShape, CornersRunStartLeftStartRightEndRightEndLeft)
{
    RbWall wall;
    wall.SetWallData(1, 2, 200);
    wall.m_ptEnd.Set(1000, 0);
    wall.SetPosPoint();
    // Half the thickness, 100, lies on either side of the axis. Seen from start to end along +x,
    // left is +y.
    ExpectPoint(wall.GetCorners()[0], 0, 100);
    ExpectPoint(wall.GetCorners()[1], 0, -100);
    ExpectPoint(wall.GetCorners()[2], 1000, -100);
    ExpectPoint(wall.GetCorners()[3], 1000, 100);

    // Coincident end points give a defined, degenerate outline instead of NaN corners.
    wall.m_ptStart.Set(5, 6);
    wall.m_ptEnd.Set(5, 6);
    wall.SetPosPoint();
    ASSERT_EQ(wall.GetCorners().GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        ExpectPoint(wall.GetCorners()[i], 5, 6);
}

TEST_F(WallPlan, FoldedAnglesOfWallsAndSpandrels)
{
    // The angle is folded to 0..pi by dropping its sign, not by taking it modulo pi. Node 1 to 3
    // points along -3pi/4 and gives 3pi/4, where a modulo would give pi/4. Equal nodes, or a node
    // missing from the map such as 9, give -1.
    struct Case { int start; int end; double angle; };
    const Case cases[] = {
        {1, 2, kPi / 2}, {1, 3, 3 * kPi / 4}, {1, 4, kPi}, {1, 5, 0.0}, {1, 1, -1.0}, {1, 9, -1.0},
    };
    for (const Case& c : cases) {
        RbWall wall;
        wall.SetWallData(c.start, c.end, 200);
        RbSpandrel spandrel;
        spandrel.SetSpandrelData(c.start, c.end, 200);
        EXPECT_NEAR(wall.AngleBy(map()), c.angle, 1e-12) << c.start << "-" << c.end;
        EXPECT_NEAR(spandrel.AngleBy(map()), c.angle, 1e-12) << c.start << "-" << c.end;
    }
    // The end offsets move the points first.
    RbWall wall;
    wall.SetWallData(1, 5, 200);
    // Moves the end from (1000, 0) to (0, -1000), so the wall runs straight down from node 1.
    wall.GetOffset(1) = CSize(-1000, -1000);
    EXPECT_NEAR(wall.AngleBy(map()), kPi / 2, 1e-12);
}

TEST(WallTopology, LinkingExtendsOverTheSharedNode)
{
    RbWall a, b, c;
    a.SetWallData(1, 2, 200);
    b.SetWallData(2, 3, 200);
    b.GetOffset(1) = CSize(30, 40);
    c.SetWallData(3, 4, 200);
    // The result is the shared node's number, with 0 for no shared node.
    EXPECT_EQ(a.IsLinkedAt(b), 2);
    EXPECT_EQ(a.IsLinkedAt(c), 0);
    // Without a shared node, linking changes nothing.
    a.LinkWith(c);
    EXPECT_EQ(a.GetEnd2(), 2);
    // Shared node 2 is a's end, so that end moves on to b's far node 3 and takes b's offset there.
    // The other end stays as it was.
    a.LinkWith(b);
    EXPECT_EQ(a.GetEnd1(), 1);
    EXPECT_EQ(a.GetEnd2(), 3);
    EXPECT_EQ(a.GetOffset(1), CSize(30, 40));

    // The spandrel applies the same rule at its start end, taking the other's far node and offset.
    RbSpandrel s, t;
    s.SetSpandrelData(5, 6, 300);
    t.SetSpandrelData(7, 5, 300);
    t.GetOffset(0) = CSize(-1, -2);
    EXPECT_EQ(s.IsLinkedAt(t), 5);
    s.LinkWith(t);
    EXPECT_EQ(s.GetEnd1(), 7);
    EXPECT_EQ(s.GetEnd2(), 6);
    EXPECT_EQ(s.GetOffset(0), CSize(-1, -2));
}

TEST(WallOffsets, BytesOfTheGlobalOffsetsAreClamped)
{
    RbWall wall;
    wall.SetGlobalOffset(1, 2, 3, 4, 5, 6);
    // n counts bytes, and only whole doubles are written: 12 bytes hold one. Zero or negative
    // sizes write nothing, and 4000 is capped at the six stored values. The two extra slots in out
    // would reveal a write past the sixth.
    struct Case { LONG n; int filled; };
    const Case cases[] = {{48, 6}, {24, 3}, {12, 1}, {0, 0}, {-8, 0}, {4000, 6}};
    for (const Case& c : cases) {
        double out[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        wall.GetGlobalOffset(out, c.n);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(out[i], i < c.filled ? i + 1.0 : -1.0) << c.n << " at " << i;
    }
    wall.GetGlobalOffset(nullptr, 48);
}

TEST(WallOffsets, LocalOffsetsComeBackThroughTheLocalAxes)
{
    RbWall wall;
    CPoint2d points[2] = {CPoint2d(0, 0), CPoint2d(100, 100)};
    wall.SetWallPointData(points, 2);
    RbSpandrel spandrel;
    spandrel.m_arCornerPoints.Add(CPoint3d(0, 0, 3000));
    spandrel.m_arCornerPoints.Add(CPoint3d(100, 100, 3000));

    // Two triples, each ordered along local axes 1, 2 and 3. Axis 2 is vertical, so its 20 turns
    // up as the third global component.
    const double local[6] = {50, 20, -30, -70, 0, 10};
    double w[6], s[6];
    wall.SetLocalOffset(local[0], local[1], local[2], local[3], local[4], local[5]);
    wall.GetLocalOffset(w[0], w[1], w[2], w[3], w[4], w[5]);
    spandrel.SetLocalOffset(local[0], local[1], local[2], local[3], local[4], local[5]);
    spandrel.GetLocalOffset(s[0], s[1], s[2], s[3], s[4], s[5]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(w[i], local[i], 1e-9) << i;
        EXPECT_NEAR(s[i], local[i], 1e-9) << i;
    }
    // Local axis 1 at 45 degrees, axis 3 at -45: local (50, 20, -30) is 50 along axis 1, 30 against axis 3.
    double g[6];
    wall.GetGlobalOffset(g[0], g[1], g[2], g[3], g[4], g[5]);
    // In numbers, 35.36 - 21.21 = 14.14 along x and 35.36 + 21.21 = 56.57 along y.
    EXPECT_NEAR(g[0], 50 * std::cos(kPi / 4) - 30 * std::cos(kPi / 4), 1e-9);
    EXPECT_NEAR(g[1], 50 * std::sin(kPi / 4) + 30 * std::sin(kPi / 4), 1e-9);
    EXPECT_NEAR(g[2], 20, 1e-12);

    // a2 starts at 1 so that the expected 0 proves it was written.
    double a1 = 0, a2 = 1, a3 = 0;
    wall.GetLocalAxisAngle(&a1, &a2, &a3);
    EXPECT_NEAR(a1, kPi / 4, 1e-12);
    EXPECT_EQ(a2, 0.0);
    EXPECT_NEAR(a3, -kPi / 4, 1e-12);

    // Without two corners the spandrel's axis 1 lies along x.
    RbSpandrel bare;
    // a1 still holds pi/4 from the wall, so 0 can only come from this call. The null arguments are
    // skipped.
    bare.GetLocalAxisAngle(&a1, nullptr, nullptr);
    EXPECT_EQ(a1, 0.0);
}

TEST(WallPoints, OnlyOneOrTwoPointsAreTaken)
{
    RbWall wall;
    CPoint2d points[3] = {CPoint2d(1, 2), CPoint2d(3, 4), CPoint2d(5, 6)};
    // A count of 3 is refused as a whole; the first two points are not taken.
    wall.SetWallPointData(points, 3);
    ExpectPoint(wall.GetWallPoint(0), 0, 0);
    wall.SetWallPointData(points, 1);
    ExpectPoint(wall.GetWallPoint(0), 1, 2);
    ExpectPoint(wall.GetWallPoint(1), 0, 0);
    // A null array is ignored, whatever the count.
    wall.SetWallPointData(nullptr, 2);
    wall.SetWallPointData(points + 1, 2);
    ExpectPoint(wall.GetWallPoint(1), 5, 6);
    // An index past the two points answers with the origin.
    ExpectPoint(wall.GetWallPoint(2), 0, 0);
}

// As the boundary elements call it, on a wall, the degrees come from the record named like the
// section; through the member base the own-size rule answers (the thickness is an own size).
TEST_F(WallPlan, RebarDegreesByTheSectionName)
{
    // Two names match "Wall250" when case is ignored. The first one wins, so the degrees are
    // record 1's (2, 3) and not record 2's (3, 4).
    const char* names[3] = {"OTHER", "wall250", "WALL250"};
    for (int i = 0; i < 3; ++i) {
        CSectionRecord* record = new CSectionRecord;
        record->SetSectionName(names[i]);
        record->SetRebarDegree(static_cast<BYTE>(i + 1), static_cast<BYTE>(i + 2));
        structure.m_arSections.Add(record);
    }
    RbWall wall;
    wall.SetOwner(&story);
    wall.SetWallData(1, 2, 250);
    wall.SetSectionName("Wall250");
    BYTE d1 = 3, d2 = 1;
    wall.GetRebarDegree(d1, d2);
    EXPECT_EQ(d1, 2);
    EXPECT_EQ(d2, 3);

    // The type the call is made through decides the rule: on the same wall, a base reference gives
    // 255 instead of the named record's degrees.
    const RbBasic& base = wall;
    base.GetRebarDegree(d1, d2);
    EXPECT_EQ(d1, 255);
    EXPECT_EQ(d2, 255);

    // With no matching record the arguments stay as passed, so a caller must set them beforehand.
    wall.SetSectionName("NONE");
    d1 = 3;
    d2 = 1;
    wall.GetRebarDegree(d1, d2);
    EXPECT_EQ(d1, 3);
    EXPECT_EQ(d2, 1);

    // A wall with thickness 0 and an index beyond the records answers by the own-size rule.
    wall.SetSize(0x00090000);
    base.GetRebarDegree(d1, d2);
    EXPECT_EQ(d1, 255);
    // Without an owner no records can be reached, and again the argument is left alone.
    RbWall loose;
    loose.SetSectionName("WALL250");
    d1 = 7;
    loose.GetRebarDegree(d1, d2);
    EXPECT_EQ(d1, 7);
}

TEST(WallCopy, EverythingButTheWarningText)
{
    RbWall wall;
    wall.SetWallData(1, 2, 200);
    wall.m_ptEnd.Set(1000, 0);
    wall.SetPosPoint();
    wall.SetWarnMsg("warning");
    wall.SetPierName("P1");
    wall.SetConcreteMat(40);
    wall.SetRelToUp(0);
    wall.SetGlobalOffset(1, 2, 3, 4, 5, 6);
    RbWall copy(wall);
    EXPECT_EQ(copy.GetWarnMsg(), CString());
    // Restoring the one text the copy drops makes the saved bytes comparable. RelToUp is not
    // archived, so it is checked by itself.
    copy.SetWarnMsg("warning");
    EXPECT_EQ(SavedBytes(copy), SavedBytes(wall));
    EXPECT_EQ(copy.GetRelToUp(), 0);

    RbSpandrel spandrel;
    spandrel.SetWarnMsg("kept");
    spandrel.m_arCornerStories.Add("Same");
    // Unlike a wall, a spandrel keeps its warning text when copied, so the bytes match without any
    // repair.
    RbSpandrel spandrelCopy(spandrel);
    EXPECT_EQ(SavedBytes(spandrelCopy), SavedBytes(spandrel));
    EXPECT_EQ(spandrelCopy.m_arCornerStories.GetSize(), 1);
}
