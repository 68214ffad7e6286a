// Running build/rcmodel on a pseudo-terminal of its own, as docker run -t or ssh -t give one, for a
// bounded time only, with what it wrote there.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct TerminalRun
{
    bool finished;  // false: still running when the time was up, and stopped then
    int status;
    std::string output;  // all the program wrote to the terminal
};

// Runs build/rcmodel with the arguments on a new pty for at most limit, typing input first.
TerminalRun RunOnTerminal(const std::vector<std::string>& arguments, const std::string& input,
                          std::chrono::seconds limit);
