// A damaged Access export is not one that lacks the table: a table definition whose row count
// disagrees with its pages, a file cut short before a table's data, a reader process that was
// stopped. Each is made at test time from a copy of the shared synthetic ETABS file.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADOTableSource.h"
#include "import/tables/TableExists.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const char kFile[] = "etabs_synthetic.mdb";

struct AccessDamage
{
    const char* name;
    const char* table;
    // Damages the bytes of the copy; the place of the table in the whole file is given.
    std::function<void(std::string&, const AccessTablePlace&)> apply;
    bool stopReaders;  // the readers of the tables get no time
    const char* told;  // the reader's cause
};

void PrintTo(const AccessDamage& damage, std::ostream* os)
{
    *os << damage.name;
}

class DamagedAccessExport : public ::testing::TestWithParam<AccessDamage>
{
protected:
    void TearDown() override { ResetAccessReadTimeLimit(); }
};

// The probe that every step runs before it reads a table answers "absent" from the file's catalogue
// alone: a table that is there but cannot be read whole raises the reader's cause with the table's
// name, where it used to answer "no such table" and let the import go on without it.
TEST_P(DamagedAccessExport, TheTableProbeRaisesTheReadersCauseNamingTheTable)
{
    const AccessDamage& damage = GetParam();
    RC_REQUIRE_ACCESS_FILE(original, kFile);
    const AccessTablePlace place = LocateAccessTable(original, damage.table);
    ASSERT_FALSE(place.dataPages.empty()) << "the table has no data page in " << kFile;
    ASSERT_GT(place.dataPages.front(), place.definitionPage) << "the damage must leave the table definition whole";

    TempFolder folder;
    std::string bytes = ReadFileBytes(original);
    damage.apply(bytes, place);
    CADODataBase db;
    ASSERT_TRUE(db.Open(CString("Data Source=") + folder.Write("MODEL.mdb", bytes).c_str()));
    if (damage.stopReaders) SetAccessReadTimeLimit(0, 0);
    EXPECT_EQ(TableExists(&db, "[Control Parameters]"), 0) << "a table the catalogue lacks is missing";
    const std::string bracketed = std::string("[") + damage.table + "]";
    try {
        TableExists(&db, bracketed.c_str());
        ADD_FAILURE() << "a damaged table was taken for a whole one";
    } catch (const CADOException& e) {
        const std::string text = e.GetText().c_str();
        EXPECT_EQ(e.GetTable(), bracketed.c_str());
        EXPECT_EQ(text.find("table " + bracketed + " cannot be read whole: "), 0u) << text;
        EXPECT_NE(text.find(damage.told), std::string::npos) << "missing \"" << damage.told << "\" in: " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CopiesOfTheSyntheticExport, DamagedAccessExport,
    ::testing::Values(
        AccessDamage{"DefinitionCountsOneRowMore", "Story Data",
                     [](std::string& b, const AccessTablePlace& p) {
                         Put16(b, p.definitionPage * p.pageSize + p.tableRowsOffset, p.rows + 1);
                     },
                     false, "rows are missing (41 rows read, 42 expected)"},
        AccessDamage{"DefinitionCountsOneRowLess", "Point Coordinates",
                     [](std::string& b, const AccessTablePlace& p) {
                         Put16(b, p.definitionPage * p.pageSize + p.tableRowsOffset, p.rows - 1);
                     },
                     false, "more rows than the table definition counts (441 rows read, 441 expected)"},
        AccessDamage{"FileCutBeforeTheTablesData", "Story Data",
                     [](std::string& b, const AccessTablePlace& p) { b.resize(p.dataPages.front() * p.pageSize); }, false,
                     "cannot be read"},
        AccessDamage{"ReaderStopped", "Story Data", [](std::string&, const AccessTablePlace&) {}, true, "was stopped"}),
    [](const ::testing::TestParamInfo<AccessDamage>& c) { return std::string(c.param.name); });

}  // namespace
