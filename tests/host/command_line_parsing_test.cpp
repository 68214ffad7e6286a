// The rcmodel command line: which argument lists run, which ask for help and which are refused,
// and what a good one asks for.
#include "host/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ParseResult Parse(std::vector<const char*> args, CommandLine& line, std::string& error)
{
    args.insert(args.begin(), "rcmodel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), line, error);
}

struct GoodLine
{
    std::vector<const char*> args;
    std::string folder, model, save, load;
    BoxAnswer answer;
    bool strict = false;
};

TEST(CommandLineParsing, GoodLinesGiveWhatTheyAskFor)
{
    const GoodLine cases[] = {
        {{"dir", "M"}, "dir", "M", "", "", BoxAnswer::Default},
        {{"dir/", "M", "--save", "out.rcm"}, "dir/", "M", "out.rcm", "", BoxAnswer::Default},
        {{"--save=out.rcm", "dir", "M"}, "dir", "M", "out.rcm", "", BoxAnswer::Default},
        {{"dir", "--answer", "yes", "M"}, "dir", "M", "", "", BoxAnswer::Yes},
        {{"dir", "M", "--answer=no"}, "dir", "M", "", "", BoxAnswer::No},
        {{"--load", "a.rcm"}, "", "", "", "a.rcm", BoxAnswer::Default},
        {{"--load", "a.rcm", "--save", "b.rcm", "--answer", "no"}, "", "", "b.rcm", "a.rcm", BoxAnswer::No},
        {{"--", "-dir", "M"}, "-dir", "M", "", "", BoxAnswer::Default},
        {{"dir", "M", "--strict"}, "dir", "M", "", "", BoxAnswer::Default, true},
        {{"--strict", "--load", "a.rcm", "--save", "b.rcm"}, "", "", "b.rcm", "a.rcm", BoxAnswer::Default, true},
    };
    for (const GoodLine& c : cases) {
        CommandLine line;
        std::string error;
        ASSERT_EQ(Parse(c.args, line, error), ParseResult::Run) << c.args[0] << ": " << error;
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.model, c.model);
        EXPECT_EQ(line.saveFile, c.save);
        EXPECT_EQ(line.loadFile, c.load);
        EXPECT_EQ(line.answer, c.answer);
        EXPECT_EQ(line.strict, c.strict);
    }
}

TEST(CommandLineParsing, BadLinesAreRefusedWithAReason)
{
    const std::vector<std::vector<const char*>> cases = {
        {},
        {"dir"},
        {"dir", "M", "extra"},
        {"dir", "M", "--save"},
        {"dir", "M", "--save="},
        {"dir", "M", "--answer", "maybe"},
        {"dir", "M", "--answer"},
        {"dir", "M", "--save", "a", "--save", "b"},
        {"dir", "M", "--verbose"},
        {"dir", "M", "--saveas", "x"},
        {"--load", "a.rcm", "dir", "M"},
        {"", "M"},
        {"dir", "M", "--strict", "--strict"},
        {"dir", "M", "--strict=yes"},
    };
    for (const auto& args : cases) {
        CommandLine line;
        std::string error;
        EXPECT_EQ(Parse(args, line, error), ParseResult::Error) << (args.empty() ? "(none)" : args[0]);
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLineParsing, HelpWinsOverEverythingElse)
{
    CommandLine line;
    std::string error;
    EXPECT_EQ(Parse({"--help"}, line, error), ParseResult::Help);
    EXPECT_EQ(Parse({"dir", "-h", "--answer", "maybe"}, line, error), ParseResult::Help);
    EXPECT_NE(std::string(UsageText()).find("--answer yes|no"), std::string::npos);
}

}  // namespace
