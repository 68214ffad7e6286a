/*
 * Checks the steel figures a column derives from recorded station values, from its reinforcement
 * slots and from the section record its size word selects. The fixture links column to story and
 * story to structure, because bar counts and rebar degrees are looked up along that path.
 */
#include "model/members/RbColumn.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <gtest/gtest.h>

// Reaches the station maxima that only the design-results import reads.
class RbColumnInspector
{
public:
    static float Asc(const RbColumn& c) { return c.GetAsc(); }
    static float Asx(const RbColumn& c) { return c.GetAsx(); }
    static float Asy(const RbColumn& c) { return c.GetAsy(); }
};

namespace {

// Record 0 with 4 bars along x and 3 along y, degrees (2, 1); record 1 with degrees (3, 1).
class DesignValues : public ::testing::Test
{
protected:
    DesignValues() : story(&structure)
    {
        for (BYTE degree : {2, 3}) {
            CSectionRecord* record = new CSectionRecord;
            record->SetPattern(4, 3);
            record->SetRebarDegree(degree, 1);
            structure.m_arSections.Add(record);
        }
        column.SetOwner(&story);
    }

    // Declared before the story, which is constructed with its address.
    RbStructure structure;
    RbStory story;
    RbColumn column;
};

} // namespace

TEST_F(DesignValues, StationMaximaStartFromZero)
{
    EXPECT_EQ(RbColumnInspector::Asc(column), 0.0f);
    EXPECT_EQ(RbColumnInspector::Asx(column), 0.0f);
    EXPECT_EQ(RbColumnInspector::Asy(column), 0.0f);

    // The maximum starts at zero, so a negative record cannot lower it.
    column.__AddAscRecToArray(-5.0f);
    EXPECT_EQ(RbColumnInspector::Asc(column), 0.0f);
    column.__AddAscRecToArray(300.0f);
    column.__AddAscRecToArray(250.0f);
    column.__AddAsmRecToArray(200.0f);
    EXPECT_EQ(RbColumnInspector::Asc(column), 300.0f);
    // The two inner bars of 200 plus two corner bars of 300, the larger corner record, make 1000;
    // along y a single inner bar makes 800.
    EXPECT_EQ(RbColumnInspector::Asx(column), 200.0f * 2 + 600.0f);   // 4 bars along x
    EXPECT_EQ(RbColumnInspector::Asy(column), 200.0f * 1 + 600.0f);   // 3 along y
}

TEST_F(DesignValues, TotalSteelCountsEachCornerBarOnce)
{
    column.SetRein(0, 1000.0);
    column.SetRein(1, 800.0);
    column.SetRein(2, 300.0);
    // 2 × (1000 + 800) counts each of the four corner bars of 300 twice, so 1200 comes off,
    // leaving 2400.
    EXPECT_EQ(column.GetReinAs(), 2 * 1800.0f - 1200.0f);
}

TEST_F(DesignValues, RebarDegreesCompareThroughTheSections)
{
    RbColumn other;
    other.SetOwner(&story);
    EXPECT_EQ(column.IsRebarDegreeEqual(&other), 1);
    // A zero low half makes the high half a record index, here record 1 with degree 3 against 2.
    other.SetSize(0x00010000);
    EXPECT_EQ(column.IsRebarDegreeEqual(&other), 0);
    other.SetSize(0x02580190);            // own size: 255, 255
    EXPECT_EQ(column.IsRebarDegreeEqual(&other), 0);
    EXPECT_EQ(column.IsRebarDegreeEqual(nullptr), 0);
}
