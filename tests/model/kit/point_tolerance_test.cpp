/*
 * Pins the numeric rules of the point and vector types: how close points must be to compare equal,
 * when a vector component becomes zero, and what angles, rotation and offsets give at their
 * limits. Equality with == uses a fixed 0.0001, IsEqual takes its tolerance from the caller, and
 * vector components snap below 0.000001. Several rows sit exactly on a limit, so turning a strict
 * comparison into an inclusive one, or back, makes them fail.
 */
#include "model/kit/Point2d.h"
#include "model/kit/Point3d.h"
#include "platform/CSize.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
}

TEST(PointTolerance, EqualityIsStrictAndIsEqualInclusive)
{
    // equal is the answer of the fixed tolerance, isEqual that of tol. They can differ either way:
    // 0.00009 is equal under ==, but not for a tol of 0.00005.
    struct Case { double dx, dy; bool equal; double tol; bool isEqual; };
    const Case cases[] = {
        {0.0001, 0.0, false, 0.0001, true},     // at the boundary: == fails, IsEqual holds
        {0.00009, 0.0, true, 0.0001, true},
        {0.0, -0.0001, false, 0.0001, true},
        {0.00009, 0.00009, true, 0.00005, false},
        {0.0, 0.00011, false, 0.0001, false},
        {0.0, 0.0, true, 0.0, true},
    };
    const CPoint2d origin(0.0, 0.0);
    for (const Case& c : cases) {
        CPoint2d p(c.dx, c.dy);
        EXPECT_EQ(origin == p, c.equal ? 1 : 0) << c.dx << "," << c.dy;
        // Both orders are compared because equality has to be symmetric.
        EXPECT_EQ(p == origin, c.equal ? 1 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(origin != p, c.equal ? 0 : 1) << c.dx << "," << c.dy;
        EXPECT_EQ(origin.IsEqual(p, c.tol), c.isEqual) << c.dx << "," << c.dy;
    }
}

TEST(PointTolerance, VectorSnapsComponentsBelowOneMillionth)
{
    CVector2d snapped(CPoint2d(0, 0), CPoint2d(0.0000005, 3));
    EXPECT_EQ(snapped.x, 0.0);
    EXPECT_EQ(snapped.y, 3.0);
    // Exactly 0.000001 is kept. -0.0000009 becomes 0, so the size is tested without the sign.
    CVector2d kept(CPoint2d(0, 0), CPoint2d(0.000001, -0.0000009));
    EXPECT_EQ(kept.x, 0.000001);
    EXPECT_EQ(kept.y, 0.0);
    EXPECT_EQ(CVector2d(2, 3).DotProduct(CVector2d(-1, 4)), 10.0);
}

TEST(PointTolerance, AngleToCoversItsRangeAndCoincidentPointsGiveZero)
{
    struct Case { double x, y, angle; };
    // The range differs from atan2: straight down is -pi/2, but (-5, -5) gives 5*pi/4 and not
    // -3*pi/4.
    const Case cases[] = {
        {5, 0, 0.0},           {0, 5, kPi / 2},        {0, -5, -kPi / 2},
        {-5, 0, kPi},          {-5, -5, 5 * kPi / 4},  {-5, 5, 3 * kPi / 4},
        {0, 0, 0.0},  // no direction: defined as 0, never NaN
    };
    for (const Case& c : cases) {
        double a = CPoint2d(0, 0).AngleTo(CPoint2d(c.x, c.y));
        EXPECT_NEAR(a, c.angle, 1e-12) << c.x << "," << c.y;
    }
    EXPECT_FALSE(std::isnan(CPoint2d(1e-300, 1e-300).AngleTo(CPoint2d(1e-300, 1e-300))));
}

TEST(PointTolerance, RotateLeavesPointsAtTheCentreAndTurnsOthers)
{
    CPoint2d nearCentre(0.000001, 0.0);
    nearCentre.Rotate(1.0, CPoint2d(0, 0));
    // A turn by 1.0 would have moved y to about 8.4e-7, so the exact checks prove that the point
    // was skipped.
    EXPECT_EQ(nearCentre.x, 0.000001);
    EXPECT_EQ(nearCentre.y, 0.0);

    CPoint2d p(1000, 0);
    // The point is changed in place and returned by reference, so calls can be chained.
    CPoint2d& same = p.Rotate(kPi / 2, CPoint2d(0, 0));
    EXPECT_EQ(&same, &p);
    EXPECT_NEAR(p.x, 0.0, 1e-9);
    EXPECT_NEAR(p.y, 1000.0, 1e-9);

    CPoint2d q(200, 100);
    // The point is 100 to the right of the centre, so half a turn puts it 100 to the left, at (0,
    // 100).
    q.Rotate(kPi, CPoint2d(100, 100));
    EXPECT_NEAR(q.x, 0.0, 1e-9);
    EXPECT_NEAR(q.y, 100.0, 1e-9);
}

TEST(PointTolerance, ArithmeticAddsComponentWise)
{
    CPoint2d p(1, 2);
    p += CPoint2d(10, 20);
    p += CVector2d(100, 200);
    EXPECT_EQ(p.x, 111.0);
    EXPECT_EQ(p.y, 222.0);
    CPoint2d s = p + CVector2d(-111, -222);
    EXPECT_EQ(s.x, 0.0);
    EXPECT_EQ(s.y, 0.0);
    CPoint2d end(1000.5, 0);
    // The size holds whole numbers, but the sum is made in doubles, so the .5 survives.
    end.Offset(CSize(-250, 100));
    EXPECT_EQ(end.x, 750.5);
    EXPECT_EQ(end.y, 100.0);
    CPoint3d z(1, 2, 3);
    CPoint3d copy(z);
    EXPECT_EQ(copy.z, 3.0);
}
