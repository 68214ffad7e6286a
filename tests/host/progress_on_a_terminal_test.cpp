// The progress of a whole import on a terminal (a pty), as a person reads it once the job is done:
// every run left one finished line, labelled with its step, at 100%, and nothing else is left on a
// bar's line. The program is waited on for a bounded time only.
#include "tests/host/HostRun.h"
#include "tests/host/TerminalRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>
#include <vector>

namespace {

// The lines a terminal holds after the output: a carriage return goes back to the line's start,
// the clearing sequence empties the line from there, other bytes write over what stood there.
std::vector<std::string> ScreenLines(const std::string& output)
{
    static const std::string kClear = "\x1b[K";
    std::vector<std::string> lines;
    std::string line;
    size_t column = 0;
    for (size_t i = 0; i < output.size(); ++i) {
        char c = output[i];
        if (output.compare(i, kClear.size(), kClear) == 0) {
            line.resize(column);
            i += kClear.size() - 1;
        } else if (c == '\r') {
            column = 0;
        } else if (c == '\n') {
            lines.push_back(line);
            line.clear();
            column = 0;
        } else {
            if (column < line.size()) line[column] = c;
            else line += c;
            ++column;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(ProgressOnATerminal, EveryStepOfAnImportLeavesOneFinishedLineWithItsLabel)
{
    TempFolder folder;
    HostRunResult generated =
        RunProgram("rcmodel-genexport", "--stories 3 --bays 2 2 --core " + folder.Path() + "x M", folder.Path());
    ASSERT_EQ(generated.status, 0) << generated.err;
    TerminalRun run = RunOnTerminal({folder.Path() + "x", "M", "--answer", "no"}, "", std::chrono::seconds(60));
    ASSERT_TRUE(run.finished) << run.output;
    ASSERT_EQ(run.status, 0) << run.output;

    const std::regex bar(R"((.*?) ?\[[#.]{30}\] (\d+)/(\d+) (\d+)%)");
    std::vector<std::string> labels;
    for (const std::string& line : ScreenLines(run.output)) {
        std::smatch parts;
        if (line.find("] ") == std::string::npos || !std::regex_search(line, parts, bar)) continue;
        EXPECT_EQ(parts.position(0), 0) << "a bar after other text: " << line;
        EXPECT_EQ(parts.suffix().length(), 0) << "text after a bar: " << line;
        EXPECT_EQ(parts[2], parts[3]) << line;
        EXPECT_EQ(parts[4], "100") << line;
        labels.push_back(parts[1]);
    }
    for (const char* step : {"Read Data From Etabs2", u8"正在打断梁段...", u8"正在读取配筋信息...", u8"标准化数据..."})
        EXPECT_EQ(std::count(labels.begin(), labels.end(), step), 1) << step << "\n" << run.output;
    for (const std::string& label : labels) EXPECT_FALSE(label.empty()) << run.output;
}

}  // namespace
