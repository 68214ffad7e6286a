// An SQLite export is read as one version of the file for the whole import, whoever else has it
// open: nothing is written beside it, and an interrupted write or a writer's lock is told as such.
#include "import/CEtabsImporter.h"
#include "import/db/CADOStore.h"
#include "import/db/CADOTableSource.h"
#include "model/members/RbSpandrel.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A second program's connection to the export.
class Writer
{
public:
    explicit Writer(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &m_db), SQLITE_OK); }
    ~Writer() { sqlite3_close(m_db); }
    void Run(const std::string& sql) { ASSERT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db); }

private:
    sqlite3* m_db = nullptr;
};

class SqliteExportSnapshot : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        ResetADOTableCache();
    }
    void TearDown() override
    {
        ResetSqliteLockWait();
        ResetADOTableCache();
        ImportTest::TearDown();
    }
    // A copy of the export as fx states it, in the journal mode given ("DELETE" or "WAL"), in
    // the folder given; the folder's path without the final "/".
    std::string CopyOfExport(const TempFolder& to, const char* journalMode)
    {
        if (m_written.empty()) m_written = fx.Write();
        const std::string folder = to.Path().substr(0, to.Path().size() - 1);
        for (const char* name : {"/MODEL.mdb", "/MODEL.$et"})
            std::filesystem::copy_file(m_written + name, folder + name);
        Writer(folder + "/MODEL.mdb").Run(std::string("PRAGMA journal_mode = ") + journalMode);
        return folder;
    }
    bool HasBox(const char* text) const
    {
        for (const MessageBoxRecord& box : boxes)
            if (box.text.Find(text) != -1) return true;
        return false;
    }
    RbDataObj data;

private:
    std::string m_written;
};

const char* const kJournalModes[] = {"DELETE", "WAL"};

// ReadData's result on the export in a read-only folder, for a user who may not write there: the
// superuser writes in any folder, so the import then runs in a child process that has given up
// its rights.
int ImportAsAUserWhoMayNotWriteThere(const std::string& folder)
{
    if (geteuid() != 0) {
        RbDataObj imported;
        return imported.ReadData(folder.c_str(), "MODEL", 1);
    }
    pid_t child = fork();
    if (child == 0) {
        const gid_t nogroup = 65534;
        const uid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 || setuid(nobody) != 0) _exit(2);
        RbDataObj imported;
        _exit(imported.ReadData(folder.c_str(), "MODEL", 1) == 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
}

// The writer commits after the model is read and before its design results are: they come from
// the version the model came from.
TEST_F(SqliteExportSnapshot, ACommitBetweenTheModelAndItsDesignResultsIsNotSeen)
{
    MinimalExport();
    fx.Table("Spandrel Overwrites - Chinese 2002").Row({{"Story", "1F"}, {"SpandLbl", "S1"}, {"SeisGrade", "Grade I"}});
    for (const char* mode : kJournalModes) {
        SCOPED_TRACE(mode);
        TempFolder copy;
        const std::string folder = CopyOfExport(copy, mode);
        CEtabsImporter importer(&data);
        ASSERT_EQ(importer.ReadModel(folder.c_str(), "MODEL"), 1);
        RbStory* story = nullptr;
        for (int i = 0; i < data.m_arStories.GetSize(); ++i)
            if (data.m_arStories[i]->GetName() == "1F") story = data.m_arStories[i];
        ASSERT_NE(story, nullptr);
        RbSpandrel* spandrel = new RbSpandrel;
        spandrel->m_strSpandrelLabel = "S1";
        story->GetSpandrelArray().Add(spandrel);

        Writer writer(folder + "/MODEL.mdb");
        writer.Run("UPDATE [Spandrel Overwrites - Chinese 2002] SET SeisGrade = 'Grade IV'");
        ASSERT_EQ(importer.ReadDesignResults(folder.c_str(), "MODEL"), 1);
        EXPECT_EQ(spandrel->GetSeisGrade(), "Grade I");
        data.Empty();
    }
}

// No -journal, -wal or -shm is made or left, so a read-only folder reads as a writable one.
TEST_F(SqliteExportSnapshot, AnExportIsReadWithoutAnythingWrittenBesideItInAnyFolder)
{
    struct Case
    {
        const char* journalMode;
        bool readOnlyFolder;
    } cases[] = {{"DELETE", false}, {"WAL", false}, {"DELETE", true}, {"WAL", true}};
    MinimalExport();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.journalMode) + (c.readOnlyFolder ? " read-only folder" : ""));
        TempFolder copy;
        const std::string folder = CopyOfExport(copy, c.journalMode);
        const std::vector<std::string> before = FilesIn(folder);
        const std::string bytes = ReadFileBytes(folder + "/MODEL.mdb");
        if (c.readOnlyFolder) chmod(folder.c_str(), 0555);
        RbDataObj imported;
        const int result = c.readOnlyFolder ? ImportAsAUserWhoMayNotWriteThere(folder) : imported.ReadData(folder.c_str(), "MODEL", 1);
        EXPECT_EQ(result, 1) << (boxes.empty() ? "" : boxes.back().text.c_str());
        chmod(folder.c_str(), 0755);
        EXPECT_EQ(FilesIn(folder), before);
        EXPECT_TRUE(ReadFileBytes(folder + "/MODEL.mdb") == bytes) << "the export changed";
    }
}

// A journal that only its writer could roll back: the export is refused with that reason and the
// journal is left as it is.
TEST_F(SqliteExportSnapshot, AHotJournalIsToldAsAnInterruptedWrite)
{
    ExportWithoutStories();
    const std::string folder = fx.Write();
    ExportFixture source;
    std::filesystem::copy_file(folder + "/MODEL.mdb", source.Folder() + "/MODEL.mdb");
    {
        // The writer stops in the middle of its transaction: its journal and its half-written file
        // are what a crash leaves.
        Writer writer(source.Folder() + "/MODEL.mdb");
        writer.Run("PRAGMA synchronous = OFF");  // the journal's header is written whole at once
        writer.Run("BEGIN");
        writer.Run("UPDATE [Point Coordinates] SET X = X + 1");
        for (const char* name : {"/MODEL.mdb", "/MODEL.mdb-journal"})
            std::filesystem::copy_file(source.Folder() + name, folder + name, std::filesystem::copy_options::overwrite_existing);
    }
    const std::string journal = ReadFileBytes(folder + "/MODEL.mdb-journal");
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(data.ReadData(folder.c_str(), "MODEL", 1), 0);
    EXPECT_TRUE(HasBox("an interrupted write left a journal beside the export")) << (boxes.empty() ? "" : boxes.back().text.c_str());
    EXPECT_TRUE(ReadFileBytes(folder + "/MODEL.mdb-journal") == journal);
}

// A writer in the middle of its commit holds the file's lock: a short hold is waited out, a long
// one ends the import with what kept it out.
TEST_F(SqliteExportSnapshot, AWriterHoldingTheLockIsWaitedForBrieflyThenReported)
{
    struct Case
    {
        double holdSeconds;
        double waitSeconds;
        int result;
    } cases[] = {{0.3, 3.0, 1}, {0.8, 0.2, 0}};
    MinimalExport();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holdSeconds);
        boxes.clear();
        TempFolder copy;
        const std::string folder = CopyOfExport(copy, "DELETE");
        SetSqliteLockWait(c.waitSeconds);
        Writer writer(folder + "/MODEL.mdb");
        writer.Run("BEGIN EXCLUSIVE");
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(c.holdSeconds));
            writer.Run("COMMIT");
        });
        RbDataObj imported;
        const int result = imported.ReadData(folder.c_str(), "MODEL", 1);
        release.join();
        EXPECT_EQ(result, c.result);
        if (c.result == 0) {
            EXPECT_TRUE(HasBox("the export is locked by a program writing it")) << (boxes.empty() ? "" : boxes.back().text.c_str());
        }
    }
}

}  // namespace
