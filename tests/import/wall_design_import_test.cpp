// The design values of walls and spandrels through the whole model import: a pier's results on its
// wall, the brief walls of a pier of two pieces with its message, and a spandrel stored in two
// stories whose lower piece is dropped while the upper one takes the steel and the shear of its
// story; the same spandrel without its upper piece moves up and takes them there.
#include "import/CEtabsImporter.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"

#include <gtest/gtest.h>

namespace {

class WallDesignImport : public ImportTest
{
protected:
    // Points 1 (0, 0), 2 (2000, 0), 3 (5000, 0); walls W1 (1-2) and W2 (2-3) of pier P1, and the
    // spandrel panel A1 (1-2) whose lower corners stand at the level below its story.
    void Core()
    {
        MinimalExport();
        fx.Table("Point Coordinates")
            .Row({{"Point", "2"}, {"X", 2000.0}, {"Y", 0.0}})
            .Row({{"Point", "3"}, {"X", 5000.0}, {"Y", 0.0}});
        fx.Table("Material Properties").Row({{"Material", "C30"}, {"DesignType", "Concrete"}, {"ConcFc", 30.0}});
        fx.Table("Shell Section Properties")
            .Row({{"Section", "WALL200"}, {"Material", "C30"}, {"MembThick", 200.0}, {"BendThick", 200.0}});
        WallTemplate("W1", "1", "2");
        WallTemplate("W2", "2", "3");
        WallTemplate("A1", "1", "2");
    }
    void WallTemplate(const char* wall, const char* p1, const char* p2)
    {
        fx.Table("Wall Connectivity Data")
            .Row({{"Wall", wall}, {"NumPoints", 4}, {"Point1", p1}, {"Point2", p2}, {"Point3", p2}, {"Point4", p1},
                  {"Pt1Story", "Below"}, {"Pt2Story", "Below"}, {"Pt3Story", "Same"}, {"Pt4Story", "Same"}});
    }
    void Area(const char* story, const char* area, const char* pier, const char* spandrel = "",
              const char* spandStory = "")
    {
        fx.Table("Area Assignments Summary")
            .Row({{"Story", story}, {"Area", area}, {"AreaType", "Wall"}, {"Section", "WALL200"}, {"Pier", pier},
                  {"Spandrel", spandrel}, {"SpandStory", spandStory}});
    }
    void SpandrelResults(const char* story, double top, double aVertLeft, double aVertRight)
    {
        fx.Table("Shearwalls - Spandrel Flexure Data - Chinese 2002")
            .Row({{"Story", story}, {"SpandLbl", "S1"}, {"StnLoc", "Left"}, {"TopSteel", top}, {"BotSteel", top / 2},
                  {"Message", "No Message"}})
            .Row({{"Story", story}, {"SpandLbl", "S1"}, {"StnLoc", "Right"}, {"TopSteel", top}, {"BotSteel", top / 2},
                  {"Message", "No Message"}});
        fx.Table("Shearwalls - Spandrel Shear Data - Chinese 2002")
            .Row({{"Story", story}, {"SpandLbl", "S1"}, {"StnLoc", "Left"}, {"AVert", aVertLeft}, {"Message", "No Message"}})
            .Row({{"Story", story}, {"SpandLbl", "S1"}, {"StnLoc", "Right"}, {"AVert", aVertRight},
                  {"Message", "Shear exceeds"}});
    }
    int Import()
    {
        std::string folder = fx.Write();
        return data.ReadData(folder.c_str(), "MODEL", 1);
    }
    RbStory& Story(const char* name) { return *data.m_arStories[data.GetStoryIndexByName(name)]; }

    RbDataObj data;
};

TEST_F(WallDesignImport, APiersResultsReachItsFirstWallAndItsBriefWall)
{
    Core();
    Area("1F", "W1", "P1");
    Area("1F", "W2", "P1");
    fx.Table("Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002")
        .Row({{"Story", "1F"}, {"PierLbl", "P1"}, {"StnLoc", "Top"}, {"AsLeft", 900.0}, {"AsRt", 800.0},
              {"AvShear", 0.4}, {"ShrZoneLeft", 500.0}, {"ShrZoneRt", 450.0}, {"Message", "No Message"}})
        .Row({{"Story", "1F"}, {"PierLbl", "P1"}, {"StnLoc", "Bottom"}, {"AsLeft", 1200.0}, {"AsRt", 1000.0},
              {"AvShear", 0.6}, {"ShrZoneLeft", 600.0}, {"ShrZoneRt", 400.0}, {"Message", "Pier overstressed"}});
    ASSERT_EQ(Import(), 1);

    CMyArray<RbWall*, RbWall*>& walls = Story("1F").GetWallArray();
    ASSERT_EQ(walls.GetSize(), 2);
    EXPECT_FLOAT_EQ(walls[0]->GetAswValue(), 1200.0f);
    EXPECT_FLOAT_EQ(walls[0]->GetHAswValue(), 0.6f);
    EXPECT_FLOAT_EQ(walls[0]->GetShrZoneLeft(), 600.0f);
    EXPECT_FLOAT_EQ(walls[0]->GetShrZoneRt(), 450.0f);
    EXPECT_FLOAT_EQ(walls[1]->GetAswValue(), 0.0f);
    // The two pieces of the pier are one wall of the brief, from the first end to the last.
    CMyArray<RbWall*, RbWall*>& brief = Story("1F").GetWallsForReifBriefArray();
    ASSERT_EQ(brief.GetSize(), 1);
    EXPECT_EQ(std::min(brief[0]->m_ptStart.x, brief[0]->m_ptEnd.x), 0.0);
    EXPECT_EQ(std::max(brief[0]->m_ptStart.x, brief[0]->m_ptEnd.x), 5000.0);
    EXPECT_EQ(brief[0]->GetWarnMsg(), "Pier overstressed");
}

TEST_F(WallDesignImport, TheLowerPieceOfASpandrelIsDroppedAndTheUpperTakesItsStorysResults)
{
    Core();
    Area("1F", "A1", "", "S1", "2F");
    Area("2F", "A1", "", "S1", "2F");
    SpandrelResults("1F", 999.0, 9.0, 9.0);   // the lower story's own results name no piece
    SpandrelResults("2F", 450.0, 0.5, 0.7);
    ASSERT_EQ(Import(), 1);

    EXPECT_EQ(Story("1F").GetSpandrelArray().GetSize(), 0);
    ASSERT_EQ(Story("2F").GetSpandrelArray().GetSize(), 1);
    RbSpandrel* s = Story("2F").GetSpandrelArray()[0];
    EXPECT_FLOAT_EQ(s->GetTopSteelForLeft(), 450.0f);
    EXPECT_FLOAT_EQ(s->GetBotSteelForRt(), 225.0f);
    EXPECT_FLOAT_EQ(s->GetAVert(), 0.7f);   // the larger of its two stations
    EXPECT_EQ(s->GetWarnMsg(), "Shear exceeds");
    // Both pieces stay among the spandrels as exported.
    EXPECT_EQ(Story("1F").GetEtabsSpandrelsArray().GetSize(), 1);
    EXPECT_EQ(Story("2F").GetEtabsSpandrelsArray().GetSize(), 1);
}

TEST_F(WallDesignImport, AnUpperPieceAloneMovesToItsSpandrelsStoryAndTakesTheResultsThere)
{
    Core();
    Area("1F", "A1", "", "S1", "2F");
    SpandrelResults("2F", 450.0, 0.5, 0.7);
    ASSERT_EQ(Import(), 1);

    EXPECT_EQ(Story("1F").GetSpandrelArray().GetSize(), 0);
    ASSERT_EQ(Story("2F").GetSpandrelArray().GetSize(), 1);
    RbSpandrel* s = Story("2F").GetSpandrelArray()[0];
    EXPECT_EQ(s->GetOwner(), &Story("2F"));
    EXPECT_FLOAT_EQ(s->GetTopSteelForRt(), 450.0f);
    EXPECT_FLOAT_EQ(s->GetAVert(), 0.7f);
}

}  // namespace
