#include "model/structure/RbAxisNodeMap.h"
#include "platform/CArchive.h"
#include "platform/CPoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
}

TEST(AxisNodeMapEntries, IdsAndPointLookups)
{
    RbAxisNodeMap map;
    map.SetAt(41, CPoint2d(0, 0));
    EXPECT_EQ(map.Add(CPoint2d(0.00009, -0.00009)), 41);
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_EQ(map.Add(CPoint2d(0.0001, 0)), 42);  // equality is strict at 0.0001
    EXPECT_EQ(map.GetIdOfPoint(CPoint2d(500, 0)), 0);

    CPoint2d out(-3, -3);
    EXPECT_EQ(map.GetPointOfId(99, &out), 0);
    EXPECT_EQ(out.x, -3.0);
    EXPECT_EQ(map.GetPointOfId(42, &out), 1);
    EXPECT_EQ(out.x, 0.0001);

    RbAxisNodeMap ids;
    ids.SetAt(7, CPoint2d(1, 1));
    ids.SetAt(3, CPoint2d(2, 2));
    EXPECT_EQ(ids.GetAvailId(), 8);
    EXPECT_EQ(ids.GetAvailId(), 9);  // taken even though nothing was stored
    ids.RemoveAll();
    EXPECT_EQ(ids.GetCount(), 0);
    EXPECT_EQ(ids.GetAvailId(), 1);

    map.SetAt(5, CPoint2d(0, 1000));
    EXPECT_NEAR(map.Direction(41, 5), kPi / 2, 1e-12);
    EXPECT_EQ(map.Direction(41, 41), -1.0);
    EXPECT_EQ(map.Direction(41, 77), -1.0);
}

// Id look-ups come from an index beside the buckets: every way of changing the map must show in
// them, and in the same answers as iterating the map gives.
TEST(AxisNodeMapEntries, IdLookupsFollowEveryChange)
{
    auto pointOf = [](const RbAxisNodeMap& map, int id) {
        CPoint2d p(-1, -1);
        return map.GetPointOfId(id, &p) ? p : CPoint2d(-1, -1);
    };
    RbAxisNodeMap map;
    for (int id = 1; id <= 400; ++id) map.SetAt(id, CPoint2d(id, 0));
    map.SetAt(17, CPoint2d(5, 5));                 // replaced where it stands
    map[18] = CPoint2d(6, 6);                      // written through the map's own operator
    map[900] = CPoint2d(7, 7);                     // and inserted through it
    EXPECT_TRUE(map.RemoveKey(19));
    EXPECT_FALSE(map.RemoveKey(19));
    EXPECT_EQ(pointOf(map, 17), CPoint2d(5, 5));
    EXPECT_EQ(pointOf(map, 18), CPoint2d(6, 6));
    EXPECT_EQ(pointOf(map, 900), CPoint2d(7, 7));
    EXPECT_EQ(pointOf(map, 19), CPoint2d(-1, -1));
    CPoint2d looked;
    EXPECT_FALSE(map.Lookup(19, looked));
    EXPECT_TRUE(map.Lookup(400, looked));
    EXPECT_EQ(looked, CPoint2d(400, 0));
    EXPECT_EQ(map.GetIdOfPoint(CPoint2d(6, 6)), 18);

    // Every entry the iteration meets answers its id look-up with the same point.
    int visited = 0;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr; ++visited) {
        int id;
        CPoint2d p;
        map.GetNextAssoc(pos, id, p);
        EXPECT_EQ(pointOf(map, id), p) << id;
    }
    EXPECT_EQ(visited, map.GetCount());

    // A load adds the archived entries to those held, replacing a repeated id.
    CArchive out(CArchive::store);
    RbAxisNodeMap archived;
    archived.SetAt(2, CPoint2d(-2, -2));
    archived.SetAt(5000, CPoint2d(50, 50));
    archived.Save(out);
    CArchive in(out.GetStoredBytes().data(), out.GetStoredBytes().size());
    map.Load(in, 1);
    EXPECT_EQ(pointOf(map, 2), CPoint2d(-2, -2));
    EXPECT_EQ(pointOf(map, 5000), CPoint2d(50, 50));
    EXPECT_EQ(pointOf(map, 3), CPoint2d(3, 0));

    map.RemoveAll();
    EXPECT_EQ(pointOf(map, 3), CPoint2d(-1, -1));
    map.SetAt(3, CPoint2d(9, 9));
    EXPECT_EQ(pointOf(map, 3), CPoint2d(9, 9));
}

TEST(PlanPrimitives, DirectionNearTheAxes)
{
    struct Case { double x, y, direction; };
    const Case cases[] = {
        {1000, 0, 0.0},
        {0, 1000, kPi / 2},
        {0, -1000, 3 * kPi / 2},
        {-1000, 0, kPi},
        {1000, -0.5, 0.0005},               // just below the x axis: mirrored above it
        {-1000, -0.5, kPi - 0.0005},
        {1000, -2, 2 * kPi - 0.002},
        {0.00009, 0, -1.0},                 // coincident by the point tolerance
        {126.69999999999999, 1e-9, 0.0},    // the scaled length rounds below dx
        {251.29999999999998, -1e-9, 0.0},
    };
    for (const Case& c : cases) {
        double d = RbAxisNodeMap::Direction(CPoint2d(0, 0), CPoint2d(c.x, c.y));
        EXPECT_FALSE(std::isnan(d)) << c.x << "," << c.y;
        EXPECT_NEAR(d, c.direction, 1e-6) << c.x << "," << c.y;
    }
    EXPECT_NEAR(RbAxisNodeMap::Length(CPoint2d(0, 0), CPoint2d(300, 400)), 500.0, 1e-9);
}

TEST(PlanPrimitives, FlagTellsTheSide)
{
    const CPoint2d a(0, 0), b(1000, 0);
    EXPECT_EQ(RbAxisNodeMap::Flag(CPoint2d(0, 1000), a, b), 1);
    EXPECT_EQ(RbAxisNodeMap::Flag(CPoint2d(0, -1000), a, b), -1);
    EXPECT_EQ(RbAxisNodeMap::Flag(CPoint2d(500, 0.000005), a, b), 0);
    EXPECT_EQ(RbAxisNodeMap::Flag(CPoint2d(500, 0.001), a, b), 1);
    EXPECT_EQ(RbAxisNodeMap::Flag(CPoint2d(500, -0.001), a, b), -1);
}

TEST(PlanPrimitives, PtOnLineOnPlanPoints)
{
    const CPoint2d a(0, 0), b(100, 0);
    struct Case { CPoint2d p; double tol; int result; };
    const Case cases[] = {
        {{0, 0}, 0.0, 3},          // the fine test has no end test
        {{100, 0}, 0.000005, 3},
        {{50, 0}, 0.0, 3},
        {{50, 0.001}, 0.0, 0},
        {{150, 0}, 0.0, 0},
        {{9, 0}, 10.0, 1},
        {{6, 8}, 10.0, 1},          // exactly on the circle about a
        {{10.5, 0}, 10.0, 3},
        {{95, 3}, 10.0, 2},
        {{50, 5}, 10.0, 3},
        {{50, 11}, 10.0, 0},
        {{115, 0}, 10.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RbAxisNodeMap::PtOnLine(c.p, a, b, c.tol), c.result) << c.p.x << "," << c.p.y << " tol " << c.tol;
    EXPECT_EQ(RbAxisNodeMap::PtOnLine(CPoint2d(1, 0), CPoint2d(0, 0), CPoint2d(2, 0), 10.0), 1);  // a before b
}

TEST(PlanPrimitives, PtOnLineOnIntegerPoints)
{
    struct Case { CPoint p, a, b; int tol; int result; };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {100, 0}, 0, 1},
        {{100, 0}, {0, 0}, {100, 0}, 0, 2},
        {{5, 5}, {0, 0}, {10, 10}, 0, 3},
        {{5, 6}, {0, 0}, {10, 10}, 0, 0},
        {{15, 15}, {0, 0}, {10, 10}, 0, 0},
        {{-5, -5}, {0, 0}, {10, 10}, 0, 0},
        {{0, 50}, {0, 0}, {0, 100}, 0, 3},
        {{50, 0}, {100, 0}, {0, 0}, 0, 3},
        // 100 m in millimetres: the products pass 2^31
        {{50000, 0}, {0, 0}, {100000, 0}, 0, 3},
        {{70000, 70000}, {0, 0}, {100000, 100000}, 0, 3},
        {{5, 0}, {0, 0}, {100, 0}, 5, 3},     // the right edge of a's square is out: tested on the segment
        {{-5, 0}, {0, 0}, {100, 0}, 5, 1},    // the left edge is in
        {{0, -5}, {0, 0}, {100, 0}, 5, 1},    // the top edge is in
        {{0, 5}, {0, 0}, {100, 0}, 5, 0},     // the bottom edge is out, of the square and of the band
        {{50, 4}, {0, 0}, {100, 0}, 5, 3},
        {{50, 6}, {0, 0}, {100, 0}, 5, 0},
        {{104, 0}, {0, 0}, {100, 0}, 5, 2},
        {{110, 0}, {0, 0}, {100, 0}, 5, 0},
        {{50, 52}, {0, 0}, {100, 100}, 5, 3},
        {{50, 48}, {0, 0}, {100, 100}, 5, 3},
        {{40, 50}, {0, 0}, {100, 100}, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RbAxisNodeMap::PtOnLine(c.p, c.a, c.b, c.tol), c.result)
            << "p " << c.p.x << "," << c.p.y << " b " << c.b.x << "," << c.b.y << " tol " << c.tol;
}
