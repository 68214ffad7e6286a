// One building exported in millimetres, centimetres and metres imports to the same model: nodes,
// grids, sections and grades, drops below columns, story heights and the merge tolerance.
#include "import/CEtabsImporter.h"
#include "model/members/RbColumn.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"

#include <memory>

namespace {

// Describes a unit system, by which one small building is written, imported and compared.
// WriteBuilding() converts fixed millimetre and N/mm2 figures into the given units, and Import()
// writes them to a folder, runs the importer and hands back the filled model. The test imports in
// N-MM first, checks that this baseline is not empty, then repeats the import in the other units
// and compares the two models, which are alive side by side. Comparisons are exact, so a rounding
// difference left by the conversion fails the test.
struct Units
{
    // Written to CurrUnits, and also used to label failures.
    const char* text;
    // Lengths are divided by this on the way into the export.
    double mmPerUnit;
    double newtonsPerUnit;
};

class UnitSystemsImport : public ImportTest
{
protected:
    // The building below, in the units given; lengths stated here in mm, strengths in N/mm2.
    static void WriteBuilding(ExportFixture& fx, const Units& u)
    {
        // 7300 mm is written as 730 for N-CM and as 7.3 for KN-M.
        auto L = [&u](double mm) { return mm / u.mmPerUnit; };
        // A strength is force over area, so the length factor enters squared: 30 N/mm2 becomes 30
        // * 10 * 10 / 1 = 3000 for N-CM and 30 * 1000 * 1000 / 1000 = 30000 for KN-M.
        auto S = [&u](double nmm2) { return nmm2 * u.mmPerUnit * u.mmPerUnit / u.newtonsPerUnit; };
        // The tolerance is a length as well: 1 mm is written as 0.001 in metres.
        fx.Table("Control Parameters")
            .Row({{"ProgramName", "ETABS"}, {"Version", "9.7.4"}, {"CurrUnits", u.text}, {"MergeTol", L(1.0)}});
        fx.Table("Story Data")
            .Row({{"Story", "2F"}, {"Height", L(3300)}, {"Elevation", L(6600)}, {"SimilarTo", "None"}})
            .Row({{"Story", "1F"}, {"Height", L(3300)}, {"Elevation", L(3300)}, {"SimilarTo", "2F"}})
            .Row({{"Story", "BASE"}, {"Height", 0.0}, {"Elevation", L(-700)}});
        // Rotation is an angle and is not scaled. The offset of 100 and 200 is, so it has to be
        // converted along with the coordinates.
        fx.Table("Coordinate Systems").Row({{"SysName", "GLOBAL"}, {"X", L(100)}, {"Y", L(200)}, {"Rotation", 0.0}});
        fx.Table("Grid Lines")
            .Row({{"SysName", "GLOBAL"}, {"GridDir", "X"}, {"GridID", "A"}, {"GridCoord", 0.0}})
            .Row({{"SysName", "GLOBAL"}, {"GridDir", "X"}, {"GridID", "B"}, {"GridCoord", L(7300)}})
            .Row({{"SysName", "GLOBAL"}, {"GridDir", "Y"}, {"GridID", "1"}, {"GridCoord", 0.0}})
            .Row({{"SysName", "GLOBAL"}, {"GridDir", "Y"}, {"GridID", "2"}, {"GridCoord", L(5700)}});
        fx.Table("Material Properties")
            .Row({{"Material", "CONC"}, {"DesignType", "Conc"}, {"ConcFc", S(30)}, {"RebarFy", S(400)}, {"RebarFys", S(335)}});
        fx.Table("Frame Section Properties")
            .Row({{"SectionName", "C600X600"}, {"Material", "CONC"}, {"Shape", "Rectangular"}, {"Depth", L(600)},
                  {"WidthTop", L(600)}, {"ConcCol", "Yes"}, {"ConcBeam", "No"}})
            .Row({{"SectionName", "B300X650"}, {"Material", "CONC"}, {"Shape", "Rectangular"}, {"Depth", L(650)},
                  {"WidthTop", L(300)}, {"ConcCol", "No"}, {"ConcBeam", "Yes"}});
        fx.Table("Shell Section Properties")
            .Row({{"Section", "W200"}, {"Material", "CONC"}, {"MembThick", L(200)}, {"BendThick", L(200)}});
        // Only point 3 lies below its story. It is the J end of column C1, which gives the -450
        // checked at the end of the test.
        fx.Table("Point Coordinates")
            .Row({{"Point", "1"}, {"X", 0.0}, {"Y", 0.0}, {"DZBelow", 0.0}})
            .Row({{"Point", "2"}, {"X", L(7300)}, {"Y", 0.0}, {"DZBelow", 0.0}})
            .Row({{"Point", "3"}, {"X", L(7300)}, {"Y", L(5700)}, {"DZBelow", L(450)}});
        fx.Table("Static Load Cases").Row({{"Case", "DL"}, {"Type", "DEAD"}});
        fx.Table("Load Combinations").Row({{"Combo", "COMB1"}, {"Case", "DL"}, {"CaseType", "Static"}});
        // The forces are the same numbers in each unit system and are not converted; the test
        // compares no reactions.
        fx.Table("Support Reactions")
            .Row({{"Story", "BASE"}, {"Point", "1"}, {"Load", "COMB1"}, {"FZ", 10.0}})
            .Row({{"Story", "BASE"}, {"Point", "1"}, {"Load", "DL"}, {"FZ", 8.0}});
        fx.Table("Beam Connectivity Data").Row({{"Beam", "B1"}, {"IEndPt", "1"}, {"JEndPt", "2"}});
        fx.Table("Column Connectivity Data").Row({{"Column", "C1"}, {"IEndPt", "2"}, {"JEndPt", "3"}});
        fx.Table("Frame Assignments Summary")
            .Row({{"Story", "1F"}, {"Line", "B1"}, {"LineType", "Beam"}, {"DesignSect", "B300X650"}})
            .Row({{"Story", "1F"}, {"Line", "C1"}, {"LineType", "Column"}, {"DesignSect", "C600X600"}});
    }

    std::unique_ptr<RbDataObj> Import(const Units& u)
    {
        // Import() runs three times inside one test, while the fixture's SetUp() runs once, so the
        // shared state has to be reset here.
        ResetModelState();
        ResetImportState();
        // A fresh export for each call; reusing one would add the rows of the next unit system to
        // those of the last.
        ExportFixture building;
        WriteBuilding(building, u);
        std::string folder = building.Write();
        std::unique_ptr<RbDataObj> data(new RbDataObj);
        CEtabsImporter importer(data.get());
        // EXPECT, not ASSERT, because this function returns a value and ASSERT needs a void one.
        // The model is returned even when the import fails.
        EXPECT_EQ(importer.ReadModel(folder.c_str(), "MODEL"), 1) << u.text;
        // Copied straight away, since the next Import() resets the state. The member therefore
        // belongs to the latest import.
        mergeTol = GetMergeTol();
        return data;
    }
    float mergeTol = 0.0f;
};

TEST_F(UnitSystemsImport, CentimetresAndMetresGiveTheModelOfMillimetres)
{
    std::unique_ptr<RbDataObj> mm = Import({"N-MM", 1, 1});
    // Two frame sections and one shell section. These counts guard the comparisons below, which
    // two empty models would otherwise pass.
    ASSERT_EQ(mm->m_arSections.GetSize(), 3);
    // Both dimensions are packed into one word, 16 bits each: 600 * 65536 + 600 = 39322200.
    EXPECT_EQ(mm->m_arSections[0]->GetSize(), (600u << 16) | 600u);
    EXPECT_EQ(mm->m_arSections[0]->GetMaterial(), "C30");
    EXPECT_EQ(mm->m_arSections[2]->GetMaterial(), "C30");
    // Three story rows give two stories, as BASE is not counted among them.
    ASSERT_EQ(mm->m_arStories.GetSize(), 2);
    // Index 0 is 1F, the only story with a column, although the export lists 2F first.
    ASSERT_EQ(mm->m_arStories[0]->GetColumnArray().GetSize(), 1);
    ASSERT_EQ(mm->m_arGridLines.GetSize(), 4);
    for (const Units& u : {Units{"N-CM", 10, 1}, Units{"KN-M", 1000, 1000}}) {
        SCOPED_TRACE(u.text);
        std::unique_ptr<RbDataObj> other = Import(u);
        // The tolerance comes out in millimetres whatever the export's unit: 0.1 cm and 0.001 m
        // both give 1.
        EXPECT_EQ(mergeTol, 1.0f);
        EXPECT_EQ(other->GetBase(), mm->GetBase());
        for (int id : {1, 2, 3}) {
            CPoint2d a, b;
            ASSERT_TRUE(mm->m_mapAxisNode.GetPointOfId(id, &a));
            ASSERT_TRUE(other->m_mapAxisNode.GetPointOfId(id, &b));
            // EXPECT_EQ on doubles allows no tolerance, so 7.3 m has to come back as exactly the
            // value that 7300 mm gives.
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
        }
        ASSERT_EQ(other->m_arGridLines.GetSize(), 4);
        for (int i = 0; i < 4; ++i) {
            CPoint2d a1, a2, a3, b1, b2, b3;
            mm->m_arGridLines[i].GetPosition(&a1, &a2, &a3);
            other->m_arGridLines[i].GetPosition(&b1, &b2, &b3);
            EXPECT_EQ(a1.x, b1.x);
            EXPECT_EQ(a1.y, b1.y);
            EXPECT_EQ(a2.x, b2.x);
            EXPECT_EQ(a2.y, b2.y);
        }
        ASSERT_EQ(other->m_arSections.GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(other->m_arSections[i]->GetSize(), mm->m_arSections[i]->GetSize()) << i;
            EXPECT_EQ(other->m_arSections[i]->GetMaterial(), mm->m_arSections[i]->GetMaterial()) << i;
            BYTE a1, a2, b1, b2;
            mm->m_arSections[i]->GetRebarDegree(a1, a2);
            other->m_arSections[i]->GetRebarDegree(b1, b2);
            EXPECT_EQ(a1, b1);
            EXPECT_EQ(a2, b2);
        }
        ASSERT_EQ(other->m_arStories.GetSize(), 2);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(other->m_arStories[s]->GetLevel().wHeight, mm->m_arStories[s]->GetLevel().wHeight);
            EXPECT_EQ(other->m_arStoryLevels[s].dElevation, mm->m_arStoryLevels[s].dElevation);
        }
        ASSERT_EQ(other->m_arStories[0]->GetColumnArray().GetSize(), 1);
        double ab, at, bb, bt;
        mm->m_arStories[0]->GetColumnArray()[0]->GetRelElevation(&ab, &at);
        other->m_arStories[0]->GetColumnArray()[0]->GetRelElevation(&bb, &bt);
        // Checked against a literal, so that both imports losing the drop in the same way cannot
        // pass: DZBelow is 450 mm, which is 45 in centimetres and 0.45 in metres, and it counts
        // downwards.
        EXPECT_EQ(at, -450.0);
        EXPECT_EQ(bt, at);
        EXPECT_EQ(bb, ab);
        EXPECT_EQ(other->m_arStories[0]->GetBeamSpanArray().GetSize(), 1);
    }
}

}  // namespace
