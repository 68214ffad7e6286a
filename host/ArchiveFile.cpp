#include "host/ArchiveFile.h"

#include "import/db/DatabaseSignature.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelJob.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Encoding.h"
#include "platform/RegularFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

// A name can be taken by another program's temporary file; past this many tries the folder is
// taken to refuse new files.
const int kTemporaryNameTries = 100;

const int kStopSignals[] = {SIGINT, SIGTERM};

// The temporary file of the save under way, for the stop-signal handler, which may only read it:
// the flag is raised after the whole path is in place and lowered before it changes.
char g_saveTemporary[4096];
volatile sig_atomic_t g_saveTemporaryPending = 0;

// Holds the stop signals back while the temporary file and its record change together, so that a
// signal finds either no file or a file that it knows.
class StopSignalsHeld
{
public:
    StopSignalsHeld()
    {
        sigset_t stops;
        sigemptyset(&stops);
        for (int signo : kStopSignals) sigaddset(&stops, signo);
        sigprocmask(SIG_BLOCK, &stops, &m_before);
    }
    ~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &m_before, nullptr); }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t m_before;
};

void RecordSaveTemporary(const std::string& path)
{
    g_saveTemporaryPending = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (path.size() >= sizeof(g_saveTemporary)) return;  // no such path opens on Linux
    std::memcpy(g_saveTemporary, path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    g_saveTemporaryPending = 1;
}

void ForgetSaveTemporary() { g_saveTemporaryPending = 0; }

// Async-signal-safe: unlink, sigaction and raise only. The signal, raised again with its default
// action, ends the program as soon as the handler returns.
extern "C" void RemoveSaveTemporaryAndStop(int signo)
{
    const int savedErrno = errno;
    if (g_saveTemporaryPending) unlink(g_saveTemporary);
    struct sigaction fallback;
    std::memset(&fallback, 0, sizeof(fallback));
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signo, &fallback, nullptr);
    raise(signo);
    errno = savedErrno;
}

[[noreturn]] void ThrowFileError(const std::string& path, int osError)
{
    throw CFileException(CFileException::ErrnoToException(osError), Utf8ToGbk(path), osError);
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a save replaces: path, or the file that its symbolic links name.
std::string ReplacedFile(const std::string& path)
{
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

void RemoveSaveTemporary(const std::string& temporary)
{
    StopSignalsHeld held;
    unlink(temporary.c_str());
    ForgetSaveTemporary();
}

// A new empty file beside target, with target's permission bits when target exists (else the
// usual ones for a new file); its path. A failure is reported as the target's.
std::string CreateTemporaryBeside(const std::string& target, const std::string& reportedPath)
{
    struct stat existing;
    bool keepMode = stat(target.c_str(), &existing) == 0;
    std::string stem = FolderOf(target) + "/." + NameOf(target) + "." + std::to_string(getpid()) + ".";
    for (int attempt = 0;; ++attempt) {
        std::string temporary = stem + std::to_string(attempt) + ".tmp";
        int fd;
        {
            StopSignalsHeld held;
            fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) RecordSaveTemporary(temporary);
        }
        if (fd >= 0) {
            int osError = keepMode && fchmod(fd, existing.st_mode & 07777) != 0 ? errno : 0;
            close(fd);
            if (osError == 0) return temporary;
            RemoveSaveTemporary(temporary);
            ThrowFileError(reportedPath, osError);
        }
        if (errno != EEXIST || attempt + 1 >= kTemporaryNameTries) ThrowFileError(reportedPath, errno);
    }
}

// The rename itself is on the disk once its folder is synced. A folder that cannot be synced
// does not undo a save that is already in place.
void SyncFolder(const std::string& folder)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A write error names the temporary file; the user knows the archive by its own name.
[[noreturn]] void RethrowAsTarget(const CFileException& e, const std::string& path)
{
    if (e.m_cause == CFileException::invalidFile) throw e;
    throw CFileException(e.m_cause, Utf8ToGbk(path), e.m_lOsError);
}

}  // namespace

void RemoveSaveTemporaryOnStopSignals()
{
    for (int signo : kStopSignals) {
        struct sigaction before;
        if (sigaction(signo, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction removal;
        std::memset(&removal, 0, sizeof(removal));
        removal.sa_handler = RemoveSaveTemporaryAndStop;
        sigemptyset(&removal.sa_mask);
        for (int other : kStopSignals) sigaddset(&removal.sa_mask, other);
        sigaction(signo, &removal, nullptr);
    }
}

void SaveArchiveFile(RbDataObj& model, const std::string& path)
{
    std::string target = ReplacedFile(path);
    std::string temporary = CreateTemporaryBeside(target, path);
    try {
        CArchive ar(temporary.c_str(), CArchive::store);
        RbModelJob(model).Save(ar);
        ar.Close();
        StopSignalsHeld held;
        if (rename(temporary.c_str(), target.c_str()) != 0) ThrowFileError(path, errno);
        ForgetSaveTemporary();
    } catch (const CFileException& e) {
        RemoveSaveTemporary(temporary);
        RethrowAsTarget(e, path);
    } catch (...) {
        RemoveSaveTemporary(temporary);
        throw;
    }
    SyncFolder(FolderOf(target));
}

const char* ForeignDatabaseKind(const std::string& path)
{
    int fd = OpenRegularFile(path, O_RDONLY, nullptr);
    if (fd < 0) return nullptr;
    char head[32] = {};
    ssize_t got = read(fd, head, sizeof(head));
    close(fd);
    switch (DatabaseSignatureOf(head, got > 0 ? static_cast<size_t>(got) : 0)) {
    case DatabaseSignature::Sqlite: return "an SQLite database";
    case DatabaseSignature::Jet3:
    case DatabaseSignature::Jet4OrAce: return "an Access database";
    case DatabaseSignature::None: break;
    }
    return nullptr;
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
