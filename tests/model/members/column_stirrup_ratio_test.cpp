#include "model/members/RbColumn.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"

#include <gtest/gtest.h>

namespace {

// Section record 0 "C600" (C30, stirrups of degree 1, HPB235) and record 1 "SPIRAL600" with spiral
// lateral reinforcement; a grade II tied column of record 0 with axial ratio 0.3 and a short shear
// span (2.0), whose ratio is then the short-column minimum.
class StirrupRatio : public ::testing::Test
{
protected:
    StirrupRatio() : story(&structure)
    {
        AddRecord("C600", "Ties");
        AddRecord("SPIRAL600", "Spiral");
        column.SetOwner(&story);
        column.SetSize(0);
        column.SetType(1);
        column.SetV(1, 2.0);
        column.SetV(2, 2.0);
        column.SetV(3, 3.5);
        column.SetAxialFactor(0.3);
        column.__SetSecID("c600");
    }

    void AddRecord(const char* name, const char* latReinf)
    {
        CSectionRecord* record = new CSectionRecord;
        record->SetSectionName(name);
        record->SetShape(CSectionRecord::kindRectangle, 600, 600);
        record->SetMaterialType(1);
        record->SetMaterial("C30");
        record->SetRebarDegree(2, 1);
        record->SetLatReinf(latReinf);
        structure.m_arSections.Add(record);
    }

    RbStructure structure;
    RbStory story;
    RbColumn column;
};

} // namespace

TEST_F(StirrupRatio, ComputedOnceThenKept)
{
    EXPECT_DOUBLE_EQ(column.GetRowDens(), 0.012);
    column.SetV(1, 4.0);
    column.SetV(2, 5.0);
    column.SetSeismicIntensity(9);
    EXPECT_DOUBLE_EQ(column.GetRowDens(), 0.012);
}

TEST_F(StirrupRatio, AnIntensityNotYetSetIsNotNine)
{
    RbColumn nine(column);
    nine.SetSeismicIntensity(9);
    EXPECT_DOUBLE_EQ(nine.GetRowDens(), 0.015);
    RbColumn eight(column);
    eight.SetSeismicIntensity(8);
    EXPECT_DOUBLE_EQ(eight.GetRowDens(), 0.012);
    EXPECT_DOUBLE_EQ(column.GetRowDens(), 0.012);
}

TEST_F(StirrupRatio, UnusableColumnsAreComputedAgainOnEveryCall)
{
    column.SetV(1, 0.0);                       // "Non Seismic"
    EXPECT_EQ(column.GetRowDens(), 0.0);
    column.SetV(1, 5.0);
    EXPECT_EQ(column.GetRowDens(), 0.0);
    column.SetV(1, 2.0);
    column.__SetSecID("");
    EXPECT_EQ(column.GetRowDens(), -1.0);
    column.__SetSecID("C600");
    EXPECT_DOUBLE_EQ(column.GetRowDens(), 0.012);
}

TEST_F(StirrupRatio, LateralReinforcementOfTheNamedRecord)
{
    // A longer shear span: the spiral rule of the named record gives a different ratio from ties.
    column.SetV(2, 3.0);
    RbColumn spiral(column);
    spiral.__SetSecID("Spiral600");
    double ties = column.GetRowDens();
    EXPECT_GT(ties, 0.0);
    EXPECT_LT(spiral.GetRowDens(), ties);

    // No record of that name: the text is empty and the ratio is that of ties.
    RbColumn unnamed(column);
    unnamed.__SetSecID("NONE");
    EXPECT_DOUBLE_EQ(unnamed.GetRowDens(), ties);
}

// A copy answers as the original does, whether the original had computed its ratio or not.
TEST_F(StirrupRatio, CopiesAnswerAsTheOriginal)
{
    RbColumn staleCopy(column);
    EXPECT_DOUBLE_EQ(staleCopy.GetRowDens(), column.GetRowDens());

    column.SetV(1, 4.0);                       // changes nothing once computed
    RbColumn computedCopy(column);
    computedCopy.SetV(2, 9.0);
    EXPECT_DOUBLE_EQ(computedCopy.GetRowDens(), 0.012);

    column.SetOffsetData(12.7, -3.2);
    RbColumn placed(column);
    double x = 0.0, y = 0.0;
    placed.GetOffsetData(x, y);
    EXPECT_EQ(x, 12.7);
    EXPECT_EQ(y, -3.2);
    EXPECT_EQ(placed.GetOffset(1), CSize(12, -3));

    // Design records and messages are not copied.
    column.__AddAscRecToArray(5.0f);
    column.SetWarnMsg("w");
    RbColumn plain(column);
    EXPECT_EQ(plain.GetWarnMsg(), CString());
}

TEST_F(StirrupRatio, LoadingMakesTheRatioStaleAgain)
{
    EXPECT_DOUBLE_EQ(column.GetRowDens(), 0.012);
    CArchive out(CArchive::store);
    column.Save(out);
    RbColumn loaded;
    loaded.SetOwner(&story);
    CArchive in(out.GetStoredBytes().data(), out.GetStoredBytes().size());
    loaded.Load(in, 1);
    loaded.SetV(2, 5.0);                       // the ratio is computed from the loaded values
    loaded.SetV(3, 5.0);
    EXPECT_NE(loaded.GetRowDens(), 0.012);
}
