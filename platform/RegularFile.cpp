#include "platform/RegularFile.h"

#include "platform/Encoding.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* KindOfMode(mode_t mode)
{
    if (S_ISREG(mode)) return nullptr;
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Errors name the file in the library's text, GBK.
CString NameOf(const std::string& path) { return Utf8ToGbk(path); }

int Refuse(const std::string& path, int fd, int osError, const char* kind, CFileException* error)
{
    if (fd >= 0) close(fd);
    if (error)
        *error = kind ? CFileException(NameOf(path), kind)
                      : CFileException(CFileException::ErrnoToException(osError), NameOf(path), osError);
    return -1;
}

}  // namespace

const char* NonRegularFileKind(const std::string& path)
{
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) return nullptr;
    return KindOfMode(st.st_mode);
}

int OpenRegularFile(const std::string& path, int flags, CFileException* error)
{
    if (path.empty()) return Refuse(path, -1, ENOENT, nullptr, error);
    // O_NONBLOCK: opening a FIFO neither waits for its other end nor hangs on a terminal. The
    // truncation waits until the file is known to be regular.
    const bool truncate = (flags & O_TRUNC) != 0;
    int fd = open(path.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A folder refuses writing, and a FIFO without a reader refuses a writer that does not
        // wait: what stands there is the better reason.
        int osError = errno;
        return Refuse(path, -1, osError, NonRegularFileKind(path), error);
    }
    struct stat st;
    if (fstat(fd, &st) != 0) return Refuse(path, fd, errno, nullptr, error);
    if (const char* kind = KindOfMode(st.st_mode)) return Refuse(path, fd, 0, kind, error);
    int status = fcntl(fd, F_GETFL);
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return Refuse(path, fd, errno, nullptr, error);
    if (truncate && ftruncate(fd, 0) != 0) return Refuse(path, fd, errno, nullptr, error);
    return fd;
}

FILE* OpenRegularFileStream(const std::string& path, bool forWriting, CFileException* error)
{
    int fd = OpenRegularFile(path, forWriting ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY, error);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, forWriting ? "wb" : "rb");
    if (!file) Refuse(path, fd, errno, nullptr, error);
    return file;
}
