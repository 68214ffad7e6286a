// Running the rcmodel job or one of the built programs from a test, with what it printed.
#pragma once

#include "host/RcmodelApp.h"
#include "tests/support/TempFolder.h"

#include <sstream>
#include <string>
#include <vector>

struct HostRunResult
{
    int status;
    std::string out;
    std::string err;
};

// RunRcmodel on the arguments (after the program name), unattended, with empty input.
inline HostRunResult RunJob(std::vector<const char*> args)
{
    args.insert(args.begin(), "rcmodel");
    CommandLine line;
    std::string error;
    if (ParseCommandLine(static_cast<int>(args.size()), args.data(), line, error) != ParseResult::Run)
        return {2, "", error};
    std::ostringstream out, err;
    std::istringstream in;
    int status = RunRcmodel(line, HostStreams{out, err, in, false, false});
    return {status, out.str(), err.str()};
}

// Runs a program of the build folder by its name with a shell command line of arguments;
// standard input is empty, the outputs go to files in folder.
HostRunResult RunProgram(const std::string& program, const std::string& arguments, const std::string& folder);
