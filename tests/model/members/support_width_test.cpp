#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"

#include <gtest/gtest.h>

namespace {

const double kPi = 3.14159265358979323846;

DWORD Pack(WORD low, WORD high)
{
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}

} // namespace

// A wall from (0, 0) to (3000, 0), 200 thick, supports over its length within one degree of either of
// its two directions, whatever turn the angle carries; across it, over its thickness.
TEST(SupportWidth, WallTable)
{
    RbWall wall;
    wall.SetWallData(1, 2, 200);
    wall.m_ptEnd.Set(3000.0, 0.0);
    struct Case { double angle; double width; };
    const Case cases[] = {
        {0.01, 3000.0},
        {-0.01, 3000.0},
        {kPi / 180.0 * 1.001, 200.0},
        {kPi / 2, 200.0},
        {-kPi, 3000.0},
        {kPi, 3000.0},          // a beam running the other way meets the same wall
        {kPi * (1.0 - 1.001 / 180.0), 200.0},
        {2 * kPi, 3000.0},
        {3 * kPi / 2, 200.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(wall.GetSprtWidth(c.angle), c.width) << c.angle;

    // A wall along 3pi/2 is seen along its length from pi/2 and from 5pi/2 alike.
    RbWall down;
    down.SetWallData(1, 2, 250);
    down.m_ptEnd.Set(0.0, -1000.0);
    EXPECT_DOUBLE_EQ(down.GetSprtWidth(kPi / 2), 1000.0);
    EXPECT_DOUBLE_EQ(down.GetSprtWidth(5 * kPi / 2), 1000.0);
    EXPECT_DOUBLE_EQ(down.GetSprtWidth(0.0), 250.0);
}

// Low half 400, high half 600: the high half when the section stands across the member, strictly
// between the diagonal bounds; a circular section (high half 0) always its diameter.
TEST(SupportWidth, ColumnTable)
{
    struct Case { double angle; double direction; DWORD size; double width; };
    const Case cases[] = {
        {0.0, 0.0, Pack(400, 600), 400.0},
        {0.0, 3 * kPi / 2, Pack(400, 600), 600.0},
        {3 * kPi / 2, 0.0, Pack(400, 600), 600.0},
        {0.0, -kPi / 2, Pack(400, 600), 600.0},
        {kPi / 4, 0.0, Pack(400, 600), 400.0},                 // on the bound: not across
        {kPi / 4 + 1e-9, 0.0, Pack(400, 600), 600.0},
        {2.356194490192345, 0.0, Pack(400, 600), 400.0},
        {kPi, 0.0, Pack(400, 600), 400.0},
        {3.9269908169872414 + 1e-9, 0.0, Pack(400, 600), 600.0},
        {5.497787143782138, 0.0, Pack(400, 600), 400.0},
        {0.0, 5 * kPi / 2, Pack(400, 600), 600.0},             // whole turns are removed
        {kPi / 2, 0.0, Pack(500, 0), 500.0},
    };
    for (const Case& c : cases) {
        RbColumn column;
        column.SetSize(c.size);
        column.SetAngle(c.angle);
        EXPECT_DOUBLE_EQ(column.GetSprtWidth(c.direction), c.width) << c.angle << " " << c.direction;
    }
}
