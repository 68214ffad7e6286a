// Known values of the shared Access files, through the field readers: GBK text from a Jet 3 file,
// CJK text from Jet 4, Chinese memo messages, singles to the bit, nulls, and a query built from a
// name with an apostrophe.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADORecordset.h"
#include "import/db/SqlQuote.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Opens shared Access files and compares single fields, read through CADORecordset, with values
// fixed in the tests. OpenFile has to succeed before a recordset can use the connection;
// BeamSummary calls it in SetUp for each of its tests, the others call it themselves. Some columns
// are read into several types, because text, float, double and CADOVariant each show something
// different about one stored value.
void OpenFile(CADODataBase& db, const std::string& path)
{
    ASSERT_TRUE(db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path.c_str()));
}

TEST(AccessKnownValues, Jet3TextIsReadAsGbk)
{
    RC_REQUIRE_ACCESS_FILE(file, "ucanaccess_charsetGBK.mdb");
    CADODataBase db;
    OpenFile(db, file);
    CADORecordset rs(&db);
    ASSERT_TRUE(rs.Open(db.GetConnection(), "[table1]"));
    CString text;
    rs.GetFieldValue("field1", text);
    EXPECT_EQ(text, "GBK编码");
}

TEST(AccessKnownValues, Jet4CjkTextIsReadAsGbk)
{
    RC_REQUIRE_ACCESS_FILE(file, "jackcess_testUnicodeCompV2003.mdb");
    CADODataBase db;
    OpenFile(db, file);
    CADORecordset rs(&db);
    ASSERT_TRUE(rs.Open(db.GetConnection(), "SELECT * FROM [Table] WHERE ID = 5"));
    CString text;
    rs.GetFieldValue("Unicode", text);
    EXPECT_EQ(text, "漢字仮名交じり文");
}

// Rows of "[Concrete Design 2 - Beam Summary Data - Chinese2002]" in etabs_synthetic.mdb.
class BeamSummary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_file = AccessTestFile("etabs_synthetic.mdb");
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so no query is tried
        // on an unopened m_db.
        if (m_file.empty()) GTEST_SKIP() << "shared test file etabs_synthetic.mdb is not on this machine";
        OpenFile(m_db, m_file);
    }
    std::string m_file;
    CADODataBase m_db;
};

TEST_F(BeamSummary, SinglesReadBackToTheBitAndWidenExactly)
{
    CADORecordset rs(&m_db);
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT * FROM [Concrete Design 2 - Beam Summary Data - Chinese2002] ORDER BY StnLoc"));
    float asTop = 0, vRebar = 0, stnLoc = 0;
    double asTopWide = 0;
    // The sort puts the largest StnLoc last, so the row is picked by value and not by its place in
    // the file.
    rs.MoveLast();
    rs.GetFieldValue("AsTop", asTop);
    rs.GetFieldValue("AsTop", asTopWide);
    rs.GetFieldValue("VRebar", vRebar);
    rs.GetFieldValue("StnLoc", stnLoc);
    EXPECT_EQ(asTop, 1e-7f);
    // The float nearest to 1e-7 is about 1.00000001168e-7, so the widened value differs from the
    // double 1e-7 and a comparison with that would fail.
    EXPECT_EQ(asTopWide, static_cast<double>(1e-7f));
    EXPECT_EQ(vRebar, 3.4028235e38f);
    EXPECT_EQ(stnLoc, 8.3999996f);
    CString text;
    rs.GetFieldValue("AsTop", text);
    EXPECT_EQ(text, "1.000000012e-007");  // _gcvt with 10 digits of the widened float
}

TEST_F(BeamSummary, ChineseMemoMessagesNullsAndAnApostropheInAQuery)
{
    CADORecordset rs(&m_db);
    // A bare apostrophe would end the SQL text after B; the literal has to read 'B''2'.
    CString sql = "SELECT * FROM [Concrete Design 2 - Beam Summary Data - Chinese2002] WHERE BayID = '" + SqlQuote("B'2") + "'";
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), sql));
    ASSERT_EQ(rs.GetRecordCount(), 1);
    // err starts with a text so that the empty result proves the reader wrote to it.
    CString warn, err = "unchanged";
    rs.GetFieldValue("WarnMsg", warn);
    rs.GetFieldValue("ErrMsg", err);
    EXPECT_EQ(warn, "k*L");
    EXPECT_EQ(err, "");
    // An empty CString cannot show whether the memo was null, so the variant is asked as well.
    CADOVariant raw;
    rs.GetFieldValue("ErrMsg", raw);
    EXPECT_FALSE(raw.IsNull()) << "an empty memo stays an empty text";

    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT * FROM [Concrete Design 2 - Beam Summary Data - Chinese2002] WHERE AsBotCombo = 'comb1'"));
    rs.GetFieldValue("WarnMsg", warn);
    EXPECT_EQ(warn, "剪压比超限") << "text compares without case, as Jet does";
}

TEST_F(BeamSummary, NullsStayNull)
{
    CADORecordset rs(&m_db);
    ASSERT_TRUE(rs.Open(m_db.GetConnection(), "SELECT * FROM [Concrete Design 2 - Beam Summary Data - Chinese2002] WHERE AsTop = 1000"));
    // A null read into a float counts as a successful read and gives 0; starting at 5 shows that
    // the old value is overwritten.
    float asBot = 5.0f;
    EXPECT_TRUE(rs.GetFieldValue("AsBot", asBot));
    EXPECT_EQ(asBot, 0.0f);
    CString memo;
    rs.GetFieldValue("ErrMsg", memo);
    EXPECT_EQ(memo, "截面超筋 O/S #2");
    CADOVariant warn, combo;
    rs.GetFieldValue("WarnMsg", warn);
    rs.GetFieldValue("AsBotCombo", combo);
    EXPECT_TRUE(warn.IsNull());
    EXPECT_TRUE(combo.IsNull());
}

TEST(AccessFiles, NamesWithSpacesDigitsAndQuestionMarksOpen)
{
    RC_REQUIRE_ACCESS_FILE(file, "ucanaccess_weirdObjectNames.mdb");
    CADODataBase db;
    OpenFile(db, file);
    CADORecordset rs(&db);
    // Inside brackets the question marks belong to the name; outside them SQL would take each as a
    // parameter.
    ASSERT_TRUE(rs.Open(db.GetConnection(), "[19 MB 01 BEZAHLT ???]"));
    EXPECT_EQ(rs.GetRecordCount(), 1);
}

TEST(AccessFiles, MissingFileAndMissingTableRaise)
{
    // The first half needs no shared file and so comes before the line that asks for one. The same
    // db is opened again after its failed Open, which must leave it usable.
    CADODataBase db;
    try {
        db.Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/nonexistent/folder/MODEL.mdb");
        FAIL() << "a missing file must raise";
    } catch (const CADOException& e) {
        EXPECT_NE(e.GetText().Find("/nonexistent/folder/MODEL.mdb"), -1) << e.GetText().c_str();
    }
    RC_REQUIRE_ACCESS_FILE(file, "etabs_synthetic.mdb");
    OpenFile(db, file);
    try {
        db.Execute("SELECT COUNT(*) FROM [Frame Release Assignments]");
        FAIL() << "a missing table must raise";
    } catch (const CADOException& e) {
        EXPECT_STREQ(e.GetText().c_str(), "no such table: Frame Release Assignments");
    }
}

}  // namespace
