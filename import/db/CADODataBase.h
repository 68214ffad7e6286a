// CADODataBase: one connection to an ETABS export database. The connection text names a file,
// an Access database or an SQLite database holding the same tables; its tables are copied into an
// in-memory SQLite database as statements name them. Text crosses this class as GBK.
#pragma once

#include "platform/CString.h"

#include <memory>

class CADOConnection;

class CADODataBase
{
public:
    CADODataBase();
    // A database over a connection object of the caller's (tests hand in one of their own).
    explicit CADODataBase(std::shared_ptr<CADOConnection> connection);
    virtual ~CADODataBase();
    CADODataBase(const CADODataBase&) = delete;
    CADODataBase& operator=(const CADODataBase&) = delete;

    // Opens the file named after "Data Source=" (everything after it, so a ';' in the path is kept;
    // a text without it is taken as the path). An empty text reuses the stored one; an open
    // database is closed first. TRUE on success; a missing or unreadable file raises CADOException.
    BOOL Open(const CString& connect, const CString& user = CString(), const CString& password = CString());
    // Opens a database built from SQL text (GBK) of CREATE TABLE and INSERT statements whose
    // declared types are the Access types. Raises CADOException.
    BOOL OpenFromScript(const CString& script);
    BOOL IsOpen() const;
    // Idempotent.
    void Close();

    // Runs a statement and discards any rows; TRUE. Errors (a missing table included) raise CADOException.
    BOOL Execute(const CString& sql);
    // Whether the file's catalogue holds the table named as SQL names it: "[Story Data]", a quoted
    // name or a bare word; any other text names no table. Only the catalogue answers: no row is
    // read, so a table that is there but damaged is there. FALSE when the database is not open.
    BOOL HasTable(const CString& sqlName) const;

    // Reads through every table that statements named but did not read whole: damage anywhere
    // in one raises CADOException naming it. Nothing when the database is not open.
    void ReadThroughUnreadTables();

    const CString& GetConnectionString() const { return m_strConnection; }
    // The connection object that row sets built on this database share.
    const std::shared_ptr<CADOConnection>& GetConnection() const { return m_pConnection; }

private:
    std::shared_ptr<CADOConnection> m_pConnection;
    CString m_strConnection;
};

// The file path that a Jet connection text names (GBK), as given.
CString DataSourceOfConnectionText(const CString& connect);
