// Walls and spandrel pieces of the model import: wall areas placed on their stories with their shell
// section, grade, pier and outline; spandrel pieces with their labels, sizes and elevations and the
// spandrel sections; the placeholders of every area; areas on an unknown story or with a missing
// shell section passed over while the areas after them are still read; and the pier seismic grades.
#include "import/CEtabsImporter.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class WallAreasImport : public ImportTest
{
protected:
    // Points 1 (0, 0), 2 (6000, 0), 3 (6000, 0) again and 4 (0, 3000); walls W1 and W2 from 1 to 2
    // (W2's points 1 and 2 lie 500 below the story), W3 from 2 to 3 (no length), W4 from 1 to 4;
    // shell section WALL200 (C35), and a row that repeats its name, which the import skips.
    void Walls()
    {
        MinimalExport();
        fx.Table("Point Coordinates")
            .Row({{"Point", "2"}, {"X", 6000.0}, {"Y", 0.0}, {"DZBelow", 500.0}})
            .Row({{"Point", "3"}, {"X", 6000.0}, {"Y", 0.0}})
            .Row({{"Point", "4"}, {"X", 0.0}, {"Y", 3000.0}});
        fx.Table("Material Properties")
            .Row({{"Material", "C35"}, {"DesignType", "Concrete"}, {"ConcFc", 35.0}})
            .Row({{"Material", "C20"}, {"DesignType", "Concrete"}, {"ConcFc", 20.0}});
        fx.Table("Shell Section Properties")
            .Row({{"Section", "WALL200"}, {"Material", "C35"}, {"MembThick", 200.0}, {"BendThick", 250.0}})
            .Row({{"Section", "WALL200"}, {"Material", "C20"}, {"MembThick", 180.0}, {"BendThick", 180.0}});
        WallTemplate("W1", "1", "2");
        WallTemplate("W2", "1", "2");
        WallTemplate("W3", "2", "3");
        WallTemplate("W4", "1", "4");
    }
    void WallTemplate(const char* wall, const char* p1, const char* p2)
    {
        fx.Table("Wall Connectivity Data")
            .Row({{"Wall", wall}, {"Point1", p1}, {"Point2", p2}, {"Point3", p2}, {"Point4", p1}});
    }
    void Area(const char* story, const char* area, const char* type, const char* section, const char* pier = "",
              const char* spandrel = "", const char* spandStory = "")
    {
        fx.Table("Area Assignments Summary")
            .Row({{"Story", story}, {"Area", area}, {"AreaType", type}, {"Section", section}, {"Pier", pier},
                  {"Spandrel", spandrel}, {"SpandStory", spandStory}});
    }
    int Import()
    {
        std::string folder = fx.Write();
        data.setNotification(&sink);
        importer.reset(new CEtabsImporter(&data));
        importer->setNotification(&sink);
        int result = importer->ReadModel(folder.c_str(), "MODEL");
        data.setNotification(nullptr);
        return result;
    }
    RbStory& Story(const char* name) { return *data.m_arStories[data.GetStoryIndexByName(name)]; }
    bool Warned(const std::string& text) const
    {
        return std::find(sink.calls.begin(), sink.calls.end(), "text:" + text) != sink.calls.end();
    }

    RbDataObj data;
    RecordingNotification sink;
    std::unique_ptr<CEtabsImporter> importer;
};

TEST_F(WallAreasImport, AWallAreaBecomesAWallOfItsStory)
{
    Walls();
    Area("1F", "W1", "Wall", "WALL200", "P1");
    Area("1F", "W4", "Floor", "WALL200");   // not a wall area
    Area("2F", "w4", "WALL", "WALL200");    // area names find templates without regard to case
    ASSERT_EQ(Import(), 1);

    ASSERT_EQ(Story("1F").GetWallArray().GetSize(), 1);
    RbWall* w = Story("1F").GetWallArray()[0];
    EXPECT_EQ(w->GetName(), "W1");
    EXPECT_EQ(w->GetID(), 1);
    EXPECT_EQ(w->GetOwner(), &Story("1F"));
    EXPECT_EQ(w->GetClassType(), "RbWall");
    EXPECT_EQ(w->GetPierName(), "P1");
    EXPECT_EQ(w->GetConcreteMat(), 35);           // the later record of the section's name
    EXPECT_EQ(w->GetSizeWord(), 200u);             // the membrane thickness only
    EXPECT_EQ(w->GetStartNode(), 1);
    EXPECT_EQ(w->GetEndNode(), 2);
    EXPECT_EQ(w->StartPoint().x, 0.0);
    EXPECT_EQ(w->EndPoint().x, 6000.0);
    ASSERT_EQ(w->GetCorners().GetSize(), 4);
    EXPECT_NEAR(w->GetCorners()[0].y, 100.0, 1e-9);   // half the thickness to the left of the axis
    EXPECT_EQ(w->GetAswValue(), 0.0f);
    EXPECT_EQ(w->GetShrZoneLeft(), 0.0f);
    ASSERT_EQ(Story("2F").GetWallArray().GetSize(), 1);
    EXPECT_EQ(Story("2F").GetWallArray()[0]->GetName(), "W4");

    // One placeholder of each kind per wall area, the labels "*" where the area has none.
    ASSERT_EQ(importer->GetPierPieces().GetSize(), 2);
    EXPECT_EQ(importer->GetPierPieces()[0].GetPierLabel(), "P1");
    EXPECT_EQ(importer->GetPierPieces()[0].GetAreaName(), "W1");
    EXPECT_EQ(importer->GetPierPieces()[0].GetStory(), &Story("1F"));
    EXPECT_EQ(importer->GetPierPieces()[1].GetPierLabel(), "*");
    ASSERT_EQ(importer->GetFlexurePieces().GetSize(), 2);
    EXPECT_EQ(importer->GetFlexurePieces()[0].GetSpandrelLabel(), "*");
    ASSERT_EQ(importer->GetShearPieces().GetSize(), 2);
    EXPECT_EQ(importer->GetShearPieces()[1].GetAreaName(), "W4");
}

TEST_F(WallAreasImport, ASpandrelAreaBecomesAPieceWithItsSection)
{
    Walls();
    Area("1F", "W2", "Wall", "WALL200", "", "S1", "2F");
    Area("1F", "W3", "Wall", "WALL200", "P9", "S2", "1F");   // no length: skipped with a warning
    fx.Table("Spandrel Section Properties")
        .Row({{"Story", "1F"}, {"Spandrel", "S1"}, {"ThickLeft", 0.0}, {"ThickRight", 0.0}, {"DepthLeft", 600.0},
              {"DepthRight", 800.0}})
        .Row({{"Story", "1f"}, {"Spandrel", "S1"}, {"ThickLeft", 300.0}, {"DepthLeft", 900.0}});  // names byte for byte
    ASSERT_EQ(Import(), 1);

    EXPECT_EQ(Story("1F").GetWallArray().GetSize(), 0);
    ASSERT_EQ(importer->GetSpandrelPieces().GetSize(), 1);
    RbSpandrel* s = importer->GetSpandrelPieces()[0];
    EXPECT_EQ(s->GetName(), "W2");
    // No piece of S1 stands on it in 2F, so the joining of the pieces moves it to its spandrel's story.
    EXPECT_EQ(s->GetOwner(), &Story("2F"));
    EXPECT_EQ(s->m_strSpandrelLabel, "S1");
    EXPECT_EQ(s->m_strLabelStory, "2F");
    EXPECT_EQ(s->GetConcreteMat(), 35);
    EXPECT_EQ(s->GetStartNode(), 1);
    EXPECT_EQ(s->GetEndNode(), 2);
    EXPECT_EQ(s->m_ptEnd.x, 6000.0);
    // The shell thickness stays when the spandrel section gives none; the depth is the larger one.
    EXPECT_EQ(s->GetSize(), (800u << 16) | 200u);
    double e[4] = {1, 1, 1, 1};
    s->GetRelElevation(&e[0], &e[1], &e[2], &e[3]);
    EXPECT_EQ(e[0], 0.0);     // point 4 (point 1 again)
    EXPECT_EQ(e[1], -500.0);  // point 3 (point 2 again)
    EXPECT_EQ(e[2], 0.0);     // point 1
    EXPECT_EQ(e[3], -500.0);  // point 2
    // Placeholders for the piece: no pier, its spandrel label.
    ASSERT_EQ(importer->GetPierPieces().GetSize(), 1);
    EXPECT_EQ(importer->GetPierPieces()[0].GetPierLabel(), "*");
    EXPECT_EQ(importer->GetFlexurePieces()[0].GetSpandrelLabel(), "S1");
    EXPECT_EQ(importer->GetShearPieces()[0].GetAreaName(), "W2");
    EXPECT_TRUE(GetRecentMessageBoxes().empty());
}

TEST_F(WallAreasImport, AreasOnAnUnknownStoryOrWithoutTheirSectionArePassedOver)
{
    Walls();
    Area("9F", "W1", "Wall", "WALL200");        // no such story: no owner for the wall
    Area("1F", "W1", "Wall", "NOPE");            // no such shell section
    Area("1F", "W4", "Wall", "NOPE", "", "S1");  // nor for a spandrel piece
    Area("2F", "W1", "Wall", "WALL200");         // still read
    Area("2F", "W2", "Wall", "WALL200", "", "S1", "2F");
    ASSERT_EQ(Import(), 1);

    EXPECT_EQ(Story("1F").GetWallArray().GetSize(), 0);
    ASSERT_EQ(Story("2F").GetWallArray().GetSize(), 1);
    EXPECT_EQ(Story("2F").GetWallArray()[0]->GetName(), "W1");
    EXPECT_EQ(importer->GetSpandrelPieces().GetSize(), 1);
    EXPECT_EQ(importer->GetPierPieces().GetSize(), 2);
    // One warning per missing name, with the rows it cost.
    EXPECT_TRUE(Warned("警告：表[Area Assignments Summary]中有1行的楼层“9F”在模型中不存在，已跳过这些行。"));
    EXPECT_TRUE(Warned("警告：表[Area Assignments Summary]中有2行的截面“NOPE”在模型中不存在，已跳过这些行。"));
    // The error box once for the step.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"An internal error happens!! :-("});
}

TEST_F(WallAreasImport, WithoutTheAreaTableTheStepSaysSoAndNoWallIsMade)
{
    Walls();
    ASSERT_EQ(Import(), 1);
    EXPECT_TRUE(Warned("警告：该表打开失败或为空"));
    EXPECT_EQ(Story("1F").GetWallArray().GetSize(), 0);
}

TEST_F(WallAreasImport, AnEmptySpandrelSectionTableIsSkippedWithItsWarning)
{
    Walls();
    Area("1F", "W2", "Wall", "WALL200", "", "S1", "1F");
    fx.Table("Spandrel Section Properties");
    ASSERT_EQ(Import(), 1);
    ASSERT_EQ(importer->GetSpandrelPieces().GetSize(), 1);
    EXPECT_EQ(importer->GetSpandrelPieces()[0]->GetSize(), (250u << 16) | 200u);   // the shell section's
    auto at = std::find(sink.calls.begin(), sink.calls.end(), "text:正在读取表[Spandrel Section Properties]...\n");
    ASSERT_NE(at, sink.calls.end());
    ASSERT_NE(at + 1, sink.calls.end());
    EXPECT_EQ(at[1], "text:警告：该表不存在或为空");
}

TEST_F(WallAreasImport, PierGradesComeFromTheOverwritesAndThePreferences)
{
    Walls();
    Area("1F", "W1", "Wall", "WALL200", "P1");
    Area("1F", "W4", "Wall", "WALL200", "p1");   // the second wall of the pier
    Area("2F", "W1", "Wall", "WALL200", "P2");
    Area("2F", "W4", "Wall", "WALL200", "P3");
    fx.Table("Pier Overwrites - Chinese 2002")
        .Row({{"Story", "1f"}, {"PierLbl", "p1"}, {"SeisGrade", "Grade II"}})
        .Row({{"Story", "2F"}, {"PierLbl", "P2"}, {"SeisGrade", "progcalc"}})
        .Row({{"Story", "9F"}, {"PierLbl", "P3"}, {"SeisGrade", "Grade IV"}});   // no such story
    fx.Table("Preferences - Shear Wall Design - Chinese 2002")
        .Row({{"SeisGrade", "Grade III"}})
        .Row({{"SeisGrade", "Grade I"}});
    ASSERT_EQ(Import(), 1);

    RbWall* first = Story("1F").GetWallArray()[0];
    RbWall* second = Story("1F").GetWallArray()[1];
    EXPECT_EQ(first->GetSeisGrade(), "Grade II");
    EXPECT_EQ(first->GetV(1), 0.0);   // an overwrite sets the text only
    EXPECT_EQ(second->GetSeisGrade(), "Grade III");
    EXPECT_EQ(second->GetV(1), 3.0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Story("2F").GetWallArray()[i]->GetSeisGrade(), "Grade III");
        EXPECT_EQ(Story("2F").GetWallArray()[i]->GetV(1), 3.0);
    }
}

TEST_F(WallAreasImport, WithoutPreferencesTheGradeIsNonSeismic)
{
    Walls();
    Area("1F", "W1", "Wall", "WALL200", "P1");
    ASSERT_EQ(Import(), 1);
    EXPECT_EQ(Story("1F").GetWallArray()[0]->GetSeisGrade(), "Non Seismic");
    EXPECT_EQ(Story("1F").GetWallArray()[0]->GetV(1), 0.0);
    EXPECT_TRUE(Warned("警告：该表不存在或为空"));   // for the pier overwrites
}

}  // namespace
