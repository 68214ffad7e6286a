// Grid lines placed by their coordinate systems: ranges across each direction, origin and rotation
// (fractional rotations included), cylindrical systems, degenerate systems, and the general grids.
#include "tests/import/ModelStepFixture.h"

#include <cmath>

namespace {

// A grid as GetPosition reports it: p1 and p2 are the ends, and for an arc of a cylindrical system
// p3 is the centre.
struct Line
{
    GRID_TYPE type;
    CPoint2d p1, p2, p3;
};

class GridPlacement : public ModelStepFixture
{
protected:
    // The origin is in the units of the export, which the length code given to Open scales to
    // millimetres; the rotation is in degrees and is not scaled.
    void System(const char* name, double x, double y, double rotation)
    {
        m_fx.Table("Coordinate Systems").Row({{"SysName", name}, {"SysType", "Cartesian"}, {"X", x}, {"Y", y},
                                               {"Rotation", rotation}});
    }
    void Grid(const char* system, const char* dir, const char* id, double coord, const char* type = "PRIMARY")
    {
        m_fx.Table("Grid Lines").Row({{"SysName", system}, {"GridDir", dir}, {"GridID", id}, {"GridCoord", coord},
                                       {"GridType", type}});
    }
    // The placed grid of that label.
    Line Placed(const char* id)
    {
        // The first grid with the label wins, whatever its system, so tests with several systems
        // give each grid its own label.
        for (int i = 0; i < m_structure.m_arGridLines.GetSize(); ++i) {
            const RbGrid& g = m_structure.m_arGridLines[i];
            if (g.GetName() != id) continue;
            Line line;
            line.type = static_cast<GRID_TYPE>(g.GetPosition(&line.p1, &line.p2, &line.p3));
            return line;
        }
        // The failure does not end the test; the caller goes on with a zeroed line. Use Has to
        // check that a grid is absent.
        ADD_FAILURE() << "no grid " << id;
        return Line{};
    }
    // X grids A and B at 0 and 8000, Y grids 1 and 2 at 0 and 6000.
    void EightBySix(const char* system)
    {
        Grid(system, "X", "A", 0);
        Grid(system, "X", "B", 8000);
        Grid(system, "Y", "1", 0);
        Grid(system, "Y", "2", 6000);
    }
    bool Has(const char* id) const
    {
        for (int i = 0; i < m_structure.m_arGridLines.GetSize(); ++i)
            if (m_structure.m_arGridLines[i].GetName() == id) return true;
        return false;
    }
};

void ExpectNear(const CPoint2d& p, double x, double y)
{
    // The tolerance absorbs the rounding of sine and cosine in turned and cylindrical systems.
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

TEST_F(GridPlacement, CartesianGridsSpanTheOtherDirection)
{
    System("GLOBAL", 0, 0, 0);
    Grid("GLOBAL", "X", "A", 0);
    Grid("GLOBAL", "X", "B", 8000);
    Grid("GLOBAL", "Y", "1", 0);
    Grid("GLOBAL", "Y", "2", 6000, "Secondary");
    ReadGridLines(Open());
    ASSERT_EQ(m_structure.m_arGridLines.GetSize(), 4);
    // An X grid stands at its own x and runs from the lowest to the highest Y grid, so B goes from
    // (8000, 0) to (8000, 6000); a Y grid does the same across the X grids.
    Line b = Placed("B"), two = Placed("2");
    EXPECT_EQ(b.type, GRID_TYPE_X);
    ExpectNear(b.p1, 8000, 0);
    ExpectNear(b.p2, 8000, 6000);
    EXPECT_EQ(two.type, GRID_TYPE_Y);
    ExpectNear(two.p1, 0, 6000);
    ExpectNear(two.p2, 8000, 6000);
    EXPECT_EQ(m_structure.m_arGridLines[0].IsPrimary(), 1);
    // Index 3 is grid 2, the last row added and the only secondary one, so this also relies on the
    // array keeping the row order.
    EXPECT_EQ(m_structure.m_arGridLines[3].IsPrimary(), 0);
    EXPECT_TRUE(m_sink.Shown("正在读取表[Coordinate Systems]...\n"));
    EXPECT_TRUE(m_sink.Shown("正在读取表[Grid Lines]...\n"));
}

TEST_F(GridPlacement, OriginMovesAndRotationTurnsAboutTheOrigin)
{
    System("S1", 1000, 500, 90);
    EightBySix("S1");
    ReadGridLines(Open());
    // B: (9000, 500)-(9000, 6500) before the turn of 90 degrees about (1000, 500).
    Line b = Placed("B");
    // Relative to the origin, the ends (8000, 0) and (8000, 6000) turn into (0, 8000) and (-6000,
    // 8000); adding (1000, 500) back gives the points expected here.
    ExpectNear(b.p1, 1000, 8500);
    ExpectNear(b.p2, -5000, 8500);
}

TEST_F(GridPlacement, AFractionalRotationIsKept)
{
    System("S1", 0, 0, 22.5);
    EightBySix("S1");
    ReadGridLines(Open());
    Line one = Placed("1");
    // Cutting the angle to 22 degrees would move the far end of this 8000 line by about 70, far
    // beyond the tolerance.
    double t = 22.5 * kRadiansPerDegree;
    ExpectNear(one.p2, 8000 * std::cos(t), 8000 * std::sin(t));
}

TEST_F(GridPlacement, GridsWithNothingAcrossThemAreRemoved)
{
    // One Y grid gives the X grids no length; a system without Y grids gives them none either
    // (instead of lines from y = 1410065408 to y = -1410065408).
    System("ONE", 0, 0, 0);
    Grid("ONE", "X", "A", 0);
    Grid("ONE", "X", "B", 8000);
    Grid("ONE", "Y", "1", 3000);
    System("NONE", 0, 0, 0);
    Grid("NONE", "X", "C", 0);
    Grid("NONE", "X", "D", 5000);
    ReadGridLines(Open());
    EXPECT_FALSE(Has("A"));
    EXPECT_FALSE(Has("B"));
    EXPECT_FALSE(Has("C"));
    EXPECT_FALSE(Has("D"));
    // Grid 1 stays because A and B still give it a range from 0 to 8000, although both are removed
    // themselves.
    Line one = Placed("1");
    ExpectNear(one.p1, 0, 3000);
    ExpectNear(one.p2, 8000, 3000);
    // Checks each grid left, whatever its label, for an end far outside the coordinates given
    // above.
    for (int i = 0; i < m_structure.m_arGridLines.GetSize(); ++i) {
        CPoint2d p1, p2, p3;
        m_structure.m_arGridLines[i].GetPosition(&p1, &p2, &p3);
        EXPECT_LT(std::fabs(p1.y), 1e6);
    }
}

TEST_F(GridPlacement, CylindricalSystemInMetresGivesRadialLinesAndArcs)
{
    System("CYL", 10, 20, 0);
    Grid("CYL", "R", "R1", 5);
    Grid("CYL", "R", "R2", 10);
    Grid("CYL", "T", "T0", 0);
    Grid("CYL", "T", "T45", 45);
    Grid("CYL", "T", "T90", 90);
    // Lengths are scaled by 1000, so the centre lies at (10000, 20000), while the T coordinates
    // remain angles in degrees.
    ReadGridLines(Open(1000));
    Line t45 = Placed("T45");
    EXPECT_EQ(t45.type, GRID_TYPE_T);
    // At 45 degrees sine and cosine are equal, so c serves both axes; the radial line runs from
    // the smallest radius, 5 m, to the largest, 10 m.
    double c = std::cos(45 * kRadiansPerDegree);
    ExpectNear(t45.p1, 10000 + 5000 * c, 20000 + 5000 * c);
    ExpectNear(t45.p2, 10000 + 10000 * c, 20000 + 10000 * c);
    Line r2 = Placed("R2");
    EXPECT_EQ(r2.type, GRID_TYPE_R);
    // The arc of radius 10000 starts at the smallest angle, 0, and ends at the largest, 90, with
    // the system's origin as its third point.
    ExpectNear(r2.p1, 20000, 20000);
    ExpectNear(r2.p2, 10000, 30000);
    ExpectNear(r2.p3, 10000, 20000);
}

TEST_F(GridPlacement, NullCoordinatesUnknownSystemsAndDirections)
{
    System("GLOBAL", 0, 0, 0);
    // Written directly because Grid takes a double and cannot pass a null; the null coordinate is
    // read as 0.
    m_fx.Table("Grid Lines").Row({{"SysName", "GLOBAL"}, {"GridDir", "X"}, {"GridID", "A"}, {"GridCoord", nullptr}});
    Grid("GLOBAL", "X", "B", 4000);
    Grid("GLOBAL", "Y", "1", 0);
    Grid("GLOBAL", "Y", "2", 3000);
    Grid("OTHER", "Y", "9", 700);
    Grid("GLOBAL", "Q", "Q1", 100);
    ReadGridLines(Open());
    ExpectNear(Placed("A").p1, 0, 0);
    Line nine = Placed("9");
    // No row describes OTHER, so grid 9 is neither spanned nor removed: it keeps its own y and
    // this out-of-range x.
    EXPECT_EQ(nine.p1.x, 10000000000.0);
    EXPECT_EQ(nine.p1.y, 700.0);
    EXPECT_FALSE(Has("Q1"));
}

TEST_F(GridPlacement, WithoutCoordinateSystemsTheGridLinesAreNotRead)
{
    Grid("GLOBAL", "X", "A", 0);
    // The missing systems end the step early, so not even the progress text of the grid table is
    // sent.
    ReadGridLines(Open());
    EXPECT_EQ(m_structure.m_arGridLines.GetSize(), 0);
    EXPECT_TRUE(m_sink.Shown("警告：该表不存在或为空"));
    EXPECT_FALSE(m_sink.Shown("正在读取表[Grid Lines]...\n"));
}

TEST_F(GridPlacement, GeneralGridsKeepTheirRowOrderAndPrimaryIsExact)
{
    m_fx.Table("General Grids")
        .Row({{"SysName", "G"}, {"GridID", "g1"}, {"X1", 0.0}, {"Y1", 0.0}, {"X2", 1.5}, {"Y2", 2.0}, {"GridType", "Primary"}})
        .Row({{"SysName", "G"}, {"GridID", "g2"}, {"X1", 1.0}, {"Y1", 1.0}, {"X2", 3.0}, {"Y2", 4.0}, {"GridType", "PRIMARY"}});
    // General grids carry both end points themselves, so they are read without any coordinate
    // system; 1.5 and 2.0 become 1500 and 2000.
    ReadGeneralGrids(Open(1000));
    ASSERT_EQ(m_structure.m_arGeneralGrids.GetSize(), 2);
    const RbGrid& g1 = m_structure.m_arGeneralGrids[0];
    CPoint2d p1, p2, p3;
    g1.GetPosition(&p1, &p2, &p3);
    EXPECT_EQ(g1.GetName(), "g1");
    EXPECT_EQ(g1.GetOwner(), "G");
    ExpectNear(p2, 1500, 2000);
    // The spelling that counts differs by table: "Primary" here, but "PRIMARY" in the grid lines,
    // as the Cartesian test shows.
    EXPECT_EQ(g1.IsPrimary(), 1);
    EXPECT_EQ(m_structure.m_arGeneralGrids[1].GetName(), "g2");
    EXPECT_EQ(m_structure.m_arGeneralGrids[1].IsPrimary(), 0);
}

}  // namespace
