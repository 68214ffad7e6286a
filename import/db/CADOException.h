// The database layer's two error types. CADOException is raised for every failure of the database
// libraries inside opening, executing and reading a field; its text is shown to the user.
// CADOPlatformError is raised for a row-set operation that the row set cannot do.
#pragma once

#include "platform/CException.h"

#include <stdexcept>

class CADOException : public CException
{
public:
    // Codes of the layer's own failures (the libraries' codes are not kept).
    enum { errGeneric = 1, errCannotOpen, errNotADatabase, errDecode, errSql, errColumnNotFound, errNoCurrentRow };

    CADOException(long code, const CString& message) : CException(message), m_lCode(code) {}
    ~CADOException() override {}

    CString GetText() const { return m_strText; }
    long GetCode() const { return m_lCode; }

private:
    long m_lCode;
};

// The platform's own error: raised by moves, IsOpen, Close and GetRecordCount on a row set that
// cannot do them (closed, or already past a mark). Deliberately not a CException, so that the
// readers' CADOException handlers let it pass to their catch-all.
class CADOPlatformError : public std::runtime_error
{
public:
    explicit CADOPlatformError(const char* what) : std::runtime_error(what) {}
};
