// A question of the import on a terminal (a pty, as docker run -t or ssh -t give it): the answer
// given with --answer stands and the program never waits on the prompt; without it the prompt is
// asked there. The program runs on a pty of its own and is waited on for a bounded time only.
#include "tests/host/OneStoryExport.h"
#include "tests/support/ExportFixture.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

struct TerminalRun
{
    bool finished;  // false: still running when the time was up, and stopped then
    int status;
    std::string output;  // all the program wrote to the terminal
};

// Reads what waits on fd within waitMs; false when nothing did.
bool ReadWaiting(int fd, int waitMs, std::string& output)
{
    pollfd polled{fd, POLLIN, 0};
    if (poll(&polled, 1, waitMs) <= 0) return false;
    char buffer[4096];
    ssize_t got = read(fd, buffer, sizeof(buffer));
    if (got <= 0) return false;
    output.append(buffer, static_cast<size_t>(got));
    return true;
}

// Runs build/rcmodel with the arguments on a new pty for at most limit, typing input first.
TerminalRun RunOnTerminal(const std::vector<std::string>& arguments, const std::string& input,
                          std::chrono::seconds limit)
{
    std::vector<std::string> words = {std::string(RC_BINARY_DIR) + "/rcmodel"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);

    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    TerminalRun run{false, -1, ""};
    if (child < 0) return run;
    if (!input.empty() && write(master, input.data(), input.size()) < 0) run.output = "(input not written)";
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int raw = 0;
    for (;;) {
        ReadWaiting(master, 100, run.output);
        if (waitpid(child, &raw, WNOHANG) == child) {
            run.finished = true;
            // What the program wrote last is still waiting on the pty.
            while (ReadWaiting(master, 0, run.output)) {
            }
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &raw, 0);
            break;
        }
    }
    close(master);
    run.status = run.finished && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

const std::chrono::seconds kLimit(30);

// An export without support reactions: the import asks whether to stop for a fuller one.
std::string ExportThatAsks(ExportFixture& fx)
{
    AddOneStoryTables(fx);
    fx.Write("M");
    return fx.Folder();
}

TEST(QuestionOnATerminal, AnAnswerOnTheCommandLineStandsAndNothingWaitsOnThePrompt)
{
    ExportFixture fx;
    const std::string folder = ExportThatAsks(fx);
    TerminalRun run = RunOnTerminal({folder, "M", "--answer", "no"}, "", kLimit);
    ASSERT_TRUE(run.finished) << "waited on the prompt:\n" << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("-> No"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("(y=Yes"), std::string::npos) << run.output;
}

TEST(QuestionOnATerminal, WithoutAnAnswerThePersonIsAskedThere)
{
    ExportFixture fx;
    const std::string folder = ExportThatAsks(fx);
    TerminalRun run = RunOnTerminal({folder, "M"}, "n\n", kLimit);
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(y=Yes/n=No, Enter: Yes)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("-> No"), std::string::npos) << run.output;
}

}  // namespace
