// The reader process of an Access file ends with its host, is held to the processor time it
// uses (not to the time that passes), keeps libmdb's flood of messages from the host's standard
// error, and is replaced when it dies, so that only the table it was reading fails.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADOStore.h"
#include "import/db/CADOTableSource.h"
#include "import/db/ChildProcessRun.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

const char kFile[] = "etabs_synthetic.mdb";
const char kLargeTable[] = "Frame Assignments Summary";

// Waits up to `limit` for a child of this process to end; true when it has.
bool EndsWithin(pid_t pid, std::chrono::milliseconds limit)
{
    const auto until = Clock::now() + limit;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        if (Clock::now() > until) return false;
        usleep(10000);
    }
}

std::string TextOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const CADOException& e) {
        return e.GetText().c_str();
    }
    return "no exception";
}

// Starts a host process whose reader spins, as libmdb does on some damaged files, with the
// given budget; the reader's process id comes back in reader.
pid_t StartHostOfASpinningReader(double budgetSeconds, pid_t& reader)
{
    int report[2];
    if (pipe(report) != 0) return -1;
    const pid_t host = fork();
    if (host == 0) {
        close(report[0]);
        ChildCpuBudget budget;
        budget.limitSeconds = budgetSeconds;
        ChildProcess child([](const std::string&, const ChildSend&) -> std::string { for (volatile unsigned long n = 0;; n = n + 1) {} },
                           budget);
        const pid_t id = child.Id();
        if (write(report[1], &id, sizeof(id)) != sizeof(id)) _exit(1);
        try {
            child.Ask("", "table T of F.mdb");
        } catch (...) {
        }
        _exit(0);
    }
    close(report[1]);
    if (host > 0 && read(report[0], &reader, sizeof(reader)) != static_cast<ssize_t>(sizeof(reader))) reader = 0;
    close(report[0]);
    return host;
}

// The state letter of a process in /proc ('Z' once it has ended but is not yet waited for; 0
// when it is gone) and the processor time it has used, in clock ticks.
char StateOf(pid_t pid, long* ticks = nullptr)
{
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!stat) return 0;
    char state = 0;
    long user = 0, system = 0;
    if (std::fscanf(stat, "%*d (%*[^)]) %c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &state, &user, &system) != 3) state = 0;
    std::fclose(stat);
    if (ticks) *ticks = user + system;
    return state;
}

// The host's readers are re-parented to this process when the host ends, so that the test can
// tell a reader that ended from one that runs on, and wait for it.
class HostOfAReader : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }
    void TearDown() override
    {
        if (m_reader > 0 && !EndsWithin(m_reader, std::chrono::milliseconds(0))) {
            kill(m_reader, SIGKILL);
            EndsWithin(m_reader, std::chrono::seconds(5));
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    pid_t m_reader = 0;
};

using HostKilled = HostOfAReader;

// Waits until the reader is spinning on the host's request: it has used more processor time
// than its start takes.
bool Spinning(pid_t reader)
{
    const auto until = Clock::now() + std::chrono::seconds(10);
    const long startTicks = sysconf(_SC_CLK_TCK) / 10;
    for (long ticks = 0; StateOf(reader, &ticks) != 0 && ticks < startTicks;) {
        if (Clock::now() > until) return false;
        usleep(5000);
    }
    return true;
}

TEST_P(HostKilled, TheReaderIsGoneWithinASecond)
{
    const pid_t host = StartHostOfASpinningReader(600, m_reader);
    ASSERT_GT(host, 0);
    ASSERT_GT(m_reader, 0);
    ASSERT_TRUE(Spinning(m_reader));
    ASSERT_EQ(kill(host, GetParam()), 0);
    ASSERT_TRUE(EndsWithin(host, std::chrono::seconds(5)));
    EXPECT_TRUE(EndsWithin(m_reader, std::chrono::seconds(1))) << "the reader runs on without its host";
    m_reader = 0;
}

INSTANTIATE_TEST_SUITE_P(Signals, HostKilled, ::testing::Values(SIGKILL, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& c) { return std::string(c.param == SIGKILL ? "SIGKILL" : "SIGTERM"); });

// A host that is stopped cannot stop its reader: the reader holds itself to the budget.
TEST_F(HostOfAReader, AReaderWhoseHostIsStoppedEndsWhenItHasUsedItsBudget)
{
    const pid_t host = StartHostOfASpinningReader(1, m_reader);
    ASSERT_GT(host, 0);
    ASSERT_GT(m_reader, 0);
    ASSERT_TRUE(Spinning(m_reader));
    ASSERT_EQ(kill(host, SIGSTOP), 0);
    const auto until = Clock::now() + std::chrono::seconds(20);
    char state = StateOf(m_reader);
    while (state != 'Z' && state != 0 && Clock::now() < until) {
        usleep(20000);
        state = StateOf(m_reader);
    }
    EXPECT_EQ(state, 'Z') << "the reader runs on while its host is stopped";
    kill(host, SIGKILL);
    EndsWithin(host, std::chrono::seconds(5));
}

// A reader that asks for more memory than its parent had and a generous allowance besides is
// refused it: it is running away on a damaged file. A sanitizer's shadow memory leaves no room
// for the limit, so there is none in such a build.
TEST(ReaderLimits, AReaderIsRefusedMemoryFarBeyondItsParents)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "no address space limit under a sanitizer";
#endif
    const std::string text = TextOf([] {
        RunInChildProcess(
            [](const ChildSend&) {
                // Never touched, so that without a limit it costs nothing; kept where the compiler
                // cannot leave the allocation out.
                static char* volatile block = nullptr;
                block = new char[8ull << 30];
                delete[] block;
                return std::string("allocated");
            },
            10, "table T of F.mdb");
    });
    EXPECT_EQ(text, "the reader of table T of F.mdb ended with code 0 and no answer");
}

// What a reader writes to its standard error never reaches the host's: the first lines go into
// the failure's text, with no byte that steers a terminal, and the others are counted.
TEST(ReaderMessages, AFloodOfMessagesIsCountedAndOnlyItsFirstLinesAreTold)
{
    ChildCpuBudget budget;
    budget.limitSeconds = 60;
    ChildProcess reader(
        [](const std::string& request, const ChildSend&) -> std::string {
            std::fprintf(stderr, "Warning: \x1b]0;title\x07 in a name\n");  // bytes of the file, which would steer a terminal
            for (int i = 0; i < 500000; ++i) std::fprintf(stderr, "Warning: page %d is not a data page\n", i);
            if (request == "fail") throw CADOException(CADOException::errDecode, "damaged row 3");
            return "whole";
        },
        budget);
    ::testing::internal::CaptureStderr();
    const std::string answer = reader.Ask("read", "table T of F.mdb");
    const std::string text = TextOf([&] { reader.Ask("fail", "table T of F.mdb"); });
    const std::string hostErrors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, "whole");
    EXPECT_EQ(hostErrors, "");
    EXPECT_EQ(text.find("damaged row 3; libmdb wrote: Warning: ?]0;title? in a name / Warning: page 0 is not a data page / "), 0u)
        << text;
    EXPECT_NE(text.find("(and 499993 more lines)"), std::string::npos) << text;
    EXPECT_LT(text.size(), 4096u);
    EXPECT_TRUE(reader.Alive()) << "the reader's own error leaves it serving";
}

// libmdb writes some 60 MB of warnings a second while it loops in the catalogue of this file.
TEST(ReaderMessages, TheImportOfAFileOnWhichLibmdbFloodsWritesLittleToStandardError)
{
    RC_REQUIRE_ACCESS_FILE(original, "ucanaccess_githubIssue16.accdb");
    const std::string bytes = CatalogueLoopCopy(ReadFileBytes(original));
    ASSERT_FALSE(bytes.empty());
    TempFolder folder;
    const std::string path = folder.Write("flood.accdb", bytes);
    ResetADOTableCache();
    SetAccessReadTimeLimit(1, 0);
    ::testing::internal::CaptureStderr();
    const std::string text = TextOf([&] {
        CADODataBase db;
        db.Open(CString("Data Source=") + path.c_str());
    });
    const std::string hostErrors = ::testing::internal::GetCapturedStderr();
    ResetAccessReadTimeLimit();
    EXPECT_LT(hostErrors.size(), 1u << 20);
    EXPECT_NE(text.find("the table list of " + path), std::string::npos) << text;
    EXPECT_NE(text.find("more lines)"), std::string::npos) << text;
    EXPECT_EQ(text.find("damaged"), std::string::npos) << "the reader did not say the file is damaged: " << text;
}

class ReaderOfTheSyntheticFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        m_path = AccessTestFile(kFile);
        if (m_path.empty()) GTEST_SKIP() << kFile << " is not on this machine";
    }
    void TearDown() override
    {
        ResetAccessReadTimeLimit();
        sqlite3_close(m_db);
    }

    long long Rows(const std::string& table)
    {
        sqlite3_stmt* count = nullptr;
        long long rows = -1;
        if (sqlite3_prepare_v2(m_db, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &count, nullptr) == SQLITE_OK
            && sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
        return rows;
    }

    sqlite3* m_db = nullptr;
    std::string m_path;
};

// Stopped for three times the time the file's readers may use: the reader used none of it.
TEST_F(ReaderOfTheSyntheticFile, AReaderStoppedLongerThanItsBudgetIsNotRefused)
{
    SetAccessReadTimeLimit(1, 0);
    CMdbTableSource source(m_path, false);
    const pid_t reader = source.ReaderId();
    ASSERT_GT(reader, 0);
    ASSERT_EQ(kill(reader, SIGSTOP), 0);
    std::thread resume([reader] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        kill(reader, SIGCONT);
    });
    const std::string text = TextOf([&] { source.CopyTable("Story Data", m_db); });
    resume.join();
    EXPECT_EQ(text, "no exception");
    EXPECT_EQ(Rows("Story Data"), 41);
    EXPECT_EQ(source.ReaderId(), reader) << "one reader serves the file";
}

TEST_F(ReaderOfTheSyntheticFile, AReaderThatDiesMidTableFailsThatTableAndANewReaderServesTheRest)
{
    CMdbTableSource source(m_path, false);
    const pid_t first = source.ReaderId();
    ASSERT_EQ(kill(first, SIGSTOP), 0);  // so that the table cannot be read whole before the reader dies
    std::thread killer([first] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(first, SIGKILL);
    });
    const std::string text = TextOf([&] { source.CopyTable(kLargeTable, m_db); });
    killer.join();
    EXPECT_EQ(text, std::string("the reader of table ") + kLargeTable + " of " + m_path + " crashed (signal 9)");
    EXPECT_EQ(Rows(kLargeTable), -1) << "no part of the failed table is left";

    source.CopyTable("Story Data", m_db);
    source.CopyTable(kLargeTable, m_db);
    EXPECT_EQ(Rows("Story Data"), 41);
    EXPECT_EQ(Rows(kLargeTable), 200000);
    EXPECT_NE(source.ReaderId(), first);
    EXPECT_GT(source.ReaderId(), 0);
}

}  // namespace
