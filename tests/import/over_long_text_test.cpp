// A text cell longer than any field of the model holds is not loaded: the table reads with the cell
// null, and the import warns of it, naming the table, the row and the column.
#include "import/db/CADOConnection.h"
#include "import/db/CADODataBase.h"
#include "import/db/CADOStore.h"
#include "import/tables/CStoryDataSet.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Repeated(const std::string& piece, long times)
{
    std::string text;
    for (long i = 0; i < times; ++i) text += piece;
    return text;
}

class OverLongText : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        ResetADOTableCache();
    }
    void TearDown() override
    {
        ResetADOTableCache();
        ImportTest::TearDown();
    }
};

// Up to the limit in characters (whatever their bytes) a text loads; one more is refused, whether
// the table is read in place or copied, and whether rows were read before the long one.
TEST_F(OverLongText, ATextOfMoreCharactersThanTheLimitIsRefusedAndTheRestOfTheRowReads)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool refused;
    } cases[] = {
        {"the limit in ASCII", Repeated("a", kLongestText), false},
        {"the limit in two-byte characters", Repeated("中", kLongestText), false},
        {"one character more", Repeated("a", kLongestText + 1), true},
    };
    for (bool copied : {false, true}) {
        for (bool longRowFirst : {true, false}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (copied ? ", copied" : ", in place") +
                             (longRowFirst ? ", first row" : ", second row"));
                ResetADOTableCache();
                ExportFixture export_;
                if (copied) export_.Table("Story Data").Column("SimilarTo", "VARCHAR(64)");
                if (!longRowFirst) export_.Table("Story Data").Row({{"Story", "2F"}, {"Elevation", 6000.0}, {"SimilarTo", "1F"}});
                export_.Table("Story Data").Row({{"Story", "1F"}, {"Elevation", 3000.0}, {"SimilarTo", c.text}});
                if (longRowFirst) export_.Table("Story Data").Row({{"Story", "2F"}, {"Elevation", 6000.0}, {"SimilarTo", "1F"}});
                export_.Write();
                CADODataBase db;
                ASSERT_TRUE(db.Open(export_.ConnectionText()));
                CStoryDataSet set(&db);
                ASSERT_TRUE(set.Open());
                std::vector<std::string> rows;
                for (; !set.IsEOF(); set.MoveNext()) {
                    rows.push_back(std::string(set.Story.c_str()) + "|" + std::to_string(set.Elevation));
                    if (set.Story == "1F") {
                        EXPECT_EQ(set.SimilarTo.GetLength() > 0, !c.refused);
                    } else {
                        EXPECT_EQ(set.SimilarTo, "1F");
                    }
                }
                const std::vector<std::string> twoRows = {"1F|3000.000000", "2F|6000.000000"};
                EXPECT_EQ(rows, longRowFirst ? twoRows : std::vector<std::string>(twoRows.rbegin(), twoRows.rend()));
                const std::vector<CRefusedText>& refused = db.GetConnection()->GetRefusedTexts();
                ASSERT_EQ(refused.size(), c.refused ? 1u : 0u);
                if (c.refused) {
                    EXPECT_EQ(refused[0].table, "Story Data");
                    EXPECT_EQ(refused[0].column, "SimilarTo");
                    EXPECT_EQ(refused[0].row, longRowFirst ? 1 : 2);
                }
            }
        }
    }
}

// Rows put in order by the layer are all held at once: a text too long to load among them makes
// the table be read from its copy, which holds the text as null, and the order is kept.
TEST_F(OverLongText, RowsPutInOrderHoldTheLongTextAsNull)
{
    ExportFixture export_;
    export_.Table("Story Data").Row({{"Story", "2F"}, {"Elevation", 6000.0}, {"SimilarTo", "1F"}});
    export_.Table("Story Data").Row({{"Story", "1F"}, {"Elevation", 3000.0}, {"SimilarTo", Repeated("z", kLongestText + 1)}});
    export_.Table("Story Data").Row({{"Story", "3F"}, {"Elevation", 9000.0}, {"SimilarTo", "1F"}});
    export_.Write();
    CADODataBase db;
    ASSERT_TRUE(db.Open(export_.ConnectionText()));
    CStoryDataSet set(&db);
    ASSERT_TRUE(set.OpenInOrder(set.GetDefaultSQL(), {"Story"}));
    std::vector<std::string> rows;
    for (; !set.IsEOF(); set.MoveNext()) rows.push_back(std::string(set.Story.c_str()) + "|" + set.SimilarTo.c_str());
    EXPECT_EQ(rows, (std::vector<std::string>{"1F|", "2F|1F", "3F|1F"}));
    ASSERT_EQ(db.GetConnection()->GetRefusedTexts().size(), 1u);
    EXPECT_EQ(db.GetConnection()->GetRefusedTexts()[0].row, 2);
}

// A table the steps name but read only in part (here, counted) is read through when they end:
// a text too long to load in it is found and warned of then.
TEST_F(OverLongText, ATableReadOnlyInPartIsCheckedWhenTheReadsEnd)
{
    ExportFixture export_;
    export_.Table("Story Data").Row({{"Story", "2F"}, {"Elevation", 6000.0}, {"SimilarTo", Repeated("y", kLongestText + 1)}});
    export_.Write();
    CADODataBase db;
    ASSERT_TRUE(db.Open(export_.ConnectionText()));
    db.Execute("SELECT COUNT(*) FROM [Story Data]");
    EXPECT_TRUE(db.GetConnection()->GetRefusedTexts().empty());
    db.ReadThroughUnreadTables();
    ASSERT_EQ(db.GetConnection()->GetRefusedTexts().size(), 1u);
    EXPECT_EQ(db.GetConnection()->GetRefusedTexts()[0].row, 1);
}

TEST_F(OverLongText, TheImportWarnsOfTheCellNamingTheTableTheRowAndTheColumn)
{
    ExportWithoutStories();
    AddStory("2F", 3000.0, 6000.0, "None");
    AddStory("1F", 3000.0, 3000.0, Repeated("x", kLongestText + 10).c_str());
    AddStory("BASE", 0.0, 0.0);
    RecordingNotification sink;
    RbDataObj data;
    EXPECT_EQ(ReadExport(data, &sink), 1);
    const std::string warning = "警告：表[Story Data]第2行的字段“SimilarTo”中的文本多于65535个字符，长于模型的任何字段所能存放的，未予读取！";
    ASSERT_NE(sink.ClassOf(warning), nullptr) << "reports: " << sink.Texts().size();
    EXPECT_EQ(*sink.ClassOf(warning), ReportClass::Doubtful);
}

}  // namespace
