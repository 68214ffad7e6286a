// An SQLite export from another writer, which declares its columns the SQLite way (REAL for every
// floating-point column, INTEGER, varchar), imports to the same model as the export that declares
// the Access types: no number reads 0 because its column says REAL.
#include "tests/host/HostRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string SummaryBody(const std::string& out)
{
    size_t line = out.find('\n');
    return line == std::string::npos ? out : out.substr(line + 1);
}

TEST(SqliteExportOtherWriter, ColumnsDeclaredTheSqliteWayImportToTheSameModel)
{
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "sqlite3 is not installed";
    TempFolder folder;
    HostRunResult generated = RunProgram("rcmodel-genexport", "--stories 3 --bays 2 2 --core " + folder.Path() + "a M",
                                         folder.Path());
    ASSERT_EQ(generated.status, 0) << generated.err;
    const std::string a = folder.Path() + "a", b = folder.Path() + "b";
    const std::string redeclare =
        "mkdir '" + b + "' && cp '" + a + "/M.$et' '" + b + "/' && sqlite3 '" + a + "/M.mdb' .dump | sed -E " +
        "'s/ (SINGLE|DOUBLE)([,)])/ REAL\\2/g; s/ LONG([,)])/ INTEGER\\1/g; s/ TEXT COLLATE NOCASE/ varchar/g' | sqlite3 '" +
        b + "/M.mdb'";
    ASSERT_EQ(std::system(redeclare.c_str()), 0);
    HostRunResult original = RunJob({a.c_str(), "M"});
    HostRunResult other = RunJob({b.c_str(), "M"});
    ASSERT_EQ(original.status, 0) << original.err;
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_NE(original.out.find("     1  STORY1                      0         4500         4500"), std::string::npos)
        << original.out;
    EXPECT_EQ(SummaryBody(other.out), SummaryBody(original.out));
}

}  // namespace
