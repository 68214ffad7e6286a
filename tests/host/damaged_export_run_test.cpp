// rcmodel on a generated export with one table damaged: whichever step reads the table, the job
// ends with status 1, says on standard error which table could not be read and why, and leaves
// an existing archive as it was. The same export without an optional table still imports.
#include "tests/host/HostRun.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

const char kPreviousArchive[] = "the archive saved before";

class DamagedExportRun : public ::testing::TestWithParam<const char*>
{
protected:
    // One generated export for all the cases; each works on a copy of its files.
    static void SetUpTestSuite()
    {
        s_generated = new TempFolder;
        HostRunResult run = RunProgram("rcmodel-genexport", "--stories 2 --bays 2 2 --core " + s_generated->Path() + "x M",
                                       s_generated->Path());
        ASSERT_EQ(run.status, 0) << run.err;
    }
    static void TearDownTestSuite()
    {
        delete s_generated;
        s_generated = nullptr;
    }

    // A copy of the export in the case's folder, and an archive saved before; the database's path.
    std::string CopyExport()
    {
        for (const char* file : {"M.mdb", "M.$et"})
            m_folder.Write(file, ReadFileBytes(s_generated->Path() + "x/" + file));
        m_archive = m_folder.Write("M.rcm", kPreviousArchive);
        return m_folder.Path() + "M.mdb";
    }
    HostRunResult Run()
    {
        const std::string exportFolder = m_folder.Path().substr(0, m_folder.Path().size() - 1);
        return RunJob({exportFolder.c_str(), "M", "--save", m_archive.c_str()});
    }

    static TempFolder* s_generated;
    TempFolder m_folder;
    std::string m_archive;
};

TempFolder* DamagedExportRun::s_generated = nullptr;

TEST_P(DamagedExportRun, EndsWithStatusOneNamingTheTableAndItsCauseAndKeepsTheArchive)
{
    const std::string database = CopyExport();
    ASSERT_TRUE(DamageSqliteTablePage(database, GetParam()));
    HostRunResult run = Run();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("rcmodel: nothing was imported from "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("  table [" + std::string(GetParam()) + "] cannot be read whole: database disk image is malformed\n"),
              std::string::npos)
        << run.err;
    // The reasons are the failure's: an optional table the export lacks is a note, not one of them.
    const std::string reasons = run.err.substr(run.err.find("rcmodel: nothing was imported from "));
    EXPECT_EQ(reasons.find(u8"该表不存在或为空"), std::string::npos) << reasons;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFileBytes(m_archive), kPreviousArchive);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfStep, DamagedExportRun,
                         ::testing::Values("Story Data", "Objects and Elements - Joints", "Column Connectivity Data",
                                           "Frame Assignments Summary", "Frame Auto Mesh",
                                           "Concrete Design 1 - Column Summary Data - Chinese2002", "Column Forces"),
                         [](const ::testing::TestParamInfo<const char*>& tested) {
                             std::string name;
                             for (const char* c = tested.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(DamagedExportRun, WithoutAnOptionalTableTheExportStillImportsAndSaysSo)
{
    const std::string database = CopyExport();
    ASSERT_TRUE(DropSqliteTable(database, "Frame Auto Mesh"));
    HostRunResult run = Run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(u8"[Frame Auto Mesh]: 警告：该表不存在或为空"), std::string::npos) << run.out;
    EXPECT_NE(ReadFileBytes(m_archive), kPreviousArchive);
}

}  // namespace
