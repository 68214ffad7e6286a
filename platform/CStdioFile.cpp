/*
 * Reads text byte by byte through a C stream that the object owns from Open to Close. The end of
 * the file or a Ctrl-Z sets m_atEnd, and later reads then fail until SeekToBegin, Close or a new
 * Open clears it.
 */
#include "platform/CStdioFile.h"

#include "platform/Path.h"

#include <cerrno>
#include <string>

namespace {
const int kCtrlZ = 0x1A;
}

CStdioFile::~CStdioFile() { Close(); }

BOOL CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    Close();
    m_strFileName = fileName ? fileName : "";
    if ((openFlags & modeAccessMask) != modeRead || (openFlags & modeCreate)) {
        if (error) *error = CFileException(CFileException::accessDenied, m_strFileName);
        return FALSE;
    }
    m_file = OpenModelFileForReading(m_strFileName, error);
    return m_file ? TRUE : FALSE;
}

BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    if (!m_file || m_atEnd) return FALSE;
    std::string bytes;
    bool ended = false;  // a "\n" was read
    for (;;) {
        int c = std::getc(m_file);
        if (c == EOF || c == kCtrlZ) {
            if (std::ferror(m_file)) AfxThrowFileException(CFileException::ErrnoToException(errno), m_strFileName, errno);
            m_atEnd = true;
            break;
        }
        if (c == '\n') {
            ended = true;
            break;
        }
        bytes.push_back(static_cast<char>(c));
    }
    // Only one "\r" goes, and only before a real line end: "ab\r\r\n" gives "ab\r".
    if (ended && !bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    line = CString(bytes.data(), static_cast<int>(bytes.size()));
    // An empty line counts as read because ended is set, and so does a last line without a line
    // end.
    return (ended || !bytes.empty()) ? TRUE : FALSE;
}

void CStdioFile::SeekToBegin()
{
    if (!m_file) return;
    std::rewind(m_file);
    m_atEnd = false;
}

void CStdioFile::Close()
{
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    m_atEnd = false;
}
