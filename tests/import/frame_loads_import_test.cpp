// Distributed and point loads on beam spans through the model import: records on the story of their
// beam with the export's numbers in its own units (millimetre and metre exports alike), the type of
// their load case, the angle of their beam's local axis; rows on columns, unknown beams or stories
// passed over without losing the rows after them; and a column turned by its local axis.
#include "import/CEtabsImporter.h"
#include "model/members/RbColumn.h"
#include "model/structure/CDistributedLoadData.h"
#include "model/structure/CPointLoadsData.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <algorithm>
#include <cmath>

namespace {

class FrameLoadsImport : public ImportTest
{
protected:
    // Stories 1F and 2F, beams B1 and B2 and column C1 on both, in the units given (lengths of
    // the geometry scaled from mm; the load rows are stated by each test in the export's units).
    void Building(const char* units = "N-MM", double mmPerUnit = 1.0)
    {
        auto L = [mmPerUnit](double mm) { return mm / mmPerUnit; };
        ExportWithoutStories(units, "9.7.4", L(1.0));
        AddStory("2F", L(3000), L(6000));
        AddStory("1F", L(3000), L(3000));
        AddStory("BASE", 0.0, 0.0);
        fx.Table("Static Load Cases").Row({{"Case", "LIVE"}, {"Type", "LIVE"}});
        fx.Table("Material Properties").Row({{"Material", "CONC"}, {"DesignType", "Concrete"}});
        fx.Table("Frame Section Properties")
            .Row({{"SectionName", "B300X600"}, {"Material", "CONC"}, {"Shape", "Rectangular"}, {"Depth", L(600)},
                  {"WidthTop", L(300)}, {"ConcBeam", "Yes"}, {"ConcCol", "No"}})
            .Row({{"SectionName", "C500X800"}, {"Material", "CONC"}, {"Shape", "Rectangular"}, {"Depth", L(800)},
                  {"WidthTop", L(500)}, {"ConcBeam", "No"}, {"ConcCol", "Yes"}});
        fx.Table("Point Coordinates")
            .Row({{"Point", "2"}, {"X", L(6000)}, {"Y", 0.0}})
            .Row({{"Point", "3"}, {"X", L(6000)}, {"Y", L(6000)}});
        fx.Table("Beam Connectivity Data")
            .Row({{"Beam", "B1"}, {"IEndPt", "1"}, {"JEndPt", "2"}})
            .Row({{"Beam", "B2"}, {"IEndPt", "2"}, {"JEndPt", "3"}});
        fx.Table("Column Connectivity Data").Row({{"Column", "C1"}, {"IEndPt", "2"}, {"JEndPt", "2"}});
        for (const char* story : {"2F", "1F"}) {
            for (const char* beam : {"B1", "B2"})
                fx.Table("Frame Assignments Summary")
                    .Row({{"Story", story}, {"Line", beam}, {"LineType", "Beam"}, {"DesignSect", "B300X600"}});
            fx.Table("Frame Assignments Summary")
                .Row({{"Story", story}, {"Line", "C1"}, {"LineType", "Column"}, {"DesignSect", "C500X800"},
                      {"AxisAngle", 90.0}});
        }
        fx.Table("Frame Auto Mesh").Row({{"Story", "2F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"AutoMesh", "Yes"}});
        fx.Table("Frame Local Axes");
        fx.Table("Frame Distributed Loads");
        fx.Table("Frame Point Loads");
    }
    void Distributed(const char* loadCase, const char* story, const char* line, double a, double b = 0.0,
                     const char* type = "Force", double relA = 0.0, double relB = 1.0)
    {
        fx.Table("Frame Distributed Loads")
            .Row({{"Case", loadCase}, {"Story", story}, {"Line", line}, {"Type", type}, {"Direction", "Gravity"},
                  {"RelDistA", relA}, {"RelDistB", relB}, {"LoadPerLenA", a}, {"LoadPerLenB", b}});
    }
    void Point(const char* loadCase, const char* story, const char* line, double load, double rel = 0.5,
               const char* type = "Force")
    {
        fx.Table("Frame Point Loads")
            .Row({{"Case", loadCase}, {"Story", story}, {"Line", line}, {"Type", type}, {"Direction", "Gravity"},
                  {"RelDist", rel}, {"Load", load}});
    }
    void LocalAxis(const char* story, const char* line, const char* type, double angle)
    {
        fx.Table("Frame Local Axes").Row({{"Story", story}, {"Line", line}, {"LineType", type}, {"Angle", angle}});
    }
    int Import()
    {
        std::string folder = fx.Write();
        CEtabsImporter importer(&data);
        importer.setNotification(&sink);
        return importer.ReadModel(folder.c_str(), "MODEL");
    }
    CQuilArray<CDistributedLoadData*, CDistributedLoadData*>& Distributed(int story)
    {
        return data.m_arStories[story]->GetDistributedLoadDataArray();
    }
    CQuilArray<CPointLoadsData*, CPointLoadsData*>& Points(int story)
    {
        return data.m_arStories[story]->GetPointLoadsDataArray();
    }

    RbDataObj data;
    RecordingNotification sink;
};

const int k1F = 0, k2F = 1;

struct UnitCase
{
    const char* units;
    double mmPerUnit;
    // One load as the export states it: kN/m and kN in a KN-M export, N/mm and N in an N-MM one.
    double lineLoad, pointLoad;
};

class FrameLoadsInUnits : public FrameLoadsImport, public ::testing::WithParamInterface<UnitCase>
{
};

TEST_P(FrameLoadsInUnits, LoadsOnBeamSpansKeepTheNumbersOfTheExportsUnits)
{
    const UnitCase& u = GetParam();
    Building(u.units, u.mmPerUnit);
    Distributed("LIVE", "2F", "B1", u.lineLoad, u.lineLoad / 2, "Force", 0.25, 0.75);
    Point("DL", "2F", "B2", u.pointLoad, 0.4);
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(data.m_arStories.GetSize(), 2);
    EXPECT_EQ(data.m_arStories[k2F]->GetBeamSpanArray().GetSize(), 2);  // geometry in mm
    ASSERT_EQ(Distributed(k2F).GetSize(), 1);
    const CDistributedLoadData& d = *Distributed(k2F)[0];
    EXPECT_EQ(d.m_strCase, "LIVE");
    EXPECT_EQ(d.m_strCaseType, "LIVE");
    EXPECT_EQ(d.m_strStory, "2F");
    EXPECT_EQ(d.m_strLine, "B1");
    EXPECT_EQ(d.m_nLoadType, 0);
    EXPECT_EQ(d.m_strDirection, "Gravity");
    EXPECT_EQ(d.m_fRelDistA, 0.25f);
    EXPECT_EQ(d.m_fRelDistB, 0.75f);
    EXPECT_EQ(d.m_fLoadA, static_cast<float>(u.lineLoad));
    EXPECT_EQ(d.m_fLoadB, static_cast<float>(u.lineLoad / 2));
    EXPECT_EQ(d.m_fAxisAngle, 0.0f);
    EXPECT_EQ(d.GetName(), "");
    EXPECT_EQ(d.GetID(), 0);
    ASSERT_EQ(Points(k2F).GetSize(), 1);
    const CPointLoadsData& p = *Points(k2F)[0];
    EXPECT_EQ(p.m_strCase, "DL");
    EXPECT_EQ(p.m_strCaseType, "DEAD");
    EXPECT_EQ(p.m_strLine, "B2");
    EXPECT_EQ(p.m_fRelDist, 0.4f);
    EXPECT_EQ(p.m_fLoad, static_cast<float>(u.pointLoad));
    EXPECT_EQ(Distributed(k1F).GetSize(), 0);
    EXPECT_EQ(Points(k1F).GetSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(MillimetresAndMetres, FrameLoadsInUnits,
                         ::testing::Values(UnitCase{"N-MM", 1.0, 12.5, 25000.0}, UnitCase{"KN-M", 1000.0, 12.5, 25.0}),
                         [](const ::testing::TestParamInfo<UnitCase>& tested) { return tested.index == 0 ? "NMM" : "KNM"; });

TEST_F(FrameLoadsImport, CaseAndLoadTypesFollowTheRowTexts)
{
    Building();
    struct Row { const char* loadCase; const char* type; const char* caseType; int loadType; };
    const Row rows[] = {
        {"LIVE", "Force", "LIVE", 0},
        {"LIVE", "Moment", "LIVE", 1},
        {"LIVE", "force", "LIVE", 1},   // "Force" only as ETABS spells it
        {"WIND", "Force", "", 0},       // no static load case of that name
        {"live", "Force", "", 0},       // load cases are matched byte for byte
    };
    for (const Row& r : rows) {
        Distributed(r.loadCase, "1F", "B1", 1.0, 1.0, r.type);
        Point(r.loadCase, "1F", "B1", 1.0, 0.5, r.type);
    }
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(Distributed(k1F).GetSize(), 5);
    ASSERT_EQ(Points(k1F).GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Distributed(k1F)[i]->m_strCaseType, rows[i].caseType);
        EXPECT_EQ(Distributed(k1F)[i]->m_nLoadType, rows[i].loadType);
        EXPECT_EQ(Points(k1F)[i]->m_strCaseType, rows[i].caseType);
        EXPECT_EQ(Points(k1F)[i]->m_nLoadType, rows[i].loadType);
    }
}

TEST_F(FrameLoadsImport, ALoadTakesTheAngleOfItsBeamsLocalAxisOnly)
{
    Building();
    LocalAxis("2F", "B1", "Column", 30.0);   // a column row of the same label does not count
    LocalAxis("2F", "B1", "Beam", 15.0);
    LocalAxis("2F", "B1", "Beam", 45.0);     // the first beam row counts
    LocalAxis("1F", "B2", "Beam", 5.0);
    Distributed("LIVE", "2F", "B1", 2.0);
    Distributed("LIVE", "2F", "B2", 2.0);    // 2F B2 has no axis row: 0
    Distributed("LIVE", "1F", "B2", 2.0);
    Distributed("LIVE", "1F", "b1", 2.0);    // found without case, but the axis by bytes
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(Distributed(k2F).GetSize(), 2);
    EXPECT_EQ(Distributed(k2F)[0]->m_fAxisAngle, 15.0f);
    EXPECT_EQ(Distributed(k2F)[1]->m_fAxisAngle, 0.0f);
    ASSERT_EQ(Distributed(k1F).GetSize(), 2);
    EXPECT_EQ(Distributed(k1F)[0]->m_fAxisAngle, 5.0f);
    EXPECT_EQ(Distributed(k1F)[1]->m_fAxisAngle, 0.0f);
    EXPECT_EQ(Distributed(k1F)[1]->m_strLine, "b1");
}

// The column's turn comes from its frame assignment; its local-axis row, which says the same, turns it
// no further and carries no load to it.
TEST_F(FrameLoadsImport, AColumnTurnedByItsLocalAxisKeepsItsTurnAndTakesNoLoad)
{
    Building();
    LocalAxis("1F", "C1", "Column", 90.0);
    Distributed("LIVE", "1F", "C1", 3.0);
    Point("LIVE", "1F", "C1", 3.0);
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(data.m_arStories[k1F]->GetColumnArray().GetSize(), 1);
    EXPECT_NEAR(data.m_arStories[k1F]->GetColumnArray()[0]->GetAngle(), M_PI / 2, 1e-6);
    EXPECT_EQ(Distributed(k1F).GetSize(), 0);
    EXPECT_EQ(Points(k1F).GetSize(), 0);
}

TEST_F(FrameLoadsImport, RowsWithoutABeamArePassedOverAndTheRowsAfterThemRead)
{
    Building();
    Distributed("LIVE", "2F", "C1", 1.0);    // a column
    Distributed("LIVE", "3F", "B1", 2.0);    // no such story
    Distributed("LIVE", "2F", "B9", 3.0);    // no such beam
    Distributed("LIVE", "1F", "B2", 4.0);
    Distributed("LIVE", "2f", "B2", 5.0);    // the story found without case
    Distributed("LIVE", "1F", "B1", 6.0);
    Point("LIVE", "3F", "B1", 1.0);
    Point("LIVE", "2F", "B9", 2.0);
    Point("LIVE", "1F", "B2", 3.0);
    Point("LIVE", "2F", "B1", 4.0);
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(Distributed(k1F).GetSize(), 2);
    EXPECT_EQ(Distributed(k1F)[0]->m_fLoadA, 4.0f);
    EXPECT_EQ(Distributed(k1F)[1]->m_fLoadA, 6.0f);
    ASSERT_EQ(Distributed(k2F).GetSize(), 1);
    EXPECT_EQ(Distributed(k2F)[0]->m_fLoadA, 5.0f);
    EXPECT_EQ(Distributed(k2F)[0]->m_strStory, "2f");
    ASSERT_EQ(Points(k1F).GetSize(), 1);
    EXPECT_EQ(Points(k1F)[0]->m_fLoad, 3.0f);
    ASSERT_EQ(Points(k2F).GetSize(), 1);
    EXPECT_EQ(Points(k2F)[0]->m_fLoad, 4.0f);

    // The nested run of the distributed loads counts the rows and steps once per load made.
    auto text = std::find(sink.calls.begin(), sink.calls.end(), "text:正在读取表[Frame Distributed Loads]...\n");
    ASSERT_NE(text, sink.calls.end());
    const std::vector<std::string> run(text + 1, text + 7);
    EXPECT_EQ(run, (std::vector<std::string>{"begin:6", "step", "step", "step", "end", "step"}));
}

TEST_F(FrameLoadsImport, ALineMetAgainOnAnotherStoryIsLookedUpOnThatStory)
{
    Building();
    fx.Table("Beam Connectivity Data").Row({{"Beam", "B3"}, {"IEndPt", "1"}, {"JEndPt", "3"}});
    fx.Table("Frame Assignments Summary")
        .Row({{"Story", "1F"}, {"Line", "B3"}, {"LineType", "Beam"}, {"DesignSect", "B300X600"}});
    // B3 is a beam of 1F only: the rows of 2F that follow with its label have no target.
    Distributed("LIVE", "1F", "B3", 1.0);
    Distributed("LIVE", "2F", "B3", 2.0);
    Distributed("LIVE", "2F", "B3", 3.0);
    Distributed("LIVE", "1F", "B3", 4.0);
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(Distributed(k1F).GetSize(), 2);
    EXPECT_EQ(Distributed(k1F)[0]->m_fLoadA, 1.0f);
    EXPECT_EQ(Distributed(k1F)[1]->m_fLoadA, 4.0f);
    EXPECT_EQ(Distributed(k2F).GetSize(), 0);
}

}  // namespace
