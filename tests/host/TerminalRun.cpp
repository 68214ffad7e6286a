/*
 * Starts the program on a new pseudo-terminal, types the input, then alternates between collecting
 * output and polling for the child's exit until it ends or the deadline passes. Reading while
 * waiting matters, since a child that fills the terminal's buffer would block and never exit.
 */
#include "tests/host/TerminalRun.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads what waits on fd within waitMs; false when nothing did.
bool ReadWaiting(int fd, int waitMs, std::string& output)
{
    pollfd polled{fd, POLLIN, 0};
    if (poll(&polled, 1, waitMs) <= 0) return false;
    char buffer[4096];
    ssize_t got = read(fd, buffer, sizeof(buffer));
    if (got <= 0) return false;
    output.append(buffer, static_cast<size_t>(got));
    return true;
}

}  // namespace

TerminalRun RunOnTerminal(const std::vector<std::string>& arguments, const std::string& input,
                          std::chrono::seconds limit)
{
    std::vector<std::string> words = {std::string(RC_BINARY_DIR) + "/rcmodel"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into words, which must not change before execv.
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);

    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(127);
    }
    TerminalRun run{false, -1, ""};
    if (child < 0) return run;
    if (!input.empty() && write(master, input.data(), input.size()) < 0) run.output = "(input not written)";
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int raw = 0;
    for (;;) {
        // The wait of up to 100 ms also paces the loop.
        ReadWaiting(master, 100, run.output);
        if (waitpid(child, &raw, WNOHANG) == child) {
            run.finished = true;
            // What the program wrote last is still waiting on the pty.
            while (ReadWaiting(master, 0, run.output)) {
            }
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child so no zombie remains; its status is reported as -1.
            waitpid(child, &raw, 0);
            break;
        }
    }
    close(master);
    run.status = run.finished && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

