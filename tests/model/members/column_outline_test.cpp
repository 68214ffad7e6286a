#include "model/members/RbColumn.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

DWORD Pack(WORD low, WORD high)
{
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}

// A structure whose section record 0 is a 400 × 600 rectangle (low half 400, high half 600) and
// record 1 a circle of 500, one story, and node 7 at (1000, 2000).
class ColumnOutline : public ::testing::Test
{
protected:
    ColumnOutline() : story(&structure)
    {
        CSectionRecord* rect = new CSectionRecord;
        rect->SetShape(CSectionRecord::kindRectangle, 400, 600);
        structure.m_arSections.Add(rect);
        CSectionRecord* circle = new CSectionRecord;
        circle->SetShape(CSectionRecord::kindCircle, 500);
        structure.m_arSections.Add(circle);
        structure.m_mapAxisNode.SetAt(7, CPoint2d(1000.0, 2000.0));
        column.SetOwner(&story);
        column.SetNode(7);
    }

    std::vector<CPoint2d> Contour()
    {
        CPoint2d* points = nullptr;
        int count = 0;
        EXPECT_EQ(column.GetContourLine(points, &count), 4);
        EXPECT_EQ(count, 4);
        std::vector<CPoint2d> out(points, points + 4);
        delete[] points;
        return out;
    }

    RbStructure structure;
    RbStory story;
    RbColumn column;
};

void ExpectCorners(const std::vector<CPoint2d>& got, double a, double b)
{
    const CPoint2d want[4] = {CPoint2d(-a, -b), CPoint2d(-a, b), CPoint2d(a, b), CPoint2d(a, -b)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].x, want[i].x) << i;
        EXPECT_EQ(got[i].y, want[i].y) << i;
    }
}

} // namespace

// The two forms of the size word swap the halves: an own size puts its low half along x, a
// section record's size its high half.
TEST_F(ColumnOutline, ContourOfBothSizeForms)
{
    column.SetSize(Pack(400, 600));
    ExpectCorners(Contour(), 200, 300);
    EXPECT_EQ(column.GetSectionType(), 1);

    column.SetSize(Pack(0, 0));            // record 0, packed low 400 high 600
    ExpectCorners(Contour(), 300, 200);
    EXPECT_EQ(column.GetSectionType(), 1);

    column.SetSize(Pack(401, 601));        // odd halves lose their half millimetre
    ExpectCorners(Contour(), 200, 300);
}

TEST_F(ColumnOutline, ContainmentFollowsTheContourOfEachForm)
{
    // (1250, 2000) lies 250 along x from the node: outside the own 400 × 600 (200 along x), inside
    // the record's rectangle (300 along x).
    const CPoint2d probe(1250.0, 2000.0);
    column.SetSize(Pack(400, 600));
    EXPECT_EQ(column.PtInPolygon(probe), 0);
    EXPECT_EQ(column.PtInPolygon(CPoint2d(1000.0, 2299.0)), 1);
    EXPECT_EQ(column.PtInPolygon(CPoint2d(1200.0, 2000.0)), 1);    // on the edge counts as inside

    column.SetSize(Pack(0, 0));
    EXPECT_EQ(column.PtInPolygon(probe), 1);
    EXPECT_EQ(column.PtInPolygon(CPoint2d(1000.0, 2250.0)), 0);

    // Turned by a quarter turn the record's rectangle stands 600 along y.
    column.SetAngle(kPi / 2);
    EXPECT_EQ(column.PtInPolygon(probe), 0);
    EXPECT_EQ(column.PtInPolygon(CPoint2d(1000.0, 2290.0)), 1);

    // Offsets are not applied to the outline.
    column.SetOffsetData(500.0, 0.0);
    EXPECT_EQ(column.PtInPolygon(CPoint2d(1000.0, 2290.0)), 1);
}

TEST_F(ColumnOutline, CircularSectionsTestTheDistanceStrictly)
{
    struct Case { DWORD size; double dx; int inside; };
    const Case cases[] = {
        {Pack(500, 0), 249.0, 1},
        {Pack(500, 0), 250.0, 0},
        {Pack(501, 0), 249.9, 1},
        {Pack(501, 0), 250.0, 0},          // radius 501 / 2 = 250
        {Pack(0, 1), 249.0, 1},            // record 1: a circle of 500
        {Pack(0, 1), 250.0, 0},
    };
    for (const Case& c : cases) {
        column.SetSize(c.size);
        EXPECT_EQ(column.GetSectionType(), 2);
        EXPECT_EQ(column.PtInPolygon(CPoint2d(1000.0, 2000.0 + c.dx)), c.inside) << c.dx;
    }
}

TEST_F(ColumnOutline, WithoutItsNodeNothingIsInside)
{
    column.SetSize(Pack(400, 600));
    column.SetNode(8);
    EXPECT_EQ(column.PtInPolygon(CPoint2d(1000.0, 2000.0)), 0);
    RbColumn loose;
    loose.SetSize(Pack(500, 0));
    EXPECT_EQ(loose.PtInPolygon(CPoint2d(0.0, 0.0)), 0);
}

TEST_F(ColumnOutline, HalfExtentsFromTheStartOffset)
{
    column.SetSize(Pack(401, 600));
    column.GetOffset(0) = CSize(50, -20);
    int b1 = 0, b2 = 0, h1 = 0, h2 = 0;
    EXPECT_EQ(column.GetB1(&b1, &b2), 250);
    EXPECT_EQ(b2, 350);
    EXPECT_EQ(column.GetH1(&h1, &h2), 220);
    EXPECT_EQ(h2, 181);
    EXPECT_EQ(column.GetB1(&b1, nullptr), 250);
}

TEST(ColumnTurn, GlobalAndLocalAreInverse)
{
    RbColumn column;
    column.SetAngle(0.5);
    double x = 300.0, y = -40.0;
    RbColumn::CoordinateGlobal2Local(x, y, &column, 1);
    EXPECT_NEAR(x, 300.0 * std::cos(-0.5) + 40.0 * std::sin(-0.5), 1e-9);
    RbColumn::CoordinateGlobal2Local(x, y, &column, 0);
    EXPECT_NEAR(x, 300.0, 1e-9);
    EXPECT_NEAR(y, -40.0, 1e-9);
    RbColumn::CoordinateGlobal2Local(x, y, nullptr, 1);
    EXPECT_NEAR(x, 300.0, 1e-9);
}

TEST(ColumnCompare, IdenticalIgnoresTheAngle)
{
    RbColumn a, b;
    a.SetSize(Pack(400, 600));
    b.SetSize(Pack(400, 600));
    a.SetAngle(1.0);
    a.SetV(1, 2.7);
    b.SetV(1, 2.1);
    EXPECT_EQ(a.IsIdentical(&b, nullptr), 1);
    b.GetOffset(0) = CSize(0, 1);
    EXPECT_EQ(a.IsIdentical(&b, nullptr), 0);
    EXPECT_EQ(a.IsIdentical(nullptr, nullptr), 0);
}

// Points far from a column are passed over without its outline: the bound must hold every point
// the outline accepts, at the corners and on the edges of turned rectangles of both size forms and
// of circles, and the column without its node has none.
TEST_F(ColumnOutline, OutlineBoundHoldsEveryPointInside)
{
    const struct { DWORD size; double angle; } cases[] = {
        {Pack(400, 600), 0.0}, {Pack(400, 600), 0.7}, {Pack(0, 0), 2.1}, {Pack(900, 0), 0.0}, {Pack(30000, 200), 1.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        column.SetSize(c.size);
        column.SetAngle(c.angle);
        CPoint2d centre;
        double radius = 0.0;
        ASSERT_TRUE(column.GetOutlineBound(centre, radius));
        int inside = 0;
        for (int step = 0; step < 180; ++step) {
            const double turn = step * kPi / 90.0;
            for (double reach = 0.0; reach < radius + 50.0; reach += radius / 40.0) {
                const CPoint2d p(1000.0 + reach * std::cos(turn), 2000.0 + reach * std::sin(turn));
                if (column.PtInPolygon(p) == 0)
                    continue;
                ++inside;
                EXPECT_LE(centre.DistanceTo(p), radius) << p.x << "," << p.y;
            }
        }
        for (const CPoint2d& corner : Contour()) {
            CPoint2d p = corner + CPoint2d(1000.0, 2000.0);
            p.Rotate(c.angle, CPoint2d(1000.0, 2000.0));
            if (column.PtInPolygon(p) != 0) {
                EXPECT_LE(centre.DistanceTo(p), radius);
            }
        }
        EXPECT_GT(inside, 0);
    }
    structure.m_mapAxisNode.RemoveKey(7);
    CPoint2d centre;
    double radius = 0.0;
    EXPECT_FALSE(column.GetOutlineBound(centre, radius));
}
