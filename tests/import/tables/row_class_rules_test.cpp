// The particular rules of the row classes: table names, fresh members, the column/brace flag,
// floats stored in another type, a missing column part-way through a row, nulls, the table probe.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/tables/CBeamDesignForcesSet.h"
#include "import/tables/CColumnBraceConnectivitySet.h"
#include "import/tables/CColumnForcesSet.h"
#include "import/tables/CColumnSummarySet.h"
#include "import/tables/CFrameDesignOverwritesSet.h"
#include "import/tables/CGridLinesSet.h"
#include "import/tables/CShearWallPreferencesSet.h"
#include "import/tables/CStoryDataSet.h"
#include "import/tables/CStoryElevationSet.h"
#include "import/tables/CSupportReactionsSet.h"
#include "import/tables/CSymmReinfPierDataSet.h"
#include "import/tables/CWallAssignsSet.h"
#include "import/tables/TableExists.h"
#include "tests/support/ExportFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the row classes against a real database built in each test. Tables are described through
// m_fx, Open() turns that description into a script and loads it into m_db, and row classes are
// then constructed on that connection. Tables and rows have to be described before Open(), because
// the script is taken at that moment. A row class fills its members with the first record when it
// opens and with the next one on MoveNext(), so most checks compare members before and after those
// calls.
class RowClassRules : public ::testing::Test
{
protected:
    // Returns void because ASSERT_TRUE ends in a plain return; a failure leaves only this helper,
    // and the calling test runs on.
    void Open() { ASSERT_TRUE(m_db.OpenFromScript(m_fx.Script().c_str())); }
    // Declared before m_db, so it is destroyed after the connection.
    ExportFixture m_fx;
    CADODataBase m_db;
};

TEST_F(RowClassRules, DefaultSqlIsTheBracketedTableNameAndConnectTextsAreFixed)
{
    Open();
    EXPECT_EQ(CStoryDataSet(&m_db).GetDefaultSQL(), "[Story Data]");
    // Two row classes share one table, so a table name does not identify its class.
    EXPECT_EQ(CStoryElevationSet(&m_db).GetDefaultSQL(), "[Story Data]");
    EXPECT_EQ(CWallAssignsSet(&m_db).GetDefaultSQL(), "[Wall/Slab/Deck/Opening Assigns]");
    EXPECT_EQ(CSymmReinfPierDataSet(&m_db).GetDefaultSQL(), "[Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002]");
    EXPECT_EQ(CStoryDataSet(&m_db).GetDefaultConnect(), "ODBC;DSN=ETABS_DNS");
    EXPECT_EQ(CSupportReactionsSet(&m_db).GetDefaultConnect(), "ODBC;DSN=");
    EXPECT_EQ(CGridLinesSet(&m_db).GetDefaultConnect(), ".mdb");
    EXPECT_FALSE(CColumnForcesSet(&m_db).GetDefaultConnect().IsEmpty());
    EXPECT_EQ(CShearWallPreferencesSet(&m_db).GetDefaultConnect(), "");
}

TEST_F(RowClassRules, NullsGiveEmptyTextsAndZerosAndAFreshSetHoldsThemToo)
{
    // A nullptr cell becomes a database NULL, as the IsNull() check on the raw value confirms.
    m_fx.Table("Grid Lines").Row({{"SysName", nullptr}, {"GridCoord", nullptr}, {"SortID", nullptr}, {"GridID", "A"}});
    Open();
    CGridLinesSet set(&m_db);
    // Read before set.Open(), so these values come from construction, not from a record.
    EXPECT_EQ(set.SysName, "");
    EXPECT_EQ(set.GridCoord, 0.0f);
    ASSERT_TRUE(set.Open());
    EXPECT_EQ(set.GridID, "A");
    EXPECT_EQ(set.SysName, "");
    EXPECT_EQ(set.GridCoord, 0.0f);
    EXPECT_EQ(set.SortID, 0);
    CADOVariant raw;
    // The member alone cannot tell NULL from a stored 0; the raw value can.
    set.GetFieldValue("GridCoord", raw);
    EXPECT_TRUE(raw.IsNull());
}

TEST_F(RowClassRules, AFloatColumnStoredAsDoubleLeavesItsMemberOnEveryRow)
{
    // Forces the column type to DOUBLE, although the member it feeds is a float.
    m_fx.Table("Story Data").Column("Elevation", "DOUBLE");
    m_fx.Table("Story Data").Row({{"Story", "2F"}, {"Height", 3000.0}, {"Elevation", 6000.0}});
    m_fx.Table("Story Data").Row({{"Story", "1F"}, {"Height", 3500.0}, {"Elevation", 3000.0}});
    Open();
    CStoryDataSet set(&m_db);
    ASSERT_TRUE(set.Open());
    EXPECT_EQ(set.Story, "2F");
    // The stored 6000 is not converted: the member keeps the 0 of a fresh set, with no exception
    // and Open() still succeeding.
    EXPECT_EQ(set.Elevation, 0.0f);
    set.MoveNext();
    EXPECT_EQ(set.Story, "1F");
    // Height, whose type is not overridden, is still read, so the mismatch costs only its own
    // column.
    EXPECT_EQ(set.Height, 3500.0f);
    EXPECT_EQ(set.Elevation, 0.0f);
}

TEST_F(RowClassRules, ColumnBraceFlagChoosesTheTableAndTheFirstColumn)
{
    m_fx.Table("Column Connectivity Data").Row({{"Column", "C1"}, {"IEndPt", "1"}});
    m_fx.Table("Brace Connectivity Data").Row({{"Brace", "D1"}, {"IEndPt", "2"}});
    Open();
    CColumnBraceConnectivitySet set(1, &m_db);
    EXPECT_EQ(set.GetDefaultSQL(), "[Column Connectivity Data]");
    ASSERT_TRUE(set.Open());
    EXPECT_EQ(set.Column, "C1");
    set.Close();
    // The flag is changed between Close() and the next Open(), which takes both its table and its
    // first column from it.
    set.SetIsColumn(0);
    EXPECT_EQ(set.GetDefaultSQL(), "[Brace Connectivity Data]");
    ASSERT_TRUE(set.Open());
    // The member is named Column in both modes; with the flag at 0 it holds the Brace value.
    EXPECT_EQ(set.Column, "D1");
    EXPECT_EQ(set.IEndPt, "2");
}

TEST_F(RowClassRules, NewOverwritesLayoutOnAnOldTableStopsAtLMajor)
{
    // Gives the table the old class's columns under the name the new class reads. XLMajor is
    // filled, yet it does not stand in for the missing LMajor.
    m_fx.TableAs("CFrameDesignOverwritesOldSet").Row({{"Story", "1F"}, {"SDGrade", "二级"}, {"BmGravFact", 0.6}, {"XLMajor", 1.0}});
    Open();
    CFrameDesignOverwritesSet set(&m_db);
    try {
        set.Open();
        // Reached only when Open() does not throw. A try block is used here because the text and
        // table of the exception are checked too.
        FAIL() << "the new layout cannot read the old table";
    } catch (const CADOException& e) {
        EXPECT_STREQ(e.GetText().c_str(),
                     "table [Overwrites - Concrete Frame Design - Chinese 2002] cannot be read whole: column not found: LMajor");
        EXPECT_EQ(e.GetTable(), "[Overwrites - Concrete Frame Design - Chinese 2002]");
    }
    // Members are filled in column order: those ahead of LMajor keep what was read before the
    // throw, while LMajor and TorsCover stay at 0.
    EXPECT_EQ(set.Story, "1F");
    EXPECT_EQ(set.SDGrade, "二级");
    EXPECT_EQ(set.BmGravFact, 0.6f);
    EXPECT_EQ(set.LMajor, 0.0f);
    EXPECT_EQ(set.TorsCover, 0.0f);
}

TEST_F(RowClassRules, BeamDesignForcesReadTheGroupingQueryOnlyAndCaseOfNamesIsIgnored)
{
    ExportTable& forces = m_fx.Table("Beam Design Forces");
    forces.Row({{"Story", "1F"}, {"Beam", "B1"}, {"V2", -120.5}});
    // Differs from the row above only in case, so both fall into one group: three rows give two
    // records.
    forces.Row({{"Story", "1f"}, {"Beam", "b1"}, {"V2", 80.0}});
    forces.Row({{"Story", "2F"}, {"Beam", "B1"}, {"V2", 10.0}});
    Open();
    CBeamDesignForcesSet set(&m_db);
    EXPECT_THROW(set.Open(), CADOException) << "the bare table has no max_v2";
    CString sql;
    // The alias must be max_v2, the column the class looks for. GetDefaultSQL() already carries
    // the brackets, so %s needs none.
    sql.Format("SELECT Story,Beam,MAX(abs(V2)) As max_v2 FROM %s GROUP BY story,Beam ORDER BY Story", set.GetDefaultSQL().c_str());
    ASSERT_TRUE(set.Open(sql));
    EXPECT_EQ(set.GetRecordCount(), 2);
    // ORDER BY puts 1F first, and its value is the larger of |-120.5| and |80|. Without abs the
    // result would be 80.
    EXPECT_EQ(set.max_v2, 120.5);
}

TEST_F(RowClassRules, PunctuatedColumnNamesAreReadAsSpelled)
{
    m_fx.Table("Concrete Design 1 - Column Summary Data - Chinese2002").Row({{"N/fc*A", 0.45}, {"N/fc*AMsg", "轴压比"}});
    m_fx.Table("Preferences - Shear Wall Design - Chinese 2002").Row({{"IP-Max", 0.04}, {"RebarA/LUnits", "cm2/m"}});
    Open();
    CColumnSummarySet columns(&m_db);
    ASSERT_TRUE(columns.Open());
    // 0.45 has no exact binary form, so the expected value needs the f suffix to equal the float
    // member.
    EXPECT_EQ(columns.N_fc_A, 0.45f);
    EXPECT_EQ(columns.N_fc_AMsg, "轴压比");
    CShearWallPreferencesSet prefs(&m_db);
    ASSERT_TRUE(prefs.Open());
    EXPECT_EQ(prefs.IP_Max, 0.04f);
    EXPECT_EQ(prefs.RebarA_LUnits, "cm2/m");
}

TEST_F(RowClassRules, TableProbeFindsPresentTablesEmptyOrNotAndUsesTheNameUnchanged)
{
    // Naming a table without adding rows still creates it, with no records.
    m_fx.Table("Support Reactions");
    Open();
    EXPECT_EQ(TableExists(&m_db, "[Support Reactions]"), 1);
    EXPECT_EQ(TableExists(&m_db, "[support reactions]"), 1);
    EXPECT_EQ(TableExists(&m_db, "[Story Data]"), 0);
    EXPECT_EQ(TableExists(&m_db, "Support Reactions"), 0) << "no brackets are added";
    CSupportReactionsSet set(&m_db);
    // An empty table makes Open() return false instead of throwing, unlike a missing column.
    EXPECT_FALSE(set.Open());
    CADODataBase closed;
    EXPECT_EQ(TableExists(&closed, "[Support Reactions]"), 0);
}

}  // namespace
