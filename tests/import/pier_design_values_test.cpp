// Pier design values: the stations of a pier read for each of its pieces, reduced to one record per
// story and pier with the largest areas of its pieces, and given to the wall of the first piece;
// units, names with apostrophes, pieces without a pier or without rows, and a missing table.
#include "import/DesignValueSteps.h"
#include "model/members/RbWall.h"
#include "tests/import/ModelStepFixture.h"

namespace {

// Station writes its rows under this name and the missing-table test builds its expected warning
// from it, so the two stay in step.
const char kPierTable[] = "Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002";

// Station puts rows in the export and Piece lists what to look up; both must come before Read,
// which runs ReadPierDesign and leaves its records in m_structure.m_arPierResults. Values reach
// the walls only when a test then calls ReducePierResults.
class PierDesignValues : public ModelStepFixture
{
protected:
    // Numbers are stored as given, in the export's own units, so a test using another length code
    // must scale them before the call.
    void Station(const char* story, const char* pier, const char* station, double asLeft, double asRt,
                 double avShear, double zoneLeft = 0.0, double zoneRt = 0.0, double rhoLeft = 0.0, double rhoRt = 0.0,
                 const char* message = "No Message")
    {
        m_fx.Table(kPierTable).Row({{"Story", story}, {"PierLbl", pier}, {"StnLoc", station}, {"AsLeft", asLeft},
                                    {"AsRt", asRt}, {"AvShear", avShear}, {"ShrZoneLeft", zoneLeft},
                                    {"ShrZoneRt", zoneRt}, {"Rho_vLeft", rhoLeft}, {"Rho_vRt", rhoRt},
                                    {"Message", message}});
    }
    // The name must equal a piece's area name within the same story for the wall to receive
    // values. Tests that look only at the records add no wall.
    RbWall* Wall(RbStory* story, const char* name)
    {
        RbWall* wall = new RbWall;
        wall->SetName(name);
        story->GetWallArray().Add(wall);
        return wall;
    }
    // Carries only the lookup keys; the design values are left unset for the read to supply.
    void Piece(RbStory* story, const char* area, const char* pier)
    {
        CPierReinfResult piece;
        piece.SetStory(story);
        piece.SetAreaName(area);
        piece.SetPierLabel(pier);
        m_pieces.Add(piece);
    }
    // The default code 1 is millimetres, which leaves the written numbers unchanged.
    void Read(WORD lengthCode = 1)
    {
        ReadPierDesign(Open(lengthCode), &m_pieces, m_messages);
    }

    // Input of the read: the pieces whose pier rows are looked up.
    CArray<CPierReinfResult, const CPierReinfResult&> m_pieces;
    // Output of the read, filled from the table's rows whether or not a piece asks for them.
    CArray<tagPierMessage, const tagPierMessage&> m_messages;
};

TEST_F(PierDesignValues, EachStationAppendsTheValuesReadSoFarForItsPiece)
{
    RbStory* story = AddStory("5F");
    Station("5F", "P1", "Top", 300.0, 320.0, 0.5, 400.0, 300.0, 0.0025, 0.003);
    // The left zone is smaller here than at the top, 350 against 400, so the 400 expected in the
    // second record can only be carried over. The right zone grows from 300 to 600, and the area
    // is the larger side, 410 against 200.
    Station("5F", "P1", "Bottom", 410.0, 200.0, 0.7, 350.0, 600.0, 0.009, 0.009);
    Piece(story, "W1", "P1");
    Read();
    const CArray<CPierReinfResult, const CPierReinfResult&>& results = m_structure.m_arPierResults;
    ASSERT_EQ(results.GetSize(), 2);
    EXPECT_FLOAT_EQ(results[0].GetAsw(), 320.0f);
    EXPECT_FLOAT_EQ(results[0].GetHAsw(), 0.5f);
    EXPECT_FLOAT_EQ(results[1].GetAsw(), 410.0f);
    EXPECT_FLOAT_EQ(results[1].GetHAsw(), 0.7f);
    EXPECT_FLOAT_EQ(results[1].GetShrZoneLeft(), 400.0f);
    EXPECT_FLOAT_EQ(results[1].GetShrZoneRt(), 600.0f);
    // The ratios are the top station's.
    EXPECT_FLOAT_EQ(results[1].GetRhoVLeft(), 0.0025f);
    EXPECT_FLOAT_EQ(results[1].GetRhoVRt(), 0.003f);
    EXPECT_EQ(results[1].GetAreaName(), "W1");
}

// The records are made by hand, so this covers the reduction alone, without a table.
TEST_F(PierDesignValues, ThePiecesOfAPierGiveOneRecordWithTheirLargestValuesToTheFirstPiecesWall)
{
    RbStory* story = AddStory("5F");
    RbWall* w1 = Wall(story, "W1");
    RbWall* w2 = Wall(story, "W2");
    // Neither record holds every maximum: W1 has the larger shear steel, W2 the larger area and
    // zone. Picking one whole record would therefore fail; each value has to be compared on its
    // own, giving 4.1, 2.0 and 900.
    const struct { const char* area; float asw, hasw, zone; } records[] = {
        {"W1", 3.2f, 2.0f, 500.0f}, {"W2", 4.1f, 1.5f, 900.0f}};
    for (const auto& r : records) {
        CPierReinfResult result;
        result.SetStory(story);
        result.SetPierLabel("P1");
        result.SetAreaName(r.area);
        result.SetAsw(r.asw);
        result.SetHAsw(r.hasw);
        result.SetShrZoneLeft(r.zone);
        m_structure.m_arPierResults.Add(result);
    }
    ReducePierResults(m_structure);
    ASSERT_EQ(m_structure.m_arPierResults.GetSize(), 1);
    EXPECT_FLOAT_EQ(w1->GetAswValue(), 4.1f);
    EXPECT_FLOAT_EQ(w1->GetHAswValue(), 2.0f);
    EXPECT_FLOAT_EQ(w1->GetShrZoneLeft(), 900.0f);   // the longest zone of the pier
    // W2 supplied the largest area, yet stays at zero because the pier's record goes to the wall
    // of its first piece.
    EXPECT_FLOAT_EQ(w2->GetAswValue(), 0.0f);
}

TEST_F(PierDesignValues, PiersOfOneLabelInTwoStoriesStayApart)
{
    RbStory* s1 = AddStory("1F");
    RbStory* s2 = AddStory("2F");
    RbWall* w1 = Wall(s1, "W1");
    // Named W1 like the wall below it, so that only the story tells the two walls and their piers
    // apart.
    RbWall* w2 = Wall(s2, "W1");
    Station("1F", "P1", "Top", 500.0, 0.0, 1.0);
    Station("2F", "P1", "Top", 200.0, 0.0, 0.4);
    Piece(s1, "W1", "P1");
    Piece(s2, "W1", "P1");
    Read();
    // Must follow Read, since it works on the records Read has appended.
    ReducePierResults(m_structure);
    EXPECT_FLOAT_EQ(w1->GetAswValue(), 500.0f);
    EXPECT_FLOAT_EQ(w2->GetAswValue(), 200.0f);
}

// One station written in millimetres, centimetres and metres (the length code) imports alike: areas
// by the square of the code, shear steel per length and zone lengths by the code, ratios as stored.
class PierDesignUnits : public PierDesignValues, public ::testing::WithParamInterface<WORD>
{
};

TEST_P(PierDesignUnits, EveryUnitSystemGivesTheValuesInMillimetres)
{
    const double L = GetParam(), A = L * L;
    RbStory* story = AddStory("1F");
    // With code 10 the area is written as 2000 / 100 = 20 and the shear steel as 0.25 / 10 =
    // 0.025; the import has to multiply by 100 and by 10 to get back to the same figures.
    Station("1F", "P1", "Top", 2000.0 / A, 1200.0 / A, 0.25 / L, 500.0 / L, 400.0 / L, 0.003, 0.004);
    Piece(story, "W1", "P1");
    Read(GetParam());
    ASSERT_EQ(m_structure.m_arPierResults.GetSize(), 1);
    const CPierReinfResult& r = m_structure.m_arPierResults[0];
    EXPECT_FLOAT_EQ(r.GetAsw(), 2000.0f);   // both sides made the larger
    EXPECT_FLOAT_EQ(r.GetHAsw(), 0.25f);
    EXPECT_FLOAT_EQ(r.GetShrZoneLeft(), 500.0f);
    EXPECT_FLOAT_EQ(r.GetShrZoneRt(), 400.0f);
    EXPECT_FLOAT_EQ(r.GetRhoVLeft(), 0.003f);
    EXPECT_FLOAT_EQ(r.GetRhoVRt(), 0.004f);
}

INSTANTIATE_TEST_SUITE_P(LengthCodes, PierDesignUnits, ::testing::Values(1, 10, 1000));

TEST_F(PierDesignValues, NamesWithApostrophesSelectTheirOwnRows)
{
    RbStory* story = AddStory("B'1");
    Station("B'1", "P'1", "Top", 700.0, 0.0, 0.0);
    // A decoy that differs only by the missing apostrophes: if they were dropped in the lookup,
    // its 100 would turn up in place of 700 or beside it.
    Station("B1", "P1", "Top", 100.0, 0.0, 0.0);
    Piece(story, "W1", "P'1");
    Read();
    ASSERT_EQ(m_structure.m_arPierResults.GetSize(), 1);
    EXPECT_FLOAT_EQ(m_structure.m_arPierResults[0].GetAsw(), 700.0f);
}

// No piece names P1, the only pier with a row, so no record may result, while that row's message
// is still collected.
TEST_F(PierDesignValues, PiecesWithoutPierAreNotAskedForAndPiecesWithoutRowsAreReported)
{
    RbStory* story = AddStory("1F");
    Station("1F", "P1", "Top", 100.0, 0.0, 0.0, 0, 0, 0, 0, "Fails");
    // The label "*" stands for no pier: this piece is skipped silently, whereas W2 names a pier
    // that has no rows and draws the warning.
    Piece(story, "W1", "*");
    Piece(story, "W2", "P9");
    Read();
    EXPECT_EQ(m_structure.m_arPierResults.GetSize(), 0);
    EXPECT_TRUE(m_sink.Shown("警告：读取1F，墙“W2”的设计信息失败，或许是在etabs中没有对此墙做设计！"));
    EXPECT_EQ(std::count_if(m_sink.texts.begin(), m_sink.texts.end(),
                            [](const std::string& t) { return t.find("W1") != std::string::npos; }),
              0);
    // Every row of the table gives a message.
    ASSERT_EQ(m_messages.GetSize(), 1);
    EXPECT_EQ(m_messages[0].strMessage, "Fails");
}

TEST_F(PierDesignValues, AMissingTableIsReportedAndChangesNothing)
{
    RbStory* story = AddStory("1F");
    Piece(story, "W1", "P1");
    // Gives the export a different table and no pier table, as Station is never called. The piece
    // above does name a pier, so the empty result is not due to having nothing to look up.
    m_fx.Table("Story Data");
    Read();
    EXPECT_EQ(m_structure.m_arPierResults.GetSize(), 0);
    EXPECT_TRUE(m_sink.Shown(std::string("警告：导入数据库中没有找到表[") + kPierTable +
                             "]，有可能是在etabs中没有做墙的设计，或者导出mdb时没有选择该表， 继续进行后处理将发生不可预料的情况！"));
}

}  // namespace
