// CADOConnection: the connection object that a CADODataBase holds and its row sets share. It is
// open while it has a store (the in-memory database of one file or one SQL text).
#pragma once

#include "platform/CString.h"

#include <memory>
#include <string>

class CADOStore;
class CADORowSource;

class CADOConnection
{
public:
    CADOConnection() {}
    virtual ~CADOConnection() {}

    // Opens the file at a file-system path (UTF-8). Throws CADOException.
    void OpenFile(const std::string& path);
    // Opens a database built from SQL statements (UTF-8). Throws CADOException.
    void OpenScript(const std::string& script);
    bool IsOpen() const { return static_cast<bool>(m_store); }
    void Close() { m_store.reset(); }

    // Runs a statement (GBK) and discards its rows. Throws CADOException, also when closed.
    void Execute(const CString& sql);
    // All rows of a query (GBK). Throws CADOException, also when closed. A derived connection may
    // hand out a source of its own (a test answers an unknown row count this way).
    virtual std::unique_ptr<CADORowSource> Query(const CString& sql);

protected:
    CADOStore& Store();

private:
    std::shared_ptr<CADOStore> m_store;
};
