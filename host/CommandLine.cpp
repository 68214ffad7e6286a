/*
 * Turns the argument array into a filled CommandLine, or into an error text for the user. One
 * left-to-right scan sorts arguments into flags, options with values and positionals. Option names
 * are looked up in a table that also says which text member receives the value. Positionals are
 * judged only after the scan, since whether they are required or forbidden depends on a --load
 * that may come after them. A model given as a file name is reduced to its bare name last, once
 * the folder is known.
 */
#include "host/CommandLine.h"

#include <cstring>
#include <filesystem>
#include <strings.h>
#include <system_error>
#include <vector>

namespace {

// Pairs an option's spelling with the CommandLine text member that stores its value. A null target
// marks a value that needs parsing first.
struct ValueOption
{
    const char* name;
    std::string CommandLine::*target;
};

const ValueOption kValueOptions[] = {
    {"--save", &CommandLine::saveFile},
    {"--load", &CommandLine::loadFile},
    {"--answer", nullptr},  // not a plain text: read apart below
};

// Matching is exact and case-sensitive; on any other word answer is left as it was.
bool ReadAnswer(const std::string& value, BoxAnswer& answer)
{
    if (value == "yes") answer = BoxAnswer::Yes;
    else if (value == "no") answer = BoxAnswer::No;
    else return false;
    return true;
}

// One "--name VALUE" or "--name=VALUE" at argv[i]; i is left on the last argument it used.
bool ReadValueOption(const ValueOption& option, int argc, const char* const* argv, int& i, std::string& value,
                     std::string& error)
{
    const char* arg = argv[i];
    size_t length = std::strlen(option.name);
    // FindValueOption has already made sure that the name is followed by '=' or the end of the
    // text, so this one character tells the two forms apart.
    if (arg[length] == '=') {
        value = arg + length + 1;
    } else if (i + 1 < argc) {
        // The next argument is taken whatever it looks like, so "--save --strict" saves to a file
        // called "--strict". Advancing i keeps the caller's loop from reading it again.
        value = argv[++i];
    } else {
        error = std::string(option.name) + " needs a value";
        return false;
    }
    // Refusing empty values, as in "--save=", lets an empty saveFile or loadFile mean that the
    // option was not given.
    if (value.empty()) {
        error = std::string(option.name) + " needs a value";
        return false;
    }
    return true;
}

// The character after the name must end the text or be '=', so "--saved" does not match "--save".
// The returned pointer leads into the static table and therefore also identifies the option.
const ValueOption* FindValueOption(const char* arg)
{
    for (const ValueOption& option : kValueOptions) {
        size_t length = std::strlen(option.name);
        if (std::strncmp(arg, option.name, length) == 0 && (arg[length] == '\0' || arg[length] == '='))
            return &option;
    }
    return nullptr;
}

// A MODEL given as its database's file name, NAME.mdb or FOLDER/NAME.mdb (as a shell completes
// it), is taken as NAME when it lies in FOLDER; one in another folder is refused with the command
// that names it.
bool TakeModelName(CommandLine& line, std::string& error)
{
    std::string name = line.model;
    const size_t slash = name.rfind('/');
    // A slash at position 0 is kept as the folder "/", so that "/A.mdb" does not look like a name
    // without a folder.
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash == 0 ? 1 : slash);
    name = name.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t extension = std::strlen(".mdb");
    // The extension is compared without regard to case: "out/Tower.MDB" leaves "Tower". A name
    // without it passes unchanged.
    if (name.size() >= extension && strcasecmp(name.c_str() + name.size() - extension, ".mdb") == 0)
        name.resize(name.size() - extension);
    if (!folder.empty()) {
        std::error_code failed;
        // Compares the folders on disk rather than as text, so "out" and "./out" agree. A folder
        // that cannot be examined is refused like a different one.
        if (!std::filesystem::equivalent(folder, line.folder, failed) || failed) {
            error = "MODEL is the model's name, without its folder or .mdb: for " + line.model + " give rcmodel " +
                    folder + " " + name;
            return false;
        }
    }
    // Reached by input such as ".mdb" or a path ending in a slash, where nothing is left after
    // stripping.
    if (name.empty()) {
        error = "MODEL names no model: " + line.model;
        return false;
    }
    line.model = name;
    return true;
}

// Needs the options already stored in line, because a non-empty loadFile decides whether
// positionals are allowed at all.
bool CheckPositionals(const std::vector<std::string>& positionals, CommandLine& line, std::string& error)
{
    if (!line.loadFile.empty()) {
        if (positionals.empty()) return true;
        error = "--load reads an archive in place of an import: give no FOLDER MODEL with it";
        return false;
    }
    if (positionals.size() < 2) {
        error = positionals.empty() ? "FOLDER and MODEL are missing" : "MODEL is missing";
        return false;
    }
    if (positionals.size() > 2) {
        error = "unexpected argument '" + positionals[2] + "'";
        return false;
    }
    line.folder = positionals[0];
    line.model = positionals[1];
    if (line.folder.empty() || line.model.empty()) {
        error = "FOLDER and MODEL must not be empty";
        return false;
    }
    return TakeModelName(line, error);
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error)
{
    // Resets everything first, so a reused CommandLine carries nothing over. After Help or Error
    // it may be partly filled.
    line = CommandLine();
    std::vector<std::string> positionals;
    std::vector<const ValueOption*> seen;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // A lone "-" counts as a positional, as does everything after "--", which allows names
        // that begin with a dash.
        if (optionsEnded || arg[0] != '-' || arg[1] == '\0') {
            positionals.push_back(arg);
            continue;
        }
        if (std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
            continue;
        }
        // Help returns at once, so later arguments go unchecked, but an error found earlier in the
        // scan has already won.
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) return ParseResult::Help;
        if (std::strcmp(arg, "--strict") == 0) {
            if (line.strict) {
                error = "--strict is given twice";
                return ParseResult::Error;
            }
            line.strict = true;
            continue;
        }
        const ValueOption* option = FindValueOption(arg);
        if (!option) {
            error = std::string("unknown option '") + arg + "'";
            return ParseResult::Error;
        }
        // Comparing table addresses catches a repeat even when the two uses are spelt differently,
        // as "--save A --save=B".
        for (const ValueOption* before : seen)
            if (before == option) {
                error = std::string(option->name) + " is given twice";
                return ParseResult::Error;
            }
        seen.push_back(option);
        std::string value;
        if (!ReadValueOption(*option, argc, argv, i, value, error)) return ParseResult::Error;
        // Writes through the member pointer for plain texts; a null target leads to the yes/no
        // parsing instead.
        if (option->target) {
            line.*(option->target) = value;
        } else if (!ReadAnswer(value, line.answer)) {
            error = "--answer takes yes or no, not '" + value + "'";
            return ParseResult::Error;
        }
    }
    return CheckPositionals(positionals, line, error) ? ParseResult::Run : ParseResult::Error;
}

const char* UsageText()
{
    return "usage: rcmodel FOLDER MODEL [--save FILE] [--answer yes|no] [--strict]\n"
           "       rcmodel --load FILE [--save FILE] [--answer yes|no] [--strict]\n"
           "\n"
           "Imports the ETABS export FOLDER/MODEL.mdb (with FOLDER/MODEL.$et), or loads a saved archive,\n"
           "and prints a summary of the model. MODEL is the model's name; NAME.mdb, or FOLDER/NAME.mdb, is\n"
           "taken as NAME.\n"
           "  --save FILE     save the model's archive to FILE\n"
           "  --load FILE     load the model from the archive FILE instead of importing\n"
           "  --answer yes|no how questions are answered, on a terminal too (without it: asked on a\n"
           "                  terminal, otherwise the question's default button)\n"
           "  --strict        end with exit status 3 (after saving) when the import reported\n"
           "                  something doubtful\n"
           "\n"
           "Exit status: 0 done, 1 failed, 2 bad command line, 3 done with doubtful reports under --strict.\n";
}
