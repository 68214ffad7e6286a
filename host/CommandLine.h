// CommandLine: what the rcmodel command was asked to do, read from its arguments:
//   rcmodel FOLDER MODEL [--save FILE] [--answer yes|no] [--strict]
//   rcmodel --load FILE [--save FILE] [--answer yes|no] [--strict]
#pragma once

#include <string>

// How a question box is answered. Yes or No is the person's answer given ahead and stands even on a
// terminal; Default asks on a terminal and takes the default button elsewhere.
enum class BoxAnswer
{
    Default,  // the box's default button
    Yes,
    No
};

struct CommandLine
{
    std::string folder;    // the export's folder (UTF-8, as the terminal gives it)
    std::string model;     // the export's model name, without its folder or ".mdb"
    std::string saveFile;  // empty: the archive is not saved
    std::string loadFile;  // not empty: the model is loaded from this archive, not imported
    BoxAnswer answer = BoxAnswer::Default;
    bool strict = false;   // an import that reported something doubtful ends with its own exit code
};

enum class ParseResult
{
    Run,    // the command line is complete
    Help,   // --help or -h: print the usage and stop
    Error   // the error text says what is wrong
};

// Reads argv[1..argc-1]. Options may stand anywhere, as "--save FILE" or "--save=FILE", and the flag
// "--strict"; each at most once. An import needs FOLDER and MODEL; --load takes their place and excludes them.
// A MODEL of NAME.mdb, or FOLDER/NAME.mdb naming a file in FOLDER, is taken as NAME; one naming a
// file in another folder is an error that gives the command for it.
ParseResult ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error);

// The usage text (ends in a line feed).
const char* UsageText();
