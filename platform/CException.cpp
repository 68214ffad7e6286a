#include "platform/CException.h"

#include "platform/MessageBox.h"

#include <cstring>

BOOL CException::GetErrorMessage(char* buffer, UINT size, UINT* helpContext) const
{
    if (helpContext) *helpContext = 0;
    if (!buffer || size == 0) return FALSE;
    size_t n = static_cast<size_t>(m_strText.GetLength());
    if (n > size - 1) n = size - 1;
    std::memcpy(buffer, m_strText.c_str(), n);
    buffer[n] = '\0';
    return m_strText.IsEmpty() ? FALSE : TRUE;
}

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

CArchiveException::CArchiveException(int cause, const CString& text)
    : CException(text.IsEmpty() ? CString(ArchiveCauseText(cause)) : text), m_cause(cause)
{
}

CFileException::CFileException(int cause, const CString& fileName)
    : CException(CString("file error: ") + fileName), m_cause(cause), m_strFileName(fileName)
{
}

void AfxThrowUserException() { throw CUserException(); }

void AfxThrowArchiveException(int cause, const char* text) { throw CArchiveException(cause, CString(text)); }

void AfxThrowFileException(int cause, const char* fileName) { throw CFileException(cause, CString(fileName)); }
