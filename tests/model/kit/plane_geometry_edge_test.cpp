/*
 * Exercises the plane geometry helpers: angles, line and segment crossings, points on lines, feet
 * and distances, moving points, and polygon area, containment and crossings. Many tests walk a
 * table whose rows sit on or beside a limit, such as a tolerance, the end of a segment or a line
 * without length, and print the input of a failing row. Where lines or segments don't cross, the
 * tests also confirm that the output keeps its old value.
 */
#include "model/kit/GeUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;

// Clears the polygon first so that one object can be refilled. The order of the points sets the
// orientation, and the first point isn't repeated at the end because the closing edge is implied.
void Fill(CPolygon2d& polygon, std::initializer_list<CPoint2d> points)
{
    polygon.RemoveAll();
    for (const CPoint2d& p : points) polygon.Add(p);
}
}  // namespace

TEST(PlaneGeometry, NormalizeAngleAndRelativeEquality)
{
    EXPECT_NEAR(NormalizeAngle(-kPi / 2), 3 * kPi / 2, 1e-12);
    // A full turn becomes exactly 0, so the range includes 0 and excludes 2*pi.
    EXPECT_EQ(NormalizeAngle(2 * kPi), 0.0);
    EXPECT_NEAR(NormalizeAngle(5 * kPi), kPi, 1e-12);
    EXPECT_EQ(NormalizeAngle(-1e-17), 0.0);  // rounds to 2*pi on the way: must still land in range
    // 1.5 - 1.0 is exactly 0.5 in binary, so rounding plays no part: a gap equal to the tolerance
    // passes IsDoubleEqual and fails IsDoubleNear.
    EXPECT_TRUE(IsDoubleEqual(1.0, 1.5, 0.5));
    EXPECT_FALSE(IsDoubleNear(1.0, 1.5, 0.5));
    // The gap of 0.001 is larger than both limits as a plain difference, but only a millionth of
    // 1000, so the relative test accepts it. The same gap next to 0 is refused.
    EXPECT_TRUE(IsDoubleEqualRel(1000.0, 1000.001, 0.0001, 0.00001));
    EXPECT_FALSE(IsDoubleEqualRel(0.0, 0.001, 0.0001, 0.00001));
}

TEST(PlaneGeometry, LineAngleSnapsAndFolds)
{
    // With forward 0 the result is turned by pi and folded back into range, which is why two
    // coincident points give 0 one way and pi the other.
    struct Case { double x, y; int forward; double angle; };
    // A dy of -0.5 over 1000 is an angle of about -0.0005, close enough to a full turn to become
    // 0, while -1.5 gives about -0.0015 and keeps its value. The -0.0005 rows are caught earlier,
    // on the coordinate difference itself.
    const Case cases[] = {
        {1000, -0.0005, 1, 0.0},             // dy snapped to 0
        {1000, -0.0005, 0, kPi},
        {0, -5, 1, 3 * kPi / 2},
        {0, -5, 0, kPi / 2},                 // 5*pi/2 folded back
        {0, 0, 1, 0.0},
        {0, 0, 0, kPi},
        {-1, 0, 1, kPi},
        {1, -1, 1, 7 * kPi / 4},
        {-1, -1, 0, kPi / 4},                // 9*pi/4 folded back
        {1000, -0.5, 1, 0.0},                // within 0.001 of 2*pi: taken as 0
        {1000, -1.5, 1, 2 * kPi - std::atan(0.0015)},
        {0.0009, 5, 1, kPi / 2},             // dx snapped to 0
    };
    for (const Case& c : cases) {
        double a = LineAngle(CPoint2d(0, 0), CPoint2d(c.x, c.y), c.forward);
        EXPECT_NEAR(a, c.angle, 1e-9) << c.x << "," << c.y << " forward " << c.forward;
        // EXPECT_NEAR would accept a tiny negative angle where 0 is expected, so the range is
        // checked separately.
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 2 * kPi);
    }
}

TEST(PlaneGeometry, AngleRelationTellsParallelPerpendicularAndNeither)
{
    // Relation 2 is parallel, including opposite directions, 1 is perpendicular and 0 is neither.
    struct Case { double a1, a2, tol; int relation; };
    // In the row with pi + 0.00002 the gap is twice the tolerance of 0.00001, but only about
    // 6.4e-6 of pi. The last row shows that equal angles pass even with a tolerance of 0.
    const Case cases[] = {
        {0.1, 0.1 + kPi, 0.0001, 2},
        {0, kPi / 2, 0.0001, 1},
        {0, 3 * kPi / 2, 0.0001, 1},
        {-kPi / 2, kPi / 2, 0.0001, 2},
        {0, 2 * kPi - 0.00005, 0.0001, 2},   // near the full turn
        {0, kPi / 2 + 0.00001, 0.0001, 1},
        {0, kPi + 0.00002, 0.00001, 2},      // outside the absolute tolerance, inside the relative one
        {0, 0.00015, 0.0001, 0},             // the relative test against 0 never holds
        {0, 0.3, 0.0001, 0},
        {1.0, 1.0, 0.0, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(AngleRelation(c.a1, c.a2, c.tol), c.relation) << c.a1 << " " << c.a2;
}

TEST(PlaneGeometry, LinesAndTheirCrossing)
{
    double x = -1, y = -1;
    // Each line is given as an angle and a point on it. Angles 0 and pi point opposite ways but
    // are still parallel, so there is no crossing and x keeps its -1.
    EXPECT_FALSE(IntersectLines(0, 0, 0, kPi, 0, 10, &x, &y));
    EXPECT_EQ(x, -1.0);
    EXPECT_TRUE(IntersectLines(0, 0, 5, kPi / 2, 7, 0, &x, &y));
    EXPECT_NEAR(x, 7.0, 1e-12);
    EXPECT_NEAR(y, 5.0, 1e-12);
    // The lines are y = x and y = 10 - x, which meet at (5, 5).
    EXPECT_TRUE(IntersectLines(kPi / 4, 0, 0, 3 * kPi / 4, 10, 0, &x, &y));
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 5.0, 1e-9);
}

TEST(PlaneGeometry, IntersectSegmentsBoundedAndUnbounded)
{
    // The bounded flag decides whether a crossing past the end of a segment counts: the upright b
    // at x = 150 meets the line of a, which ends at 100, and is found only when unbounded.
    struct Case { CPoint2d a1, a2, b1, b2; bool bounded; bool found; CPoint2d at; };
    const CPoint2d o(0, 0), e(100, 0);
    const Case cases[] = {
        {o, e, {50, -50}, {50, 50}, true, true, {50, 0}},
        {o, e, {150, -50}, {150, 50}, true, false, {}},
        {o, e, {150, -50}, {150, 50}, false, true, {150, 0}},
        {o, e, {100, -50}, {100, 50}, true, true, {100, 0}},        // through an end of a
        {o, e, {50, 0}, {50, 50}, true, true, {50, 0}},             // an end of b on a
        {o, e, {100.01, -50}, {100.01, 50}, true, false, {}},       // just past the end
        {o, e, {0, 10}, {100, 10}, false, false, {}},               // parallel
        {o, o, {50, -50}, {50, 50}, true, false, {}},               // a has no length
        {o, e, {50, 50}, {50, 50}, false, false, {}},               // b has no length
        {{0, 0}, {100, 100}, {0, 100}, {100, 0}, true, true, {50, 50}},
    };
    for (const Case& c : cases) {
        // -7 is in none of the expected crossings, so an output written without a crossing is
        // noticed.
        CPoint2d out(-7, -7);
        bool found = IntersectSegments(&c.a1, &c.a2, &c.b1, &c.b2, c.bounded, &out);
        EXPECT_EQ(found, c.found) << c.b1.x << "," << c.b1.y;
        if (found) {
            EXPECT_NEAR(out.x, c.at.x, 1e-9);
            EXPECT_NEAR(out.y, c.at.y, 1e-9);
        } else {
            EXPECT_EQ(out.x, -7.0);
        }
    }
}

TEST(PlaneGeometry, PointOnLineWithinTolerance)
{
    const CPoint2d a(0, 0), b(100, 0);
    struct Case { CPoint2d p; double tol; bool bounded, on; };
    // (100.5, 0.5) lies past the end of the bounded segment but is accepted, because each
    // coordinate is within 1.0 of b.
    const Case cases[] = {
        {{50, 0.5}, 1.0, true, true},
        {{150, 0}, 1.0, true, false},
        {{150, 0}, 1.0, false, true},
        {{50, 1.5}, 1.0, false, false},
        {{100.5, 0.5}, 1.0, true, true},     // coordinate-wise at b
        {{0, 0}, 0.0, true, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPointOnLine(&c.p, &a, &b, c.tol, c.bounded), c.on) << c.p.x;
    CPoint2d end(100, 0);
    EXPECT_TRUE(IsPointOnLineFine(&end, &a, &b, true));
}

// A vertical segment once had slope 0, so points level with its start counted as on it; the same
// went for points straight above the start of a level segment.
TEST(PlaneGeometry, CheckPtOnSegmentInBothOrientations)
{
    // Result 1 means on the segment, 0 on its line but past an end, and -1 off the line. A segment
    // only 0.0005 long counts as none, so even a point level with it gives -1.
    struct Case { CPoint2d p1, p2, p3; int result; };
    const Case cases[] = {
        {{0, 0}, {0, 100}, {0, 50}, 1},
        {{0, 0}, {0, 100}, {0.0005, 50}, 1},
        {{0, 0}, {0, 100}, {0, 150}, 0},
        {{0, 0}, {0, 100}, {50, 0.0005}, -1},     // level with the start of a vertical segment
        {{0, 100}, {0, 0}, {50, 100}, -1},
        {{0, 0}, {100, 0}, {50, 0}, 1},
        {{0, 0}, {100, 0}, {150, 0}, 0},
        {{0, 0}, {100, 0}, {0.0005, 50}, -1},     // above the start of a level segment
        {{100, 0}, {0, 0}, {100, 50}, -1},
        {{0, 0}, {100, 100}, {50, 50}, 1},
        {{0, 0}, {100, 100}, {50, 51}, -1},
        {{0, 0}, {100, 100}, {100.0005, 100}, 1}, // at an end
        {{0, 0}, {0.0005, 0}, {50, 0}, -1},       // no segment
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPtOnSegment(c.p1, c.p2, c.p3), c.result)
            << "(" << c.p1.x << "," << c.p1.y << ")-(" << c.p2.x << "," << c.p2.y << ") p " << c.p3.x << "," << c.p3.y;
}

TEST(PlaneGeometry, FeetAndDistances)
{
    const CPoint2d a(0, 0), b(100, 100), p(100, 0);
    CPoint2d f = PerpendicularFoot(&p, &a, &b);
    EXPECT_NEAR(f.x, 50.0, 1e-9);
    EXPECT_NEAR(f.y, 50.0, 1e-9);
    // The same foot through the other helper, which takes the line first and the point last, and
    // is held to a looser 1e-6.
    CPoint2d g = ProjectPointOnLine(a, b, p);
    EXPECT_NEAR(g.x, 50.0, 1e-6);
    EXPECT_NEAR(g.y, 50.0, 1e-6);
    // The foot at x = 300 is past the end at 100, so the projection is onto the endless line and
    // isn't clamped to the segment.
    CPoint2d beyond = ProjectPointOnLine(CPoint2d(0, 0), CPoint2d(100, 0), CPoint2d(300, 40));
    EXPECT_NEAR(beyond.x, 300.0, 1e-6);
    EXPECT_NEAR(beyond.y, 0.0, 1e-6);
    // Ends 0.0005 apart are too close to give a direction, so the first point is returned.
    CPoint2d degenerate = ProjectPointOnLine(CPoint2d(5, 5), CPoint2d(5.0005, 5), CPoint2d(9, 9));
    EXPECT_EQ(degenerate.x, 5.0);

    CPoint2d q(50, 30);
    const CPoint2d l1(0, 0), l2(100, 0);
    EXPECT_NEAR(PointLineDistance(&q, &l1, &l2, 0.1), 30.0, 1e-9);
    EXPECT_EQ(PointLineDistance(&l2, &l1, &l2, 0.1), 0.0);
    EXPECT_NEAR(PointLineDistance(&q, &l1, &l1, 0.1), std::hypot(50.0, 30.0), 1e-9);  // no line: to its point
    // Lengths are measured from the first line point towards the second: from x = 100 back to 50
    // is 50. A point behind the start, as below, gives a negative length unless the Abs variant is
    // used.
    EXPECT_NEAR(LengthAlongLine(&q, &l2, &l1), 50.0, 1e-9);
    CPoint2d back(-20, 5);
    EXPECT_NEAR(LengthAlongLine(&back, &l1, &l2), -20.0, 1e-9);
    EXPECT_NEAR(AbsLengthAlongLine(&back, &l1, &l2), 20.0, 1e-9);
    EXPECT_NEAR(LengthAlongDir(&q, &l1, 0.0), 50.0, 1e-9);
}

// The sides' formula can meet a denominator of 0.001 or less; the foot must still be defined.
TEST(PlaneGeometry, ProjectPointOnLineHasAFootForEveryDenominator)
{
    struct Case { CPoint2d p2, p, foot; };
    // In the first row the point is 0.0005 from either end, which makes the sum 0.001. In the last
    // it is 1000 away and equally far from both ends, so the difference of the two distances is
    // lost in rounding.
    const Case cases[] = {
        {{0.001, 0}, {0.0005, 0}, {0.0005, 0}},   // d1 + d2 is exactly 0.001
        {{0.001, 0}, {0.0005, 3}, {0.0005, 0}},
        {{0.001, 0}, {0.003, 0}, {0.003, 0}},     // beyond the end: d2 - d1 is about 0.001
        {{0.0015, 0}, {0.00075, 1000}, {0.00075, 0}},
    };
    for (const Case& c : cases) {
        CPoint2d foot = ProjectPointOnLine(CPoint2d(0, 0), c.p2, c.p);
        // x gets a wider tolerance than y, as it is the coordinate that varies along these tiny
        // level lines.
        EXPECT_NEAR(foot.x, c.foot.x, 0.0001) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(foot.y, c.foot.y, 1e-9) << c.p.x << "," << c.p.y;
    }
}

TEST(PlaneGeometry, PointsMoveTogether)
{
    CPoint2d a(0, 0), b(10, 10);
    // The third argument matches the number of point pointers after it, here 2 and 1 in the
    // MovePoints call. It has to be kept in step when points are added.
    TranslatePoints(1, 2, 2, &a, &b);
    EXPECT_EQ(a.x, 1.0);
    EXPECT_EQ(b.y, 12.0);
    MovePoints(kPi / 2, 10, 1, &a);
    EXPECT_NEAR(a.x, 1.0, 1e-12);
    EXPECT_NEAR(a.y, 12.0, 1e-12);
    CPoint2d origin(100, 0), out;
    PolarPoint(&origin, kPi, 50, &out);
    EXPECT_NEAR(out.x, 50.0, 1e-12);
    // Local (10, 0), turned by a quarter about the origin point (100, 0), lands on (100, 10).
    CPoint2d g = LocalToGlobal(&origin, 10, 0, kPi / 2);
    EXPECT_NEAR(g.x, 100.0, 1e-9);
    EXPECT_NEAR(g.y, 10.0, 1e-9);
    // The x values differ by 0.0000005, less than the tolerance, so y decides and p2 comes before
    // p1. A point also counts as before itself, so this isn't the strict ordering that std::sort
    // requires.
    CPoint2d p1(1, 5), p2(1.0000005, 3);
    EXPECT_FALSE(IsPointBefore(&p1, &p2, 0.000001));
    EXPECT_TRUE(IsPointBefore(&p2, &p1, 0.000001));
    EXPECT_TRUE(IsPointBefore(&p1, &p1, 0.000001));
}

TEST(PlaneGeometry, PolygonAreaSignAndShortOutlines)
{
    CPolygon2d polygon;
    // Counterclockwise order gives a positive area; the same square listed clockwise below gives a
    // negative one. Fewer than three points give 0.
    Fill(polygon, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    EXPECT_EQ(PolygonArea(polygon), 1000000.0);
    Fill(polygon, {{0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}});
    EXPECT_EQ(PolygonArea(polygon), -1000000.0);
    Fill(polygon, {{5, 5}, {10, 10}});
    EXPECT_EQ(PolygonArea(polygon), 0.0);
    Fill(polygon, {{5, 5}});
    EXPECT_EQ(PolygonArea(polygon), 0.0);
    Fill(polygon, {});
    EXPECT_EQ(PolygonArea(polygon), 0.0);
}

TEST(PlaneGeometry, PointInPolygonByWinding)
{
    CPolygon2d square, ell, triangle, clockwise;
    Fill(square, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Fill(clockwise, {{0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}});
    Fill(ell, {{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}});
    Fill(triangle, {{100, 10}, {-100, 10}, {0, -100}});  // edge 1 jumps from quadrant 0 to 2 around the origin
    // edgeInside settles points on the outline: (1000, 500) on the square counts as inside with
    // true and outside with false.
    struct Case { const CPolygon2d* polygon; CPoint2d p; bool edgeInside; int inside; };
    // The clockwise square also gives 1, so the direction of the winding doesn't reach the result.
    const Case cases[] = {
        {&square, {500, 500}, false, 1},
        {&square, {1000, 500}, true, 1},
        {&square, {1000, 500}, false, 0},
        {&square, {0, 0}, true, 1},
        {&square, {1500, 500}, true, 0},
        {&square, {1500, 0}, true, 0},      // on the extension of an edge
        {&clockwise, {500, 500}, false, 1},
        {&ell, {700, 700}, true, 0},        // in the notch
        {&ell, {200, 700}, true, 1},
        {&ell, {700, 200}, true, 1},
        {&ell, {200, 400}, false, 1},       // level with the inner corner
        {&ell, {1200, 400}, false, 0},
        {&triangle, {0, 0}, false, 1},
        {&triangle, {0, 20}, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInPolygon(&c.p, *c.polygon, c.edgeInside, 0.001), c.inside) << c.p.x << "," << c.p.y;
}

TEST(PlaneGeometry, QuadrantsAndPolygonCrossings)
{
    struct Case { double x, y; };
    const Case cases[] = {{5, 0}, {0, 5}, {-5, 0}, {0, -5}, {0, 0}, {5, 5}, {-5, 5}, {-5, -5}, {5, -5}};
    // Each half-axis belongs to the quadrant that starts there going counterclockwise: +x to 0, +y
    // to 1, -x to 2, -y to 3. A point at the centre has no quadrant and gives -1.
    const int expected[] = {0, 1, 2, 3, -1, 0, 1, 2, 3};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(PointQuadrant(CPoint2d(0, 0), CPoint2d(cases[i].x, cases[i].y)), expected[i]);

    CPolygon2d square, inner, across, out;
    Fill(square, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Fill(inner, {{100, 100}, {200, 100}, {200, 200}});
    Fill(across, {{500, 500}, {1500, 500}, {1500, 600}});
    // A polygon wholly inside another doesn't cross it; only outlines that meet do, as where the
    // second one leaves through the right side.
    EXPECT_EQ(PolygonsCross(square, inner), 0);
    EXPECT_EQ(PolygonsCross(square, across), 1);
    CPoint2d p1(-100, 500), p2(1100, 500);
    // The segment runs left to right, yet its right-hand crossing is stored first. A caller that
    // needs the crossings in order along the segment has to sort them.
    IntersectSegmentPolygon(&p1, &p2, square, out);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_NEAR(out[0].x, 1000.0, 1e-9);  // the edge (1000,0)-(1000,1000) comes before the closing edge
    EXPECT_NEAR(out[1].x, 0.0, 1e-9);
}
