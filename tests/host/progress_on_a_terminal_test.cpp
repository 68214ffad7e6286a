// The progress of a whole import on a terminal (a pty), as a person reads it once the job is done:
// every run left one finished line, labelled with its step, at 100%, and nothing else is left on a
// bar's line. The program is waited on for a bounded time only.
#include "tests/host/HostRun.h"
#include "tests/host/TerminalRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// A progress bar found on a line: the text before it, its counts, and whether text follows it.
struct BarOnLine
{
    bool found = false;
    std::string before;
    long done = 0, steps = 0;
    int percent = 0;
    bool textAfter = false;
};

BarOnLine FindBar(const std::string& line)
{
    BarOnLine bar;
    const size_t width = 30;
    for (size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1)) {
        if (line.size() < open + width + 2 || line[open + width + 1] != ']') continue;
        if (line.find_first_not_of("#.", open + 1) != open + width + 1) continue;
        int used = 0;
        if (std::sscanf(line.c_str() + open + width + 2, " %ld/%ld %d%%%n", &bar.done, &bar.steps, &bar.percent,
                        &used) != 3)
            continue;
        bar.found = true;
        bar.before = line.substr(0, open);
        bar.textAfter = open + width + 2 + static_cast<size_t>(used) < line.size();
        return bar;
    }
    return bar;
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

    std::vector<std::string> labels;
    for (const std::string& line : ScreenLines(run.output)) {
        BarOnLine bar = FindBar(line);
        if (!bar.found) continue;
        EXPECT_FALSE(bar.textAfter) << "text after a bar: " << line;
        EXPECT_EQ(bar.done, bar.steps) << line;
        EXPECT_EQ(bar.percent, 100) << line;
        // The label and one blank: nothing else stands before the bar.
        ASSERT_FALSE(bar.before.empty()) << "a bar without its label: " << line;
        EXPECT_EQ(bar.before.back(), ' ') << line;
        labels.push_back(bar.before.substr(0, bar.before.size() - 1));
    }
    for (const char* step : {"Read Data From Etabs2", u8"正在打断梁段...", u8"正在读取配筋信息...", u8"标准化数据..."})
        EXPECT_EQ(std::count(labels.begin(), labels.end(), step), 1) << step << "\n" << run.output;
}

}  // namespace
