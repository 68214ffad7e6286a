// The framework's exception family, as far as the model throws and catches it.
// Every exception carries a readable text; none is allocated on the heap by the thrower.
#pragma once

#include "platform/CString.h"

class CException
{
public:
    CException() {}
    explicit CException(const CString& text) : m_strText(text) {}
    virtual ~CException() {}
    const CString& GetText() const { return m_strText; }
    // Shows the error text in the framework's box (platform/MessageBox.h) and returns its answer.
    int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
    // Frees a caught exception in the framework's style; here exceptions are thrown by value.
    void Delete() {}

protected:
    CString m_strText;
};

// A short or damaged archive.
class CArchiveException : public CException
{
public:
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = genericException, const CString& text = CString());
    int m_cause;
};

// A file that cannot be opened, read or written. The text is "file error: NAME", followed by
// ": " and the reason when one is known (the system's cause, or what stands there instead of a
// regular file).
class CFileException : public CException
{
public:
    enum { none, genericException, fileNotFound, badPath, accessDenied, endOfFile, invalidFile, diskFull, hardIO };
    // lOsError: the system's error number (errno) behind the failure, -1 when there is none.
    explicit CFileException(int cause = genericException, const CString& fileName = CString(), LONG lOsError = -1);
    // fileName names something that is not a regular file; kind says what ("a FIFO").
    CFileException(const CString& fileName, const char* kind);
    // The cause that the system's error number stands for.
    static int ErrnoToException(int nErrno);
    // The reason in words ("no such file or folder", "is a FIFO, not a regular file"); empty when
    // the failure has no known cause.
    const CString& GetReason() const { return m_strReason; }

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;

private:
    CString m_strReason;
};

// A deliberate stop after the user has been told why.
class CUserException : public CException
{
public:
    CUserException() : CException("user exception") {}
};

// Out of memory, reported with the framework's standard box.
class CMemoryException : public CException
{
public:
    CMemoryException() : CException("Out of memory.") {}
};

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowArchiveException(int cause, const char* text = nullptr);
[[noreturn]] void AfxThrowFileException(int cause, const char* fileName = nullptr, LONG lOsError = -1);
