// Numbers the model cannot hold: a coordinate or length that is not finite, or whose millimetres
// (database units times the length code) leave the model's 32-bit fields, makes the import skip
// its row with a warning that names the table and the row; the other rows are imported as ever.
// Likewise section sizes past the 16-bit dimensions (or 0 where a concrete shape needs them),
// angles that are not finite, and a merge tolerance that would merge no point or every one.
#include "import/CModelImportContext.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

const double kInf = std::numeric_limits<double>::infinity();

class OutOfRangeLengths : public ImportTest
{
public:   // for the cases of the tables below
    using ImportTest::fx;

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
    // Points 1 (0, 0) and 2 (6 m over), beam B1 from 1 to 2 and column C1 at 1, each placed on 1F
    // with a concrete section of its own.
    void Frame(const char* units)
    {
        Export(units);
        const double metre = std::string(units) == "KN-M" ? 1.0 : 1000.0;
        fx.Table("Point Coordinates").Row({{"Point", "2"}, {"X", 6.0 * metre}, {"Y", 0.0}});
        fx.Table("Material Properties").Row({{"Material", "C30"}, {"DesignType", "Concrete"}, {"ConcFc", 30.0}});
        Section("B300X600", "Rectangular", 0.6 * metre, 0.3 * metre, "No", "Yes");
        Section("C500X500", "Rectangular", 0.5 * metre, 0.5 * metre, "Yes", "No");
        fx.Table("Beam Connectivity Data").Row({{"Beam", "B1"}, {"IEndPt", "1"}, {"JEndPt", "2"}});
        fx.Table("Column Connectivity Data").Row({{"Column", "C1"}, {"IEndPt", "1"}, {"JEndPt", "1"}});
    }
    void Section(const char* name, const char* shape, double depth, double width, const char* concCol = "No",
                 const char* concBeam = "No")
    {
        fx.Table("Frame Section Properties")
            .Row({{"SectionName", name}, {"Material", "C30"}, {"Shape", shape}, {"Depth", depth}, {"WidthTop", width},
                  {"ConcCol", concCol}, {"ConcBeam", concBeam}});
    }
    void Assign(const char* line, const char* type, const char* section, double angle = 0.0)
    {
        fx.Table("Frame Assignments Summary")
            .Row({{"Story", "1F"}, {"Line", line}, {"LineType", type}, {"DesignSect", section}, {"AxisAngle", angle}});
    }
    int SectionsNamed(const char* name) const
    {
        int n = 0;
        for (int i = 0; i < data.m_arSections.GetSize(); ++i) n += data.m_arSections[i]->GetSectionName() == name;
        return n;
    }
    RbStory& FirstStory() { return *data.m_arStories[0]; }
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

struct RefusedCase
{
    const char* name;
    std::function<void(OutOfRangeLengths&)> export_;   // the rows of the case, over Frame("N-MM") or Frame("KN-M")
    std::function<void(OutOfRangeLengths&)> check;     // what the model holds after the import
    const char* table;
    const char* named;   // what the one warning of the table names ("第1行（B1）的Depth"); "" for none
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedNumber : public OutOfRangeLengths, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedNumber, SkipsItsRowWithAWarningAndKeepsWhatRealExportsHold)
{
    const RefusedCase& c = GetParam();
    c.export_(*this);
    ASSERT_EQ(Import(), 1);
    c.check(*this);
    const std::vector<std::string> warnings = WarningsOf(c.table);
    if (*c.named == 0) {
        EXPECT_TRUE(warnings.empty()) << warnings[0];
        return;
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.named), std::string::npos) << warnings[0];
}

const RefusedCase kRefusedCases[] = {
    {"InfiniteConcreteDepth",
     [](OutOfRangeLengths& t) { t.Frame("N-MM"); t.Section("B1", "Rectangular", kInf, 300.0, "No", "Yes"); },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.SectionsNamed("B1"), 0); EXPECT_EQ(t.SectionsNamed("B300X600"), 1); },
     "[Frame Section Properties]", "第3行（B1）的Depth"},
    {"NegativeWidth",
     [](OutOfRangeLengths& t) { t.Frame("N-MM"); t.Section("B1", "Rectangular", 600.0, -2147483648.0, "No", "Yes"); },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.SectionsNamed("B1"), 0); },
     "[Frame Section Properties]", "第3行（B1）的WidthTop"},
    {"ConcreteColumnOfNoDepth",
     [](OutOfRangeLengths& t) { t.Frame("N-MM"); t.Section("C1", "Circle", 0.0, 0.0, "Yes", "No"); },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.SectionsNamed("C1"), 0); },
     "[Frame Section Properties]", "第3行（C1）的Depth"},
    {"DepthPastTheSixteenBits",   // 65536 mm once read as a single
     [](OutOfRangeLengths& t) { t.Frame("KN-M"); t.Section("B1", "Rectangular", 65.536, 0.3, "No", "Yes"); },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.SectionsNamed("B1"), 0); },
     "[Frame Section Properties]", "第3行（B1）的Depth"},
    {"NegativeFlange",
     [](OutOfRangeLengths& t) {
         t.Frame("N-MM");
         t.fx.Table("Frame Section Properties")
             .Row({{"SectionName", "I1"}, {"Material", "C30"}, {"Shape", "I/Wide Flange"}, {"Depth", 300.0},
                   {"WidthTop", 200.0}, {"WebThick", 8.0}, {"ThickTop", -12.0}});
     },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.SectionsNamed("I1"), 0); },
     "[Frame Section Properties]", "第3行（I1）的ThickTop"},
    // Steel shapes and lists of sections to choose from carry no sizes in real exports.
    {"SteelOfNoSizeIsKept",
     [](OutOfRangeLengths& t) { t.Frame("N-MM"); t.Section("AUTO1", "Auto Select List", 0.0, 0.0); t.Section("HW", "Rectangular", 0.0, 0.0); },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.SectionsNamed("AUTO1"), 1); EXPECT_EQ(t.SectionsNamed("HW"), 1); },
     "[Frame Section Properties]", ""},
    {"LargestDimensionIsKept",
     [](OutOfRangeLengths& t) { t.Frame("KN-M"); t.Section("B1", "Rectangular", 65.535, 0.3, "No", "Yes"); },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.SectionsNamed("B1"), 1); },
     "[Frame Section Properties]", ""},
    {"InfiniteShellThickness",
     [](OutOfRangeLengths& t) {
         t.Frame("N-MM");
         t.fx.Table("Shell Section Properties")
             .Row({{"Section", "W1"}, {"Material", "C30"}, {"MembThick", kInf}, {"BendThick", 200.0}})
             .Row({{"Section", "W2"}, {"Material", "C30"}, {"MembThick", 200.0}, {"BendThick", 200.0}});
     },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.SectionsNamed("W1"), 0); EXPECT_EQ(t.SectionsNamed("W2"), 1); },
     "[Shell Section Properties]", "第1行（W1）的MembThick"},
    {"InfiniteColumnAxisAngle",
     [](OutOfRangeLengths& t) { t.Frame("N-MM"); t.Assign("B1", "Beam", "B300X600"); t.Assign("C1", "Column", "C500X500", kInf); },
     [](OutOfRangeLengths& t) {
         EXPECT_EQ(t.FirstStory().GetColumnArray().GetSize(), 0);
         EXPECT_EQ(t.FirstStory().GetBeamSpanArray().GetSize(), 1);
     },
     "[Frame Assignments Summary]", "第2行（C1）的AxisAngle"},
    // A beam takes no angle from the row: its row is read as ever.
    {"BeamAxisAngleIsNotRead",
     [](OutOfRangeLengths& t) { t.Frame("N-MM"); t.Assign("B1", "Beam", "B300X600", kInf); },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.FirstStory().GetBeamSpanArray().GetSize(), 1); },
     "[Frame Assignments Summary]", ""},
    {"InfiniteLocalAxis",
     [](OutOfRangeLengths& t) {
         t.Frame("N-MM");
         t.Assign("B1", "Beam", "B300X600");
         t.fx.Table("Frame Local Axes").Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"Angle", -kInf}});
     },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.FirstStory().GetBeamSpanArray().GetSize(), 1); },
     "[Frame Local Axes]", "第1行（B1）的Angle"},
    {"InfiniteSystemRotation",
     [](OutOfRangeLengths& t) {
         t.Frame("N-MM");
         t.fx.Table("Coordinate Systems").Row({{"SysName", "TURNED"}, {"X", 0.0}, {"Y", 0.0}, {"Rotation", kInf}});
         t.fx.Table("Grid Lines")
             .Row({{"SysName", "TURNED"}, {"GridDir", "X"}, {"GridID", "1"}, {"GridCoord", 0.0}})
             .Row({{"SysName", "TURNED"}, {"GridDir", "Y"}, {"GridID", "A"}, {"GridCoord", 0.0}});
     },
     [](OutOfRangeLengths& t) { EXPECT_EQ(t.data.m_arGridLines.GetSize(), 0); },
     "[Coordinate Systems]", "第1行（TURNED）的Rotation"},
};

INSTANTIATE_TEST_SUITE_P(Values, RefusedNumber, ::testing::ValuesIn(kRefusedCases),
                         [](const ::testing::TestParamInfo<RefusedCase>& tested) { return std::string(tested.param.name); });

struct ToleranceCase
{
    const char* name;
    const char* units;
    double tol;   // in the database's units
    float mm;     // the model's tolerance after the import
    bool refused;
};

void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }

class MergeTolerance : public OutOfRangeLengths, public ::testing::WithParamInterface<ToleranceCase>
{
};

// The tolerance is one number of the model: one it cannot use is refused, and points merge only
// where they meet.
TEST_P(MergeTolerance, OneTheModelCannotUseIsRefused)
{
    const ToleranceCase& c = GetParam();
    ExportWithoutStories(c.units, "9.7.4", c.tol);
    AddStory("1F", 3.0, 3.0);
    AddStory("BASE", 0.0, 0.0);
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(GetMergeTol(), c.mm);
    const std::vector<std::string> warnings = WarningsOf("[Control Parameters]");
    ASSERT_EQ(warnings.size(), c.refused ? 1u : 0u);
    if (c.refused) {
        EXPECT_EQ(warnings[0].rfind("警告：表[Control Parameters]第1行的MergeTol为", 0), 0u) << warnings[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tolerances, MergeTolerance,
    ::testing::Values(ToleranceCase{"OneMillimetre", "KN-M", 0.001, 1.0f, false},
                      ToleranceCase{"None", "N-MM", 0.0, 0.0f, false},
                      ToleranceCase{"PastTheCoordinates", "KN-M", 1e30, 0.0f, true},
                      ToleranceCase{"Negative", "N-MM", -5.0, 0.0f, true},
                      ToleranceCase{"Infinite", "N-MM", kInf, 0.0f, true}),
    [](const ::testing::TestParamInfo<ToleranceCase>& tested) { return std::string(tested.param.name); });

}  // namespace
