// Access files are read by child processes: what the reader answers comes back, and a reader
// that fails, crashes, quits or spins ends in CADOException naming what it was reading, never
// in a crash or a hang of the import. A file on which libmdb itself loops for ever shows it.
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADOStore.h"
#include "import/db/CADOTableSource.h"
#include "import/db/ChildProcessRun.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Runs small jobs in child processes and checks what reaches the parent. A job gets a function for
// sending parts and its return value is the answer; RunInChildProcess also takes a limit in
// seconds, a text naming what is read and, in some calls, a receiver for the parts. The
// parameterised suite covers children that end without an answer, the next tests cover parts,
// errors passed on and a failing receiver, and the last one goes through CADODataBase::Open under
// a lowered time limit.
struct ReaderEnd
{
    // The generator below makes this the suffix of the test's name, so it must be unique and hold
    // only letters, digits or underscores.
    const char* name;
    std::function<std::string(const ChildSend&)> work;
    const char* told;  // in the exception's text
};

class ReaderProcess : public ::testing::TestWithParam<ReaderEnd>
{
};

TEST_P(ReaderProcess, EndsInAnErrorNamingWhatItRead)
{
    try {
        // The limit of 1.0 is the "1 s" that the Spins case looks for in the text.
        RunInChildProcess(GetParam().work, 1.0, "table T of F.mdb");
        FAIL() << "no exception";
    } catch (const CADOException& e) {
        std::string text = e.GetText().c_str();
        EXPECT_NE(text.find("table T of F.mdb"), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().told), std::string::npos) << text;
    }
}

// The volatile counter keeps the compiler from removing the endless loop of Spins. Quits and Spins
// spell out std::string because they have no return statement to deduce it from.
INSTANTIATE_TEST_SUITE_P(
    Ends, ReaderProcess,
    ::testing::Values(ReaderEnd{"Killed", [](const ChildSend&) { kill(getpid(), SIGKILL); return std::string(); }, "crashed (signal 9)"},
                      ReaderEnd{"Quits", [](const ChildSend&) -> std::string { std::exit(1); }, "ended with code 1"},
                      ReaderEnd{"Spins", [](const ChildSend&) -> std::string { for (volatile unsigned long n = 0;; n = n + 1) {} },
                                "more than the 1 s that the readers of the file may use together, and was stopped"}),
    [](const ::testing::TestParamInfo<ReaderEnd>& c) { return std::string(c.param.name); });

TEST(ReaderProcessAnswer, PartsInOrderThenTheAnswerAndTheReadersOwnErrorComeBackWhole)
{
    // The length 20 is 4 + 1 + 15 bytes; without it the string would end at the zero byte, after
    // "part".
    std::string big("part\0with zero bytes", 20);
    big += std::string(1 << 20, 'x');  // more than a pipe holds at once
    std::vector<std::string> parts;
    std::string answer = RunInChildProcess(
        [&](const ChildSend& send) {
            send("first");
            send(big);
            // An empty part must arrive as an element of its own, neither dropped nor taken for
            // the end.
            send("");
            return std::string("answer");
        },
        10, "t", [&](const std::string& part) { parts.push_back(part); });
    EXPECT_EQ(answer, "answer");
    EXPECT_EQ(parts, (std::vector<std::string>{"first", big, ""}));
    try {
        RunInChildProcess([](const ChildSend&) -> std::string { throw CADOException(CADOException::errCannotOpen, "cannot open 数据"); }, 10,
                          "t");
        FAIL() << "no exception";
    } catch (const CADOException& e) {
        EXPECT_EQ(e.GetCode(), CADOException::errCannotOpen);
        EXPECT_EQ(e.GetText(), "cannot open 数据");
    }
}

TEST(ReaderProcessAnswer, AReceiverThatFailsStopsTheChild)
{
    auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(RunInChildProcess(
                     [](const ChildSend& send) -> std::string {
                         // The child never stops by itself, so the call can only return if the
                         // receiver's exception, raised in the parent on a part, also ends the
                         // child. Finishing within 10 s shows that the limit of 30 did not do it.
                         for (;;) send("row");
                     },
                     30, "t", [](const std::string&) { throw CADOException(CADOException::errSql, "constraint failed"); }),
                 CADOException);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

// libmdb's catalogue read runs for minutes (parsing object properties without end) on this file.
TEST(ReaderProcessHang, ACatalogueThatLibmdbCannotFinishIsStoppedAndReported)
{
    RC_REQUIRE_ACCESS_FILE(original, "ucanaccess_githubIssue16.accdb");
    const std::string bytes = CatalogueLoopCopy(ReadFileBytes(original));
    ASSERT_FALSE(bytes.empty());
    TempFolder folder;
    std::string path = folder.Write("hang.accdb", bytes);

    ResetADOTableCache();
    SetAccessReadTimeLimit(2, 0);
    auto started = std::chrono::steady_clock::now();
    // Stays empty if Open raises nothing, and then both searches below fail.
    std::string text;
    try {
        CADODataBase db;
        db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path.c_str());
    } catch (const CADOException& e) {
        text = e.GetText().c_str();
    }
    ResetAccessReadTimeLimit();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_NE(text.find("the table list of " + path), std::string::npos) << text;
    EXPECT_NE(text.find("more than the 2 s that the readers of the file may use together"), std::string::npos) << text;
}

}  // namespace
