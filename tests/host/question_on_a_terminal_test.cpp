// A question of the import on a terminal (a pty, as docker run -t or ssh -t give it): the answer
// given with --answer stands and the program never waits on the prompt; without it the prompt is
// asked there. The program runs on a pty of its own and is waited on for a bounded time only.
#include "tests/host/OneStoryExport.h"
#include "tests/host/TerminalRun.h"
#include "tests/support/ExportFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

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
