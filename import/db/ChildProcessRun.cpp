#include "import/db/ChildProcessRun.h"

#include "import/db/CADOException.h"
#include "platform/CoverageFlush.h"
#include "platform/Encoding.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

// A sanitizer reserves terabytes of shadow memory: an address space limit would stop the child
// before it starts.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RC_SHADOW_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define RC_SHADOW_MEMORY 1
#endif
#endif

namespace {

// The messages on the channel, each its length (8 bytes) then the payload. The parent's
// request: the processor seconds left (a double), then the request. The child's answer: parts
// first (kind, payload), then one answer or one error.
const char kPart = 'P', kAnswer = 'A', kError = 'E';

// The capture of libmdb's standard error: the first lines, each cut short, then a count.
const int kCapturedLines = 8;
const size_t kCapturedLineBytes = 200;

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {  // the parent's end does not block
            pollfd p{fd, POLLOUT, 0};
            poll(&p, 1, 100);
            continue;
        }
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

CADOException Failure(const std::string& text)
{
    return CADOException(CADOException::errDecode, Utf8ToGbk(text));
}

double Seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

std::string SecondsText(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.3g", seconds);
    return text;
}

// ---- the child's side

// Blocking reads of the parent's requests; false when the parent has gone.
bool ReadExactly(int fd, char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void CloseRange(unsigned first, unsigned last)
{
    if (first > last) return;
    if (close_range(first, last, 0) == 0) return;
    const long open = sysconf(_SC_OPEN_MAX);
    const unsigned end = std::min<unsigned long>(last, open > 0 ? static_cast<unsigned long>(open) - 1 : 1023);
    for (unsigned fd = first; fd <= end; ++fd) close(static_cast<int>(fd));
}

// Closes every descriptor but standard input, output and error and the channel: a reader must
// not hold the pipes of another reader open (its parent would never see that one end), nor the
// host's files.
void KeepOnly(int channel)
{
    const unsigned kept = static_cast<unsigned>(channel);
    CloseRange(3, kept - 1);
    CloseRange(kept + 1, ~0u);
}

double OwnProcessorSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// The system stops the child by itself once it has used what is left of the budget (and a
// second more, so that the parent, which measures finer, usually tells first).
void LimitProcessorTime(double leftSeconds)
{
    rlimit limit;
    if (getrlimit(RLIMIT_CPU, &limit) != 0) return;
    const double soft = std::ceil(OwnProcessorSeconds() + std::max(0.0, leftSeconds)) + 1;
    limit.rlim_cur = static_cast<rlim_t>(soft);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max) limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_CPU, &limit);
}

void LimitAddressSpace()
{
#ifndef RC_SHADOW_MEMORY
    // What a reader may map beyond what its parent had mapped when it was started: libmdb holds a
    // page and a value at a time, so a reader that asks for more is running away on a damaged file.
    const unsigned long long kAddressSpaceAllowance = 2ull << 30;
    unsigned long long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%llu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    if (pages == 0) return;
    rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0) return;
    const unsigned long long wanted = pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + kAddressSpaceAllowance;
    if (limit.rlim_max == RLIM_INFINITY || wanted < limit.rlim_max) limit.rlim_cur = static_cast<rlim_t>(wanted);
    setrlimit(RLIMIT_AS, &limit);
#endif
}

// Everything a reader sets up before it serves: it ends with its parent, keeps none of the
// parent's descriptors, leaves an interrupt from the terminal to the host, and writes what it
// prints to the capture.
void PrepareChild(pid_t parent, int channel, int errors)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(0);  // the parent ended before the request took hold: nothing ran
    signal(SIGINT, SIG_IGN);
    signal(SIGQUIT, SIG_IGN);
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXCPU, SIG_DFL);
    dup2(errors, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    if (errors > STDERR_FILENO && errors != channel) close(errors);
    KeepOnly(channel);
    // libmdb writes its messages to an unbuffered stream, one call per message part.
    std::setvbuf(stderr, nullptr, _IOFBF, 1 << 16);
    LimitAddressSpace();
}

void Answer(int channel, char kind, const std::string& payload)
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (!SendMessage(channel, kind, payload.data(), payload.size())) { FlushCoverageBeforeExit(); _exit(0); }
}

[[noreturn]] void ServeInChild(int channel, const ChildServe& serve)
{
    ChildSend send = [channel](const std::string& part) {
        if (!SendMessage(channel, kPart, part.data(), part.size())) { FlushCoverageBeforeExit(); _exit(0); }  // the parent has stopped reading
    };
    for (;;) {
        uint64_t length = 0;
        if (!ReadExactly(channel, reinterpret_cast<char*>(&length), 8) || length < 8) break;
        std::string request(length, '\0');
        if (!ReadExactly(channel, &request[0], length)) break;
        double left = 0;
        std::memcpy(&left, request.data(), 8);
        request.erase(0, 8);
        LimitProcessorTime(left);
        try {
            Answer(channel, kAnswer, serve(request, send));
        } catch (const CADOException& e) {
            std::string text(8, '\0');
            int64_t code = e.GetCode();
            std::memcpy(&text[0], &code, 8);
            text.append(e.GetText().c_str(), static_cast<size_t>(e.GetText().GetLength()));
            Answer(channel, kError, text);
        } catch (...) {
            // Out of memory, or another failure of the work: the parent reports the child's end.
            break;
        }
    }
    // No exit handlers, no flush of buffers the child shares with its parent.
    FlushCoverageBeforeExit();
    _exit(0);
}

// ---- the parent's side

// The first lines a child wrote, each cut short, and the count of the others.
class OutputCapture
{
public:
    void Clear()
    {
        m_lines.clear();
        m_current.clear();
        m_inLine = false;
        m_more = 0;
    }

    void Take(const char* data, size_t size)
    {
        while (size > 0) {
            const char* end = static_cast<const char*>(std::memchr(data, '\n', size));
            const size_t length = end ? static_cast<size_t>(end - data) : size;
            if (m_lines.size() < static_cast<size_t>(kCapturedLines)) {
                const size_t room = kCapturedLineBytes - std::min(kCapturedLineBytes, m_current.size());
                // libmdb prints bytes of the file: none of them may steer the terminal the text is shown on.
                for (size_t i = 0; i < std::min(length, room); ++i) {
                    const unsigned char c = static_cast<unsigned char>(data[i]);
                    m_current.push_back(c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c));
                }
                if (end) {
                    m_lines.push_back(m_current);
                    m_current.clear();
                }
            } else if (end) {
                ++m_more;
            }
            m_inLine = !end;
            if (!end) return;
            data = end + 1;
            size -= length + 1;
        }
    }

    // The lines for a failure's text, or nothing when the child wrote nothing.
    std::string Text() const
    {
        std::vector<std::string> lines = m_lines;
        unsigned long long more = m_more;
        if (m_inLine && lines.size() < static_cast<size_t>(kCapturedLines)) lines.push_back(m_current);
        else if (m_inLine) ++more;
        if (lines.empty()) return std::string();
        std::string text = "; libmdb wrote: ";
        for (size_t i = 0; i < lines.size(); ++i) text += (i ? " / " : "") + lines[i];
        if (more) text += " (and " + std::to_string(more) + " more lines)";
        return text;
    }

private:
    std::vector<std::string> m_lines;
    std::string m_current;
    bool m_inLine = false;
    unsigned long long m_more = 0;
};

}  // namespace

struct ChildProcess::State
{
    explicit State(ChildCpuBudget& b) : budget(b) {}
    ChildCpuBudget& budget;
    pid_t pid = 0;
    int channel = -1;
    int errors = -1;
    clockid_t clock = 0;
    bool hasClock = false;
    double lastSeconds = 0;  // the child's processor time when last measured
    bool stoppedForBudget = false;
    OutputCapture capture;
    std::vector<char> inbox = std::vector<char>(1 << 16);
    size_t inStart = 0, inEnd = 0;  // what the buffer holds still unread
    unsigned long reads = 0;

    double Used()
    {
        timespec now;
        if (pid > 0 && hasClock && clock_gettime(clock, &now) == 0)
            lastSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
        return budget.endedSeconds + lastSeconds;
    }

    // Drains what the child wrote to its standard error, without waiting.
    void DrainErrors()
    {
        char buffer[1 << 16];
        for (;;) {
            ssize_t n = read(errors, buffer, sizeof(buffer));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            capture.Take(buffer, static_cast<size_t>(n));
        }
    }

    // Waits for the child to end; its status, and its processor time counted as used.
    int Reap()
    {
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, 0, &usage) < 0) {
            if (errno != EINTR) {
                status = -1;
                break;
            }
        }
        if (status != -1) lastSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
        budget.endedSeconds += lastSeconds;
        lastSeconds = 0;
        pid = 0;
        DrainErrors();
        return status;
    }

    void Kill()
    {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        Reap();
    }

    CADOException BudgetSpent(const std::string& what)
    {
        Kill();
        return Failure("reading " + what + " used " + SecondsText(budget.endedSeconds) + " s of processor time, more than the "
                       + SecondsText(budget.limitSeconds) + " s that the readers of the file may use together, and was stopped"
                       + capture.Text());
    }

    CADOException Ended(const std::string& what)
    {
        const int status = Reap();
        std::string end;
        if (status == -1) end = "ended without an answer";
        else if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || (stoppedForBudget && WTERMSIG(status) == SIGKILL)))
            end = "used up the processor time that the readers of the file may use together (" + SecondsText(budget.limitSeconds)
                  + " s) and was stopped";
        else if (WIFSIGNALED(status)) end = "crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
        else end = "ended with code " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + " and no answer";
        return Failure("the reader of " + what + " " + end + capture.Text());
    }

    // Waits until the channel can be read, draining the child's standard error meanwhile and
    // holding the child to its budget. False when the budget is spent.
    bool WaitForChannel()
    {
        for (;;) {
            const double left = budget.limitSeconds - Used();
            if (left <= 0) return false;
            // A child cannot use more processor time than the time that passes.
            const int wait = static_cast<int>(std::clamp(left * 1000, 10.0, 1000.0));
            pollfd p[2] = {{channel, POLLIN, 0}, {errors, POLLIN, 0}};
            int ready = poll(p, errors >= 0 ? 2 : 1, wait);
            if (ready < 0 && errno != EINTR) return true;  // the read that follows tells what went wrong
            if (ready <= 0) continue;
            if (p[1].revents & POLLIN) DrainErrors();
            if (p[1].revents & (POLLHUP | POLLERR) && !(p[1].revents & POLLIN)) {
                close(errors);
                errors = -1;
            }
            if (p[0].revents) return true;
        }
    }

    // Reads size bytes from the channel, through a buffer that takes in several of the child's
    // messages at once; false on the child's end or a spent budget. The child is held to the
    // budget whenever it keeps the parent waiting, and every so many reads besides.
    bool Read(char* data, size_t size)
    {
        while (size > 0) {
            if (inStart < inEnd) {
                const size_t n = std::min(size, inEnd - inStart);
                std::memcpy(data, inbox.data() + inStart, n);
                inStart += n;
                data += n;
                size -= n;
                continue;
            }
            const bool direct = size >= inbox.size();  // a large payload skips the buffer
            ssize_t n = read(channel, direct ? data : inbox.data(), direct ? size : inbox.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) {
                if (!WaitForChannel()) return !(stoppedForBudget = true);
                continue;
            }
            if (n <= 0) return false;
            if (++reads % 256 == 0 && budget.limitSeconds <= Used()) return !(stoppedForBudget = true);
            if (direct) {
                data += n;
                size -= static_cast<size_t>(n);
            } else {
                inStart = 0;
                inEnd = static_cast<size_t>(n);
            }
        }
        return true;
    }

    void Next(std::string& message, const std::string& what)
    {
        uint64_t length = 0;
        bool complete = Read(reinterpret_cast<char*>(&length), 8) && length > 0;
        if (complete) {
            message.resize(length);
            complete = Read(&message[0], length);
        }
        if (stoppedForBudget) throw BudgetSpent(what);
        if (!complete) throw Ended(what);
    }
};

ChildProcess::ChildProcess(const ChildServe& serve, ChildCpuBudget& budget) : m_state(new State(budget))
{
    int channel[2];
    int errors[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        throw Failure(std::string("cannot start a reader: ") + std::strerror(errno));
    if (pipe2(errors, O_CLOEXEC) != 0) {
        int error = errno;
        close(channel[0]);
        close(channel[1]);
        throw Failure(std::string("cannot start a reader: ") + std::strerror(error));
    }
    // A library that quits the child with exit() flushes the child's copies of the stdio buffers.
    std::fflush(nullptr);
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        close(errors[0]);
        PrepareChild(parent, channel[1], errors[1]);
        ServeInChild(channel[1], serve);
    }
    close(channel[1]);
    close(errors[1]);
    if (pid < 0) {
        int error = errno;
        close(channel[0]);
        close(errors[0]);
        throw Failure(std::string("cannot start a reader: ") + std::strerror(error));
    }
    fcntl(errors[0], F_SETFL, fcntl(errors[0], F_GETFL) | O_NONBLOCK);
    fcntl(channel[0], F_SETFL, fcntl(channel[0], F_GETFL) | O_NONBLOCK);
    State& s = *m_state;
    s.pid = pid;
    s.channel = channel[0];
    s.errors = errors[0];
    s.hasClock = clock_getcpuclockid(pid, &s.clock) == 0;
}

ChildProcess::~ChildProcess()
{
    State& s = *m_state;
    if (s.channel >= 0) close(s.channel);
    s.Kill();
    if (s.errors >= 0) close(s.errors);
}

bool ChildProcess::Alive() const { return m_state->pid > 0; }

pid_t ChildProcess::Id() const { return m_state->pid; }

std::string ChildProcess::Ask(const std::string& request, const std::string& what, const ChildSend& receive)
{
    State& s = *m_state;
    if (s.pid <= 0) throw Failure("the reader of " + what + " has ended");
    s.capture.Clear();
    s.stoppedForBudget = false;
    const double left = s.budget.limitSeconds - s.Used();
    if (left <= 0) throw s.BudgetSpent(what);
    std::string message(8, '\0');
    uint64_t length = request.size() + 8;
    std::memcpy(&message[0], &length, 8);
    message.append(reinterpret_cast<const char*>(&left), 8);
    message += request;
    if (!WriteAll(s.channel, message.data(), message.size())) throw s.Ended(what);
    for (;;) {
        s.Next(message, what);
        if (message[0] != kPart) break;
        if (!receive) continue;
        try {
            receive(message.substr(1));
        } catch (...) {
            s.Kill();
            throw;
        }
    }
    s.DrainErrors();
    if (message[0] == kError && message.size() >= 9) {
        int64_t code = 0;
        std::memcpy(&code, &message[1], 8);
        throw CADOException(static_cast<long>(code),
                            CString(message.data() + 9, static_cast<int>(message.size() - 9)) + Utf8ToGbk(s.capture.Text()));
    }
    message.erase(0, 1);
    return message;
}

std::string RunInChildProcess(const std::function<std::string(const ChildSend&)>& work, double limitSeconds,
                              const std::string& what, const ChildSend& receive)
{
    ChildCpuBudget budget;
    budget.limitSeconds = limitSeconds;
    ChildProcess child([&work](const std::string&, const ChildSend& send) { return work(send); }, budget);
    return child.Ask(std::string(), what, receive);
}
