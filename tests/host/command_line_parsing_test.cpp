// The rcmodel command line: which argument lists run, which ask for help and which are refused,
// and what a good one asks for; a MODEL given as its database's file.
#include "host/CommandLine.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Runs ParseCommandLine on tables of argument lists and compares what comes back, without running
// a job. The tests go through Parse, which puts a program name before the words under test,
// because the parser takes its arguments laid out as main receives them. A good list must return
// Run with its fields filled in, a refused one Error with a reason. The test on database files
// also needs real folders on disk, since a MODEL given as a path is compared with the folder
// given.
ParseResult Parse(std::vector<const char*> args, CommandLine& line, std::string& error)
{
    // args is a copy, so the tables keep their lists without the program name. The empty list
    // arrives as a count of 1.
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
    // The rows put options before, between and after the folder and model, and give values both as
    // a separate word and after "=". After "--" a word that starts with a dash is a folder, as
    // "-dir" shows.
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
    // "--saveas" must not pass as an abbreviation of "--save", and a switch without a value, like
    // "--strict", refuses one. "--load" excludes a folder and model.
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
        // The first list is empty, so args[0] may be read only after the check.
        EXPECT_EQ(Parse(args, line, error), ParseResult::Error) << (args.empty() ? "(none)" : args[0]);
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLineParsing, AModelGivenAsItsDatabaseFileIsTakenAsItsNameOrRefusedWithTheCommand)
{
    TempFolder temp;
    const std::string folder = temp.Path() + "exports", other = temp.Path() + "other";
    // Only the two folders are made, with no database in either: the name is taken from the path
    // alone, whether or not the file exists.
    mkdir(folder.c_str(), 0777);
    mkdir(other.c_str(), 0777);
    struct Case
    {
        std::string folder, model;
        std::string taken;  // empty: refused
    };
    // The folder is matched by where it leads, not by its spelling: "/../exports" still counts as
    // the same one. Only a final ".mdb" in either case is cut, so "TEST97.mdb.bak" stays whole,
    // and ".mdb" alone is refused because no name would be left.
    const Case cases[] = {
        {folder, "TEST97.mdb", "TEST97"},
        {folder, "TEST97.MDB", "TEST97"},
        {folder, folder + "/TEST97.mdb", "TEST97"},
        {folder + "/", folder + "/../exports/TEST97.mdb", "TEST97"},
        {folder, folder + "/TEST97", "TEST97"},
        {folder, "TEST97.mdb.bak", "TEST97.mdb.bak"},
        {folder, other + "/TEST97.mdb", ""},
        {folder, temp.Path() + "missing/TEST97.mdb", ""},
        {folder, folder + "/", ""},
        {folder, folder + "/.mdb", ""},
    };
    for (const Case& c : cases) {
        CommandLine line;
        std::string error;
        ParseResult result = Parse({c.folder.c_str(), c.model.c_str()}, line, error);
        if (c.taken.empty()) {
            EXPECT_EQ(result, ParseResult::Error) << c.model;
            EXPECT_NE(error.find(c.model), std::string::npos) << error;
            continue;
        }
        ASSERT_EQ(result, ParseResult::Run) << c.model << ": " << error;
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.model, c.taken) << c.model;
    }
    CommandLine line;
    std::string error;
    const std::string elsewhere = other + "/TEST97.mdb";
    EXPECT_EQ(Parse({folder.c_str(), elsewhere.c_str()}, line, error), ParseResult::Error);
    // The refusal spells out the arguments that would work: the folder the file lies in, then the
    // name without its ending.
    EXPECT_NE(error.find("give rcmodel " + other + " TEST97"), std::string::npos) << error;
}

TEST(CommandLineParsing, HelpWinsOverEverythingElse)
{
    CommandLine line;
    std::string error;
    EXPECT_EQ(Parse({"--help"}, line, error), ParseResult::Help);
    // Help is returned although the model is missing and "maybe" is no valid answer.
    EXPECT_EQ(Parse({"dir", "-h", "--answer", "maybe"}, line, error), ParseResult::Help);
    EXPECT_NE(std::string(UsageText()).find("--answer yes|no"), std::string::npos);
}

}  // namespace
