// Numbers the model cannot hold: a coordinate or length that is not finite, or whose millimetres
// (database units times the length code) leave the model's 32-bit fields, makes the import skip
// its row with a warning that names the table and the row; the other rows are imported as ever.
#include "import/CModelImportContext.h"
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double kInf = std::numeric_limits<double>::infinity();

class OutOfRangeLengths : public ImportTest
{
protected:
    int Import()
    {
        std::string folder = fx.Write();
        data.setNotification(&sink);
        return data.ReadData(folder.c_str(), "MODEL", 1);
    }
    // The warnings that name this table, in order.
    std::vector<std::string> WarningsOf(const std::string& table) const
    {
        std::vector<std::string> found;
        for (const std::string& text : sink.Texts())
            if (text.rfind("警告：表" + table, 0) == 0) found.push_back(text);
        return found;
    }
    // The tables every import needs, with one story of 3 m over the base, in the units given.
    void Export(const char* units)
    {
        ExportWithoutStories(units);
        const double metre = std::string(units) == "KN-M" ? 1.0 : 1000.0;
        AddStory("1F", 3.0 * metre, 3.0 * metre);
        AddStory("BASE", 0.0, 0.0);
    }
    bool HasNode(int id) const
    {
        CPoint2d ignored;
        return data.m_mapAxisNode.GetPointOfId(id, &ignored) != 0;
    }

    RbDataObj data;
    RecordingNotification sink;
};

struct PointCase
{
    const char* name;
    const char* units;
    const char* column;    // the one out of range, when fits is false
    double x, y, dzBelow;  // in the database's units
    bool fits;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class OutOfRangePoint : public OutOfRangeLengths, public ::testing::WithParamInterface<PointCase>
{
};

TEST_P(OutOfRangePoint, IsSkippedAndNamedWhileTheOtherPointsAreImported)
{
    const PointCase& c = GetParam();
    Export(c.units);
    fx.Table("Point Coordinates").Row({{"Point", "2"}, {"X", c.x}, {"Y", c.y}, {"DZBelow", c.dzBelow}});
    fx.Table("Point Coordinates").Row({{"Point", "3"}, {"X", 1.0}, {"Y", 2.0}});
    ASSERT_EQ(Import(), 1);

    EXPECT_EQ(HasNode(2), c.fits);
    EXPECT_EQ(data.m_arPointCoordinates.GetSize(), c.fits ? 3 : 2);
    const double code = std::string(c.units) == "KN-M" ? 1000.0 : 1.0;
    CPoint2d p;
    ASSERT_TRUE(data.m_mapAxisNode.GetPointOfId(3, &p));
    EXPECT_EQ(p.x, 1.0 * code);
    EXPECT_EQ(p.y, 2.0 * code);
    const std::vector<std::string> warnings = WarningsOf("[Point Coordinates]");
    if (c.fits) {
        EXPECT_TRUE(warnings.empty());
        return;
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("第2行（2）的" + std::string(c.column)), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(
    Points, OutOfRangePoint,
    ::testing::Values(PointCase{"Huge", "KN-M", "X", 1e308, 0.0, 0.0, false},   // infinite once read as a single
                      PointCase{"Infinite", "N-MM", "Y", 0.0, kInf, 0.0, false},
                      PointCase{"FiniteButTooFar", "KN-M", "DZBelow", 0.0, 0.0, 1e30, false},  // 1e33 mm
                      PointCase{"JustPastTheRange", "KN-M", "X", 3e6, 0.0, 0.0, false},        // 3e9 mm
                      PointCase{"NegativePastTheRange", "N-MM", "Y", 0.0, -2.2e9, 0.0, false},
                      PointCase{"StillInRange", "KN-M", "", 2e6, -2e6, 0.0, true}),              // 2e9 mm
    [](const ::testing::TestParamInfo<PointCase>& tested) { return std::string(tested.param.name); });

TEST(NumberFits, HoldsTheMillimetresToTheModelsThirtyTwoBitFields)
{
    struct Case { WORD code; float value; bool fits; };
    const Case cases[] = {
        {1, 2147483520.0f, true},    // the largest float below 2^31
        {1, 2147483648.0f, false},   // 2^31
        {1, -2147483648.0f, true},
        {1000, 2147483.0f, true},
        {1000, 2147484.0f, false},
        {1, std::numeric_limits<float>::quiet_NaN(), false},
        {1, std::numeric_limits<float>::infinity(), false},
        {10, 3.0e38f, false},        // the product leaves float itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFits(c.code, c.value), c.fits) << c.code << " x " << c.value;
}

// The other tables with coordinates or lengths: the row is skipped, the rest of the table read.
TEST_F(OutOfRangeLengths, GridsAndTheBaseSkipTheirRowWithAWarning)
{
    Export("KN-M");
    fx.Table("Story Data").Row({{"Story", "BASE"}, {"Height", 0.0}, {"Elevation", -1e30}});
    fx.Table("General Grids").Row({{"SysName", "G1"}, {"GridID", "A"}, {"X1", 0.0}, {"Y1", 0.0}, {"X2", 5.0}, {"Y2", 0.0}});
    fx.Table("General Grids").Row({{"SysName", "G1"}, {"GridID", "B"}, {"X1", 0.0}, {"Y1", kInf}, {"X2", 5.0}, {"Y2", 0.0}});
    fx.Table("General Grids").Row({{"SysName", "G1"}, {"GridID", "C"}, {"X1", 1.0}, {"Y1", 1.0}, {"X2", 5.0}, {"Y2", 1.0}});
    fx.Table("Coordinate Systems").Row({{"SysName", "FAR"}, {"X", 1e30}, {"Y", 0.0}, {"Rotation", 0.0}});
    fx.Table("Grid Lines").Row({{"SysName", "FAR"}, {"GridDir", "X"}, {"GridID", "1"}, {"GridCoord", 0.0}});
    ASSERT_EQ(Import(), 1);

    // The first base row (at 0) is the base; the one far below is named and skipped.
    EXPECT_EQ(data.GetBase(), 0);
    ASSERT_EQ(WarningsOf("[Story Data]").size(), 1u);
    EXPECT_NE(WarningsOf("[Story Data]")[0].find("（BASE）的Elevation"), std::string::npos);

    ASSERT_EQ(data.m_arGeneralGrids.GetSize(), 2);
    EXPECT_EQ(data.m_arGeneralGrids[0].GetName(), "A");
    EXPECT_EQ(data.m_arGeneralGrids[1].GetName(), "C");
    ASSERT_EQ(WarningsOf("[General Grids]").size(), 1u);
    EXPECT_NE(WarningsOf("[General Grids]")[0].find("第2行（B）的Y1"), std::string::npos);

    // A system the model cannot place is none: its grid lines are not read.
    EXPECT_EQ(data.m_arGridLines.GetSize(), 0);
    ASSERT_EQ(WarningsOf("[Coordinate Systems]").size(), 1u);
    EXPECT_NE(WarningsOf("[Coordinate Systems]")[0].find("第1行（FAR）的X"), std::string::npos);
}

}  // namespace
