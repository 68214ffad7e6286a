// Rows that repeat the key of an earlier row (the columns the import finds the row by): a damaged
// export that holds a table twice would double the model's stories, points, grid lines, sections,
// members and section assignments. The first row is kept, the repeat skipped, and one doubtful warning per table names
// the columns, the first repeated key and the number of rows. Rows that share a label but differ
// in a key column, as every real export holds them, are all imported.
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/CSectionRecord.h"
#include "tests/import/MemberExportTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// MemberExportTest's export with beam B1 from 1 to 2, column C1 at 1 and wall W1 from 2 to 3 on
// 1F, and grid lines 1, 2, A, B of GLOBAL.
class RepeatedRows : public MemberExportTest
{
public:
    void Members()
    {
        Model();
        Beam("B1", "1", "2");
        Column("C1", "1");
        Wall("W1", "2", "3");
        Assign("1F", "B1", "Beam", "B300X600");
        Assign("1F", "C1", "Column", "C500X500");
        Area("1F", "W1");
        fx.Table("Coordinate Systems").Row({{"SysName", "GLOBAL"}, {"X", 0.0}, {"Y", 0.0}, {"Rotation", 0.0}});
        Grid("GLOBAL", "X", "1", 0.0);
        Grid("GLOBAL", "X", "2", 6000.0);
        Grid("GLOBAL", "Y", "A", 0.0);
        Grid("GLOBAL", "Y", "B", 3000.0);
    }
    void Grid(const char* system, const char* dir, const char* id, double coord)
    {
        fx.Table("Grid Lines")
            .Row({{"SysName", system}, {"GridDir", dir}, {"GridID", id}, {"GridCoord", coord}, {"GridType", "Primary"}});
    }
    std::vector<std::string> Repeats() const { return sink.DoubtfulWith("与前面的行重复"); }
    const CSectionRecord* SectionNamed(const char* name) const
    {
        for (int i = 0; i < data.m_arSections.GetSize(); ++i)
            if (data.m_arSections[i]->GetSectionName() == name) return data.m_arSections[i];
        return nullptr;
    }
};

struct RepeatCase
{
    const char* name;
    std::function<void(RepeatedRows&, ExportFixture&)> repeat;   // adds the repeated row(s)
    std::function<void(RepeatedRows&)> check;                  // the first row stands, counted once
    const char* warning;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatedKeyTest : public RepeatedRows, public ::testing::WithParamInterface<RepeatCase>
{
};

TEST_P(RepeatedKeyTest, KeepsTheFirstRowAndNamesTheRepeat)
{
    const RepeatCase& c = GetParam();
    Members();
    c.repeat(*this, fx);
    ASSERT_EQ(Import(), 1);
    c.check(*this);
    EXPECT_EQ(Repeats(), std::vector<std::string>{c.warning});
}

const RepeatCase kRepeatCases[] = {
    {"Point",
     [](RepeatedRows&, ExportFixture& fx) { fx.Table("Point Coordinates").Row({{"Point", "2"}, {"X", 9000.0}, {"Y", 0.0}}); },
     [](RepeatedRows& t) {
         EXPECT_EQ(t.data.m_arPointCoordinates.GetSize(), 3);
         EXPECT_EQ(t.data.m_mapAxisNode.GetCount(), 3);
         CPoint2d p;
         ASSERT_TRUE(t.data.m_mapAxisNode.GetPointOfId(2, &p));
         EXPECT_EQ(p.x, 6000.0);
     },
     "警告：表[Point Coordinates]中有1行的Point与前面的行重复（首个为Point“2”），已跳过这些行，保留第一行。"},
    {"FrameSection",
     [](RepeatedRows& t, ExportFixture&) { t.Section("B300X600", 800.0, 400.0, "No", "Yes"); },
     [](RepeatedRows& t) {
         EXPECT_EQ(t.data.m_arSections.GetSize(), 3);   // two frame sections and the shell section
         ASSERT_NE(t.SectionNamed("B300X600"), nullptr);
         EXPECT_EQ(t.SectionNamed("B300X600")->GetSize(), (600u << 16) | 300u);
     },
     "警告：表[Frame Section Properties]中有1行的SectionName与前面的行重复（首个为SectionName“B300X600”），已跳过这些行，保留第一行。"},
    {"ShellSection",
     [](RepeatedRows&, ExportFixture& fx) {
         fx.Table("Shell Section Properties")
             .Row({{"Section", "W200"}, {"Material", "C30"}, {"MembThick", 400.0}, {"BendThick", 400.0}});
     },
     [](RepeatedRows& t) {
         EXPECT_EQ(t.data.m_arSections.GetSize(), 3);
         ASSERT_NE(t.SectionNamed("W200"), nullptr);
         EXPECT_EQ(t.SectionNamed("W200")->GetSize() & 0xFFFF, 200u);
         EXPECT_EQ(t.Story("1F").GetWallArray().GetSize(), 1);
     },
     "警告：表[Shell Section Properties]中有1行的Section与前面的行重复（首个为Section“W200”），已跳过这些行，保留第一行。"},
    {"GridLine",
     [](RepeatedRows& t, ExportFixture&) { t.Grid("GLOBAL", "X", "1", 500.0); },
     [](RepeatedRows& t) {
         ASSERT_EQ(t.data.m_arGridLines.GetSize(), 4);
         EXPECT_EQ(t.data.m_arGridLines[0].GetName(), "1");
         CPoint2d p1, p2, p3;
         t.data.m_arGridLines[0].GetPosition(&p1, &p2, &p3);
         EXPECT_EQ(p1.x, 0.0);
     },
     "警告：表[Grid Lines]中有1行的SysName、GridID与前面的行重复（首个为SysName“GLOBAL”、GridID“1”），已跳过这些行，保留第一行。"},
    {"CoordinateSystem",
     [](RepeatedRows&, ExportFixture& fx) {
         fx.Table("Coordinate Systems").Row({{"SysName", "GLOBAL"}, {"X", 1000.0}, {"Y", 0.0}, {"Rotation", 0.0}});
     },
     [](RepeatedRows& t) {
         // Placed by the first system only, not moved again by the second.
         ASSERT_EQ(t.data.m_arGridLines.GetSize(), 4);
         CPoint2d p1, p2, p3;
         t.data.m_arGridLines[1].GetPosition(&p1, &p2, &p3);
         EXPECT_EQ(p1.x, 6000.0);
     },
     "警告：表[Coordinate Systems]中有1行的SysName与前面的行重复（首个为SysName“GLOBAL”），已跳过这些行，保留第一行。"},
    {"FrameAssignmentWithoutCase",
     [](RepeatedRows& t, ExportFixture&) { t.Assign("1f", "b1", "BEAM", "B300X600"); },
     [](RepeatedRows& t) {
         EXPECT_EQ(t.Story("1F").GetBeamSpanArray().GetSize(), 1);
         EXPECT_EQ(t.Story("1F").GetColumnArray().GetSize(), 1);
     },
     "警告：表[Frame Assignments Summary]中有1行的Story、Line、LineType与前面的行重复（首个为Story“1f”、Line“b1”、LineType“BEAM”），已跳过这些行，保留第一行。"},
    {"ColumnAssignment",
     [](RepeatedRows& t, ExportFixture&) { t.Assign("1F", "C1", "Column", "B300X600"); },
     [](RepeatedRows& t) {
         ASSERT_EQ(t.Story("1F").GetColumnArray().GetSize(), 1);
         EXPECT_EQ(t.Story("1F").GetColumnArray()[0]->GetSize() >> 16, 500u);   // C500X500's, not B300X600's
     },
     "警告：表[Frame Assignments Summary]中有1行的Story、Line、LineType与前面的行重复（首个为Story“1F”、Line“C1”、LineType“Column”），已跳过这些行，保留第一行。"},
    {"Story",
     [](RepeatedRows& t, ExportFixture&) { t.AddStory("1F", 3000.0, 3000.0); },
     [](RepeatedRows& t) {
         ASSERT_EQ(t.data.m_arStories.GetSize(), 1);
         EXPECT_EQ(t.Story("1F").GetBeamSpanArray().GetSize(), 1);
     },
     "警告：表[Story Data]中有1行的Story、Elevation与前面的行重复（首个为Story“1F”、Elevation“3000”），已跳过这些行，保留第一行。"},
    {"GeneralGrid",
     [](RepeatedRows&, ExportFixture& fx) {
         fx.Table("General Grids")
             .Row({{"SysName", "G1"}, {"GridID", "A"}, {"X1", 0.0}, {"Y1", 0.0}, {"X2", 5000.0}, {"Y2", 0.0}})
             .Row({{"SysName", "G1"}, {"GridID", "A"}, {"X1", 0.0}, {"Y1", 900.0}, {"X2", 5000.0}, {"Y2", 900.0}})
             .Row({{"SysName", "G1"}, {"GridID", "B"}, {"X1", 0.0}, {"Y1", 100.0}, {"X2", 5000.0}, {"Y2", 100.0}});
     },
     [](RepeatedRows& t) {
         ASSERT_EQ(t.data.m_arGeneralGrids.GetSize(), 2);
         CPoint2d p1, p2, p3;
         t.data.m_arGeneralGrids[0].GetPosition(&p1, &p2, &p3);
         EXPECT_EQ(p1.y, 0.0);
         EXPECT_EQ(t.data.m_arGeneralGrids[1].GetName(), "B");
     },
     "警告：表[General Grids]中有1行的SysName、GridID与前面的行重复（首个为SysName“G1”、GridID“A”），已跳过这些行，保留第一行。"},
    {"FrameSectionAssignment",
     [](RepeatedRows&, ExportFixture& fx) {
         fx.Table("Frame Section Assignments")
             .Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"DesignSect", "B300X600"}})
             .Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"DesignSect", "C500X500"}});
     },
     [](RepeatedRows& t) {
         ASSERT_EQ(t.data.m_arFrameSectionAssigns.GetSize(), 1);
         EXPECT_EQ(t.data.m_arFrameSectionAssigns[0].m_strDesignSect, "B300X600");
     },
     "警告：表[Frame Section Assignments]中有1行的Story、Line、LineType与前面的行重复（首个为Story“1F”、Line“B1”、LineType“Beam”），已跳过这些行，保留第一行。"},
    {"WallAssignment",
     [](RepeatedRows& t, ExportFixture&) { t.Area("1F", "W1"); },
     [](RepeatedRows& t) { EXPECT_EQ(t.Story("1F").GetWallArray().GetSize(), 1); },
     "警告：表[Area Assignments Summary]中有1行的Story、Area与前面的行重复（首个为Story“1F”、Area“W1”），已跳过这些行，保留第一行。"},
};

INSTANTIATE_TEST_SUITE_P(Tables, RepeatedKeyTest, ::testing::ValuesIn(kRepeatCases),
                         [](const ::testing::TestParamInfo<RepeatCase>& tested) { return std::string(tested.param.name); });

// A table held twice over: one warning with the number of rows, not one line per row.
TEST_F(RepeatedRows, ATableHeldTwiceIsNamedOnceWithItsRowCount)
{
    Members();
    Wall("W2", "1", "3");
    Wall("W3", "1", "2");
    Area("1F", "W2");
    Area("1F", "W3");
    for (const char* wall : {"W1", "W2", "W3"}) Area("1F", wall);
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(Story("1F").GetWallArray().GetSize(), 3);
    EXPECT_EQ(Repeats(), std::vector<std::string>{"警告：表[Area Assignments Summary]中有3行的Story、Area与前面的行重复（首个为Story“1F”、Area“W1”），已跳过这些行，保留第一行。"});
}

// What every real export holds: one label on several stories, one grid id in two systems, a beam
// and a column that share a label, a column whose two ends are one plan point, and a row whose
// first try named no section. None of it is a repeat.
TEST_F(RepeatedRows, RowsThatDifferInAKeyColumnAreAllImported)
{
    Members();
    AddStory("2F", 3000.0, 6000.0);
    Assign("2F", "B1", "Beam", "B300X600");
    Assign("2F", "C1", "Column", "C500X500");
    Area("2F", "W1");
    Beam("C1", "2", "3");
    Assign("1F", "C1", "Beam", "B300X600");
    Assign("2F", "B9", "Beam", "NOPE");
    Beam("B9", "1", "3");
    Assign("2F", "B9", "Beam", "B300X600");
    fx.Table("Coordinate Systems").Row({{"SysName", "LOCAL"}, {"X", 0.0}, {"Y", 0.0}, {"Rotation", 30.0}});
    Grid("LOCAL", "X", "1", 0.0);
    Grid("LOCAL", "X", "2", 1000.0);
    Grid("LOCAL", "Y", "A", 0.0);
    Grid("LOCAL", "Y", "B", 1000.0);
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(Story("1F").GetBeamSpanArray().GetSize(), 2);
    EXPECT_EQ(Story("2F").GetBeamSpanArray().GetSize(), 2);
    EXPECT_EQ(Story("1F").GetColumnArray().GetSize(), 1);
    EXPECT_EQ(Story("2F").GetColumnArray().GetSize(), 1);
    EXPECT_EQ(Story("1F").GetWallArray().GetSize(), 1);
    EXPECT_EQ(Story("2F").GetWallArray().GetSize(), 1);
    EXPECT_EQ(data.m_arGridLines.GetSize(), 8);
    EXPECT_TRUE(Repeats().empty());
    EXPECT_TRUE(sink.DoubtfulWith("两端重合").empty());
}

}  // namespace
