// The import road end to end: a 9 m beam exported as one frame line over two inner columns comes
// out of ReadData as one beam group of three pieces, cut at the columns.
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"

namespace {

// Builds an export of four columns and one 9 m beam line, imports it and checks how the beam was
// divided. WriteFrame only fills the tables held by fx; fx.Write then puts them on disk and
// data.ReadData reads that folder, so the order fill, write, import, inspect is fixed. Lengths go
// in as metres and are checked in millimetres.
class ContinuousBeamImport : public ImportTest
{
protected:
    void WriteFrame()
    {
        // KN-M with a merge tolerance of 1 mm.
        ExportWithoutStories("KN-M", "9.7.4", 0.001);
        AddStory("1F", 3.6, 3.6);
        AddStory("BASE", 0.0, 0.0);
        fx.Table("Material Properties")
            .Row({{"Material", "C30"}, {"DesignType", "Concrete"}, {"ConcFc", 30000.0}, {"RebarFy", 400000.0},
                  {"RebarFys", 335000.0}});
        fx.Table("Frame Section Properties")
            .Row({{"SectionName", "C600"}, {"Material", "C30"}, {"Shape", "Rectangular"}, {"Depth", 0.6},
                  {"WidthTop", 0.6}, {"ConcCol", "Yes"}, {"ConcBeam", "No"}})
            .Row({{"SectionName", "B300X700"}, {"Material", "C30"}, {"Shape", "Rectangular"}, {"Depth", 0.7},
                  {"WidthTop", 0.3}, {"ConcCol", "No"}, {"ConcBeam", "Yes"}});
        // These references stay in use while fx.Table is called for further tables, so adding a
        // table must not move the earlier ones.
        ExportTable& points = fx.Table("Point Coordinates");
        ExportTable& columns = fx.Table("Column Connectivity Data");
        ExportTable& summary = fx.Table("Frame Assignments Summary");
        // Gives X = 3, 6 and 9 m for points 2, 3 and 4. C1 and B1 also use point 1, which the test
        // expects at x = 0.
        for (int i = 2; i <= 4; ++i) {
            std::string label = std::to_string(i);
            points.Row({{"Point", label}, {"X", 3.0 * (i - 1)}, {"Y", 0.0}});
        }
        for (int i = 1; i <= 4; ++i) {
            std::string label = std::to_string(i), name = "C" + label;
            // A column stands over one plan point, so both ends carry the same label.
            columns.Row({{"Column", name}, {"IEndPt", label}, {"JEndPt", label}});
            // With DesignSect at N/A, C600 can come only from AnalysisSect; the beam below names
            // its section in DesignSect.
            summary.Row({{"Story", "1F"}, {"Line", name}, {"LineType", "Column"}, {"DesignSect", "N/A"},
                         {"AnalysisSect", "C600"}});
        }
        fx.Table("Beam Connectivity Data").Row({{"Beam", "B1"}, {"IEndPt", "1"}, {"JEndPt", "4"}});
        summary.Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"DesignSect", "B300X700"}});
    }
    RbDataObj data;
};

TEST_F(ContinuousBeamImport, NineMetreSpanOverTwoInnerColumnsGivesThreePiecesInOneGroup)
{
    WriteFrame();
    std::string folder = fx.Write();
    ASSERT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 1);
    // Two story rows give one story: BASE is only the level under 1F.
    ASSERT_EQ(data.m_arStories.GetSize(), 1);
    RbStory& story = *data.m_arStories[0];
    EXPECT_EQ(story.GetColumnArray().GetSize(), 4);
    // Stays at 1 although the beam is cut in three, so the pieces are looked up by id below.
    ASSERT_EQ(story.GetBeamSpanArray().GetSize(), 1);
    EXPECT_EQ(story.GetEtabsBeamspanArray().GetSize(), 1);
    ASSERT_EQ(story.GetBeamGroupArray().GetSize(), 1);
    // The group chains the span, which holds its pieces cut at the two inner columns.
    const RbBeamGroup& group = *story.GetBeamGroupArray()[0];
    ASSERT_EQ(group.GetBeamIds().GetSize(), 1);
    EXPECT_EQ(group.GetBeamIds()[0], 1);
    EXPECT_EQ(group.GetID(), 1);
    EXPECT_EQ(group.GetType() & 0x1F, 1);   // a frame beam
    EXPECT_EQ(group.GetType() & 0x60, 0);   // held at both ends
    const char* names[] = {"B1", "B1(2)", "B1(3)"};
    // The low nine bits of 8000000 are zero, so the OR adds: the later pieces have ids 8000001 and
    // 8000002, while the first keeps the beam's own id 1.
    const int ids[] = {1, 1 | 8000000, 2 | 8000000};
    const double starts[] = {0.0, 3000.0, 6000.0};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        RbBasic* piece = story.GetComponentPtr(ids[k], COMPONENT_BEAMSPAN);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetName(), names[k]);
        CPoint2d start, end;
        ASSERT_TRUE(data.m_mapAxisNode.GetPointOfId(piece->GetStartNode(), &start));
        ASSERT_TRUE(data.m_mapAxisNode.GetPointOfId(piece->GetEndNode(), &end));
        EXPECT_NEAR(start.x, starts[k], 1e-6);
        EXPECT_NEAR(end.x, starts[k] + 3000.0, 1e-6);
        EXPECT_EQ(piece->GetSizeWord(), 1u << 16);   // the beam's section record
    }
}

}  // namespace
