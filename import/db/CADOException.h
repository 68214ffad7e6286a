// The database layer's two error types. CADOException is raised for every failure of the database
// libraries inside opening, executing and reading a field; its text is shown to the user. One that
// concerns a table the file holds names that table beside the reader's own cause.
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

    // The failure of a table that the file holds but that cannot be read whole: the cause's code,
    // the text "table [NAME] cannot be read whole: " and the cause's text. A cause that already
    // names its table is given back as it is.
    static CADOException OfTable(const CString& bracketedTable, const CADOException& cause);

    CString GetText() const { return m_strText; }
    long GetCode() const { return m_lCode; }
    // The bracketed table ("[Story Data]") that could not be read whole; empty when the failure
    // concerns no one table of the file.
    const CString& GetTable() const { return m_strTable; }

private:
    long m_lCode;
    CString m_strTable;
};

inline CADOException CADOException::OfTable(const CString& bracketedTable, const CADOException& cause)
{
    if (!cause.m_strTable.IsEmpty() || bracketedTable.IsEmpty()) return cause;
    CADOException named(cause.m_lCode, "table " + bracketedTable + " cannot be read whole: " + cause.m_strText);
    named.m_strTable = bracketedTable;
    return named;
}

// The platform's own error: raised by moves, IsOpen, Close and GetRecordCount on a row set that
// cannot do them (closed, or already past a mark). Deliberately not a CException, so that the
// readers' CADOException handlers let it pass to their catch-all.
class CADOPlatformError : public std::runtime_error
{
public:
    explicit CADOPlatformError(const char* what) : std::runtime_error(what) {}
};
