// rcmodel: imports an ETABS export (or loads a saved archive), saves the archive when asked and
// prints a summary of the model. See host/CommandLine.h for the command line.
#include "host/CommandLine.h"
#include "host/RcmodelApp.h"

#include <unistd.h>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    CommandLine line;
    std::string error;
    switch (ParseCommandLine(argc, argv, line, error)) {
    case ParseResult::Help:
        std::cout << UsageText();
        return 0;
    case ParseResult::Error:
        std::cerr << "rcmodel: " << error << "\n" << UsageText();
        return 2;
    case ParseResult::Run:
        break;
    }
    HostStreams streams{std::cout, std::cerr, std::cin, isatty(STDIN_FILENO) != 0, isatty(STDERR_FILENO) != 0};
    return RunRcmodel(line, streams);
}
