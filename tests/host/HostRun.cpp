/*
 * Builds a shell command from the program path, the arguments and two output files, runs it to its
 * end and reads the files back.
 */
#include "tests/host/HostRun.h"

#include <sys/wait.h>

#include <cstdlib>

namespace {

// The text as one word of a shell command line.
std::string ShellWord(const std::string& text)
{
    std::string quoted = "'";
    // A quote closes the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

HostRunResult RunProgram(const std::string& program, const std::string& arguments, const std::string& folder)
{
    std::string out = folder + "/program.out", err = folder + "/program.err";
    // The arguments stay unquoted so the shell splits them.
    std::string command = ShellWord(std::string(RC_BINARY_DIR) + "/" + program) + " " + arguments + " </dev/null >" +
                          ShellWord(out) + " 2>" + ShellWord(err);
    int raw = std::system(command.c_str());
    int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, ReadFileBytes(out), ReadFileBytes(err)};
}
