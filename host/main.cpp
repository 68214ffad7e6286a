// rcmodel: imports an ETABS export (or loads a saved archive), saves the archive when asked and
// prints a summary of the model. See host/CommandLine.h for the command line.
#include "host/ArchiveFile.h"
#include "host/CommandLine.h"
#include "host/RcmodelApp.h"

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>

namespace {

// The process ends as soon as the job returns and the system takes its memory back at once:
// freeing the model object by object would only cost time. Sanitizer builds free it, so that
// their leak checks see every object of the model.
#if defined(RC_SANITIZE_BUILD) || defined(__SANITIZE_ADDRESS__)
const ModelTeardown kTeardown = ModelTeardown::Free;
#else
const ModelTeardown kTeardown = ModelTeardown::LeaveToExit;
#endif

}  // namespace

int main(int argc, char** argv)
{
    // With the signal ignored, a file-size limit fails the write that meets it: the save reports
    // it and removes its temporary file, where the signal would end the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // Stopped by the user or the system, a --save leaves no temporary file beside its target.
    RemoveSaveTemporaryOnStopSignals();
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
    return RunRcmodel(line, streams, kTeardown);
}
