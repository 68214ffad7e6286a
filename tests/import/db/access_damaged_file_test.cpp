// Damaged Access files: a row whose stored layout disagrees with its table, a file cut short, a
// data page lost, a table definition whose row count is wrong. Each is made at test time from a
// copy of a shared file and must end in CADOException naming the table, never in a crash or in
// a table that silently lacks rows.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADORecordset.h"
#include "import/db/CADOStore.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// The first row of a table's first data page: where it starts and ends in the file.
struct RowPlace
{
    size_t start = 0, end = 0;  // end: the row's last byte
};

RowPlace FirstRow(const std::string& bytes, const AccessTablePlace& place)
{
    const size_t page = place.dataPages.at(0) * place.pageSize;
    const size_t offsets = page + place.rowCountOffset + 2;
    RowPlace row;
    row.start = page + (Get16(bytes, offsets) & 0x1fff);
    row.end = page + place.pageSize - 1;  // the first row fills the page from its end
    return row;
}

// Reads the whole table through the layer, as an import step does; the text of the failure.
std::string OpenFailure(const std::string& path, const char* table)
{
    ResetADOTableCache();
    CADODataBase db;
    try {
        if (!db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path.c_str())) return "not opened";
        CADORecordset rs(&db);
        rs.Open(db.GetConnection(), CString("[") + table + "]");
    } catch (const CADOException& e) {
        return e.GetText().c_str();
    }
    return "";
}

struct Damage
{
    const char* name;
    const char* file;
    const char* table;
    // Damages the bytes of the file; the place of the table in the undamaged file is given.
    std::function<void(std::string&, const AccessTablePlace&)> apply;
    std::vector<const char*> told;  // what the message must say besides the table's name
};

class AccessDamage : public ::testing::TestWithParam<Damage>
{
};

TEST_P(AccessDamage, EndsInAnErrorNamingTheTable)
{
    const Damage& damage = GetParam();
    RC_REQUIRE_ACCESS_FILE(original, damage.file);
    AccessTablePlace place = LocateAccessTable(original, damage.table);
    ASSERT_FALSE(place.dataPages.empty()) << "the table has no data page in " << damage.file;
    ASSERT_GT(place.dataPages.front(), place.definitionPage) << "the damage must leave the table definition whole";

    TempFolder folder;
    std::string bytes = ReadFileBytes(original);
    ASSERT_EQ(OpenFailure(folder.Write("whole.mdb", bytes), damage.table), "") << "the undamaged copy reads";
    damage.apply(bytes, place);
    std::string text = OpenFailure(folder.Write("damaged.mdb", bytes), damage.table);
    EXPECT_NE(text.find(damage.table), std::string::npos) << text;
    for (const char* part : damage.told) EXPECT_NE(text.find(part), std::string::npos) << "missing \"" << part << "\" in: " << text;
}

// The project table of the MS Project file: one row of 74 columns, among them yes/no columns.
const char kProjectFile[] = "jackcess_test2V2003.mdb";
const char kProjects[] = "MSP_PROJECTS";
// A parish table of two data pages and 30 rows.
const char kParishFile[] = "meza_r.mdb";
const char kParish[] = "St_Peters_London_Docks";

INSTANTIATE_TEST_SUITE_P(
    CopiesOfSharedFiles, AccessDamage,
    ::testing::Values(
        Damage{"RowCountFarAboveTheColumns", kProjectFile, kProjects,
               [](std::string& b, const AccessTablePlace& p) { Put16(b, FirstRow(b, p).start, 30000); },
               {"holds 30000 columns where the table has 74", "0 rows read, 1 expected"}},
        Damage{"RowCountOneAboveTheColumns", kProjectFile, kProjects,
               [](std::string& b, const AccessTablePlace& p) { Put16(b, FirstRow(b, p).start, 75); },
               {"holds 75 columns where the table has 74"}},
        Damage{"VariableColumnTableReachesBeforeTheRow", kProjectFile, kProjects,
               [](std::string& b, const AccessTablePlace& p) {
                   RowPlace row = FirstRow(b, p);
                   const unsigned mask = (Get16(b, row.start) + 7) / 8;
                   Put16(b, row.end - mask - 1, 0xfff0);
               },
               {"damaged layout"}},
        Damage{"FileCutBeforeTheLastDataPage", kParishFile, kParish,
               [](std::string& b, const AccessTablePlace& p) { b.resize(p.dataPages.back() * p.pageSize); },
               {"cannot be read", "rows read, 30 expected"}},
        Damage{"DataPageZeroed", kParishFile, kParish,
               [](std::string& b, const AccessTablePlace& p) {
                   std::memset(&b[p.dataPages.front() * p.pageSize], 0, static_cast<size_t>(p.pageSize));
               },
               {"rows are missing", "rows read, 30 expected"}},
        Damage{"DefinitionCountsOneRowMore", kParishFile, kParish,
               [](std::string& b, const AccessTablePlace& p) { Put16(b, p.definitionPage * p.pageSize + p.tableRowsOffset, p.rows + 1); },
               {"rows are missing (30 rows read, 31 expected)"}},
        Damage{"DefinitionCountsOneRowLess", kParishFile, kParish,
               [](std::string& b, const AccessTablePlace& p) { Put16(b, p.definitionPage * p.pageSize + p.tableRowsOffset, p.rows - 1); },
               {"more rows than the table definition counts (29 rows read, 29 expected)"}}),
    [](const ::testing::TestParamInfo<Damage>& c) { return std::string(c.param.name); });

}  // namespace
