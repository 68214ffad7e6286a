#include "import/db/ChildProcessRun.h"

#include "import/db/CADOException.h"
#include "platform/CoverageFlush.h"
#include "platform/Encoding.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The child's messages: each its length (8 bytes), then the kind and the payload; parts first,
// then one answer or one error.
const char kPart = 'P', kAnswer = 'A', kError = 'E';

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SendMessage(int fd, char kind, const char* data, size_t size)
{
    uint64_t length = size + 1;
    char head[9];
    std::memcpy(head, &length, 8);
    head[8] = kind;
    return WriteAll(fd, head, sizeof(head)) && WriteAll(fd, data, size);
}

[[noreturn]] void RunChild(int fd, const std::function<std::string(const ChildSend&)>& work)
{
    try {
        ChildSend send = [fd](const std::string& part) {
            if (!SendMessage(fd, kPart, part.data(), part.size())) { FlushCoverageBeforeExit(); _exit(0); }  // the parent has stopped reading
        };
        std::string answer = work(send);
        SendMessage(fd, kAnswer, answer.data(), answer.size());
    } catch (const CADOException& e) {
        std::string text(8, '\0');
        int64_t code = e.GetCode();
        std::memcpy(&text[0], &code, 8);
        text.append(e.GetText().c_str(), static_cast<size_t>(e.GetText().GetLength()));
        SendMessage(fd, kError, text.data(), text.size());
    } catch (...) {
        // Out of memory, or another failure of the work: the parent reports the child's end.
    }
    // No exit handlers, no flush of buffers the child shares with its parent.
    FlushCoverageBeforeExit();
    _exit(0);
}

using Clock = std::chrono::steady_clock;

// Reads size bytes before the deadline; false on the child's end of the pipe or the deadline
// (timedOut tells which).
bool ReadAll(int fd, char* data, size_t size, Clock::time_point deadline, bool& timedOut)
{
    while (size > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return !(timedOut = true);
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left, 1 << 30)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        ssize_t n = read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

CADOException Failure(const std::string& text)
{
    return CADOException(CADOException::errDecode, Utf8ToGbk(text));
}

// The reason a child ended without its answer.
std::string EndOf(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return "ended without an answer";
    }
    if (WIFSIGNALED(status)) return "crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    return "ended with code " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + " and no answer";
}

void Reap(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The parent's end of one run: reads the child's messages until its answer or error.
class ChildReader
{
public:
    ChildReader(pid_t pid, int fd, double limitSeconds, const std::string& what)
        : m_pid(pid), m_fd(fd), m_limitSeconds(limitSeconds), m_what(what),
          m_deadline(Clock::now() + std::chrono::milliseconds(static_cast<long long>(std::ceil(limitSeconds * 1000))))
    {
    }
    ~ChildReader()
    {
        close(m_fd);
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            Reap(m_pid);
        }
    }
    ChildReader(const ChildReader&) = delete;
    ChildReader& operator=(const ChildReader&) = delete;

    std::string Run(const ChildSend& receive)
    {
        std::string message;
        for (;;) {
            Next(message);
            if (message[0] != kPart) break;
            if (receive) receive(message.substr(1));
        }
        Reap(m_pid);
        m_pid = 0;
        if (message[0] == kError && message.size() >= 9) {
            int64_t code = 0;
            std::memcpy(&code, &message[1], 8);
            throw CADOException(static_cast<long>(code), CString(message.data() + 9, static_cast<int>(message.size() - 9)));
        }
        message.erase(0, 1);
        return message;
    }

private:
    void Next(std::string& message)
    {
        bool timedOut = false;
        uint64_t length = 0;
        bool complete = ReadAll(m_fd, reinterpret_cast<char*>(&length), 8, m_deadline, timedOut) && length > 0;
        if (complete) {
            message.resize(length);
            complete = ReadAll(m_fd, &message[0], length, m_deadline, timedOut);
        }
        if (timedOut)
            throw Failure("reading " + m_what + " took longer than " + std::to_string(static_cast<long>(std::ceil(m_limitSeconds)))
                          + " s and was stopped: the file is damaged");
        if (!complete) {
            std::string end = EndOf(m_pid);
            m_pid = 0;
            throw Failure("the reader of " + m_what + " " + end + ": the file is damaged");
        }
    }

    pid_t m_pid;
    int m_fd;
    double m_limitSeconds;
    std::string m_what;
    Clock::time_point m_deadline;
};

}  // namespace

std::string RunInChildProcess(const std::function<std::string(const ChildSend&)>& work, double limitSeconds,
                              const std::string& what, const ChildSend& receive)
{
    int fds[2];
    if (pipe(fds) != 0) throw Failure("cannot start a reader for " + what + ": " + std::strerror(errno));
    // A library that quits the child with exit() flushes the child's copies of the stdio buffers.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        int error = errno;
        close(fds[0]);
        close(fds[1]);
        throw Failure("cannot start a reader for " + what + ": " + std::strerror(error));
    }
    if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], work);
    }
    close(fds[1]);
    ChildReader reader(pid, fds[0], limitSeconds, what);
    return reader.Run(receive);
}
