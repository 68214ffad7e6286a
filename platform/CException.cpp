/*
 * Builds the texts that the exceptions carry and throws them by value. For a file failure, the
 * system's error number is turned into a reason, which is joined to the file name for the text and
 * also kept separately. The cause code is passed in independently: callers that start from an
 * errno value can get it from ErrnoToException, since no constructor derives it.
 */
#include "platform/CException.h"

#include "platform/MessageBox.h"

#include <cerrno>
#include <cstring>

int CException::ReportError(UINT type, UINT messageId) const
{
    return AfxMessageBox(m_strText.IsEmpty() ? "An unknown error occurred." : m_strText.c_str(), type);
}

namespace {
const char* ArchiveCauseText(int cause)
{
    switch (cause) {
    case CArchiveException::endOfFile: return "archive: unexpected end of file";
    case CArchiveException::badIndex: return "archive: bad index or count";
    case CArchiveException::badClass: return "archive: unknown class";
    case CArchiveException::badSchema: return "archive: unsupported layout";
    case CArchiveException::readOnly: return "archive: writing to a loading archive";
    case CArchiveException::writeOnly: return "archive: reading from a storing archive";
    default: return "archive: damaged data";
    }
}
}  // namespace

// A text given by the caller wins; only an empty one is replaced by the standard wording for the
// cause.
CArchiveException::CArchiveException(int cause, const CString& text)
    : CException(text.IsEmpty() ? CString(ArchiveCauseText(cause)) : text), m_cause(cause)
{
}

namespace {

// The system's causes that a user can act on, in the words the host shows; others in the C
// library's words.
CString OsErrorText(LONG osError)
{
    switch (osError) {
    // -1 means no system error, so the reason stays empty and FileErrorText leaves out its second
    // colon.
    case -1: return CString();
    case ENOENT: return "no such file or folder";
    case ENOTDIR: return "a folder of the path is not a folder";
    case EISDIR: return "is a directory";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "read-only file system";
    case ENOSPC: return "no space left on the device";
    case EDQUOT: return "disk quota exceeded";
    case EFBIG: return "file too large";
    case EIO: return "input/output error";
    case ENAMETOOLONG: return "file name too long";
    case ELOOP: return "too many symbolic links";
    case EMFILE:
    case ENFILE: return "too many open files";
    default: return CString(std::strerror(static_cast<int>(osError)));
    }
}

// For example, "a.dat" with the reason for ENOENT gives "file error: a.dat: no such file or
// folder"; with an empty reason it stops after the name.
CString FileErrorText(const CString& fileName, const CString& reason)
{
    CString text = CString("file error: ") + fileName;
    if (!reason.IsEmpty()) text += CString(": ") + reason;
    return text;
}

}  // namespace

// The reason is worked out twice because the base is constructed before m_strReason exists.
CFileException::CFileException(int cause, const CString& fileName, LONG lOsError)
    : CException(FileErrorText(fileName, OsErrorText(lOsError))), m_cause(cause), m_lOsError(lOsError),
      m_strFileName(fileName), m_strReason(OsErrorText(lOsError))
{
}

CFileException::CFileException(const CString& fileName, const char* kind)
    : CException(), m_cause(invalidFile), m_lOsError(-1), m_strFileName(fileName),
      m_strReason(CString("is ") + kind + ", not a regular file")
{
    // Set here and not through the base constructor, because the text needs m_strReason, which is
    // initialised after the base.
    m_strText = FileErrorText(fileName, m_strReason);
}

// Coarser than OsErrorText: several numbers share one cause, so EROFS and EISDIR both become
// accessDenied, and the exact number survives only in m_lOsError.
int CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case EIO: return hardIO;
    default: return genericException;
    }
}

void AfxThrowUserException() { throw CUserException(); }

void AfxThrowArchiveException(int cause, const char* text) { throw CArchiveException(cause, CString(text)); }

void AfxThrowFileException(int cause, const char* fileName, LONG lOsError)
{
    throw CFileException(cause, CString(fileName), lOsError);
}
