// RcmodelApp: the rcmodel command once its command line is read: the data object with the host's
// notification and message-box handler, the library's job on it (RbModelJob: the import and the
// model built, or an archive loaded), the archive replaced safely when asked, and the summary.
#pragma once

#include "host/CommandLine.h"

#include <istream>
#include <ostream>

// Where the command talks: the summary goes to out; progress, status texts, boxes and errors to
// err; questions are read from in, and asked there only when interactive (in is a terminal). The
// progress bar is drawn only when errTerminal (err is a terminal); elsewhere err gets plain lines.
struct HostStreams
{
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    bool interactive;
    bool errTerminal;
};

// With --strict, what a job ends with when the import reported something doubtful (a report or a
// box of that class): the archive is saved and the summary printed all the same. Notes and errors
// alone do not change the exit status.
const int kExitDoubtful = 3;

// What becomes of the model once the job is done with it.
enum class ModelTeardown
{
    Free,          // every object of the model is freed before the job returns
    LeaveToExit,   // left in memory for the process's end, which must follow the job's return
};

// Runs the job; 0 on success, 1 with a message on err when the import, the load or the save fails,
// kExitDoubtful for a doubtful import under --strict. Installs its message-box handler for the run
// and removes it before returning. With LeaveToExit the model stays the live one: no other job may
// run in the process after it.
int RunRcmodel(const CommandLine& line, const HostStreams& streams, ModelTeardown teardown = ModelTeardown::Free);
