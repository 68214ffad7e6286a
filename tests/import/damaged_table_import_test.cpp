// A table that the export holds but that cannot be read whole is damaged, not missing: whichever
// step reads it (the required-table check, the support reactions, the model steps, the story roles,
// the design results, the late tables), the import fails with the box that names the table and
// SQLite's cause. Only a table that the file's catalogue lacks is missing, and an optional one that
// is missing still leaves the import to go on.
#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/DamagedFiles.h"

#include <cctype>
#include <string>

namespace {

struct TableRead
{
    const char* table;
    bool optional;  // a missing one leaves the import to go on
};

void PrintTo(const TableRead& read, std::ostream* os)
{
    *os << read.table;
}

class DamagedTable : public ImportTest, public ::testing::WithParamInterface<TableRead>
{
protected:
    // The minimal export with every table of the cases present, written; the database's path.
    std::string WriteExport()
    {
        MinimalExport();
        // Grid lines are read only for a coordinate system.
        fx.Table("Coordinate Systems").Row({{"SysName", "GLOBAL"}, {"X", 0.0}, {"Y", 0.0}, {"Rotation", 0.0}});
        for (const char* table : {"Objects and Elements - Joints", "Grid Lines", "Column Connectivity Data",
                                  "Frame Auto Mesh", "Preferences - General Structural Information",
                                  "Concrete Design 2 - Beam Summary Data - Chinese2002", "Frame Section Assignments", "Column Forces"})
            fx.Table(table);
        m_folder = fx.Write();
        return m_folder + "/MODEL.mdb";
    }
    int Import() { return data.ReadData(m_folder.c_str(), "MODEL", 1); }
    std::string Bracketed() const { return std::string("[") + GetParam().table + "]"; }

    std::string m_folder;
    RbDataObj data;
};

TEST_P(DamagedTable, EndsTheImportWithTheBoxNamingTheTableAndTheCause)
{
    const std::string database = WriteExport();
    ASSERT_EQ(Import(), 1) << "the undamaged export imports";
    boxes.clear();
    ASSERT_TRUE(DamageSqliteTablePage(database, GetParam().table));
    EXPECT_EQ(Import(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    const std::string text = boxes[0].text.c_str();
    EXPECT_EQ(text, "table " + Bracketed() + " cannot be read whole: database disk image is malformed");
    EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_OK));
}

TEST_P(DamagedTable, MissingFromTheCatalogueIsMissing)
{
    const std::string database = WriteExport();
    ASSERT_TRUE(DropSqliteTable(database, GetParam().table));
    EXPECT_EQ(Import(), GetParam().optional ? 1 : 0);
    for (const MessageBoxRecord& box : boxes) EXPECT_EQ(box.text.Find("cannot be read"), -1) << box.text.c_str();
    if (!GetParam().optional) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, ("导入数据库中没有" + Bracketed() + "，无法进行后处理！").c_str());
    }
}

// A record damaged inside a sound page passes the count at the table's first use: the read of
// the row finds it, and in a table that the steps read only in part (the mesh table is opened,
// never walked) the read-through after the steps does.
class DamagedRecord : public ImportTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DamagedRecord, EndsTheImportWhetherTheStepsReadTheRowOrNot)
{
    MinimalExport();
    fx.Table(GetParam()).Row({{"Story", "2F"}, {"Line", "B1"}, {"LineType", "Beam"}});
    fx.Table(GetParam()).Row({{"Story", "Story-marked"}, {"Line", "B2"}, {"LineType", "Beam"}});
    const std::string folder = fx.Write();
    ASSERT_TRUE(DamageSqliteRecord(folder + "/MODEL.mdb", "Story-marked"));
    RbDataObj data;
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::string(boxes[0].text.c_str()),
              std::string("table [") + GetParam() + "] cannot be read whole: database disk image is malformed");
}

INSTANTIATE_TEST_SUITE_P(ReadInPartOrWhole, DamagedRecord, ::testing::Values("Frame Auto Mesh", "Frame Local Axes"),
                         [](const ::testing::TestParamInfo<const char*>& tested) {
                             std::string name;
                             for (const char* c = tested.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(
    EachStep, DamagedTable,
    ::testing::Values(TableRead{"Story Data", false},                    // the required tables' check
                      TableRead{"Objects and Elements - Joints", true},  // the support reactions' points
                      TableRead{"Grid Lines", true},                     // the grids
                      TableRead{"Column Connectivity Data", true},       // the frame members
                      TableRead{"Frame Auto Mesh", true},                // a strict table
                      TableRead{"Preferences - General Structural Information", true},  // the story roles
                      TableRead{"Concrete Design 2 - Beam Summary Data - Chinese2002", true},  // the design results
                      TableRead{"Frame Section Assignments", true},       // the non-prismatic beams
                      TableRead{"Column Forces", true}),                 // the late tables
    [](const ::testing::TestParamInfo<TableRead>& tested) {
        std::string name;
        for (const char* c = tested.param.table; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
