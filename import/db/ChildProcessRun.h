// Runs a piece of the layer's work in a child process, so that a crash or a hang inside a
// decoding library ends only the child: the caller gets what the work hands over, or a
// CADOException. A child never outlives its parent and never writes to its standard error.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>

// Hands one part of a child's output to its parent, which receives the parts in order while
// the child goes on.
using ChildSend = std::function<void(const std::string&)>;

// The work a serving child does for one request; it keeps whatever state it builds (an opened
// file) from one request to the next.
using ChildServe = std::function<std::string(const std::string& request, const ChildSend& send)>;

// The processor time that the children serving one file may use together, whichever of them
// uses it: a busy or stopped machine slows them without using it, and a file that keeps
// them working is stopped once, not once per table.
struct ChildCpuBudget
{
    double limitSeconds = 0;  // may change between requests (tests lower it)
    double endedSeconds = 0;  // used by the children that have ended
};

// A child process serving requests one at a time over a pipe. It is killed when its parent
// ends (the thread that started it, in fact: start it from a thread that outlives it), and
// holds itself to the budget, and to an address space limit, with the system's limits too.
// libmdb's messages on standard error are kept in a bounded capture: the first lines go into
// the text of a failure, the rest are counted.
class ChildProcess
{
public:
    // Starts the child at once. budget must outlive this object. Throws CADOException when no
    // child can be started.
    ChildProcess(const ChildServe& serve, ChildCpuBudget& budget);
    ~ChildProcess();  // kills the child and waits for it
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Has the child serve request and returns its answer; each part it sends on the way reaches
    // receive first. A CADOException that the work raises comes back with its code and text, and
    // the child goes on serving. One that receive raises ends the child. A child that crashes,
    // ends without an answer or uses up the budget (it is then killed) raises CADOException
    // naming `what`, and is gone: Alive() is then false.
    std::string Ask(const std::string& request, const std::string& what, const ChildSend& receive = ChildSend());
    bool Alive() const;
    pid_t Id() const;  // 0 once the child is gone

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// One request in a child of its own: work's answer, or CADOException as Ask raises it, with a
// budget of limitSeconds of processor time.
std::string RunInChildProcess(const std::function<std::string(const ChildSend&)>& work, double limitSeconds,
                              const std::string& what, const ChildSend& receive = ChildSend());
