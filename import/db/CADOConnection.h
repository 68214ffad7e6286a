// CADOConnection: the connection object that a CADODataBase holds and its row sets share. It is
// open while it has a store (the in-memory database of one file or one SQL text).
#pragma once

#include "import/db/CADOTableSource.h"
#include "platform/CString.h"

#include <memory>
#include <string>
#include <vector>

class CADOStore;
class CADORowSource;
struct sqlite3_stmt;

// A field that a row class could not read into its member, which kept the value it had.
struct CFieldReadFailure
{
    CString table;           // "[Story Data]", or the row class for a query of its own
    CString column;          // as the row class names it
    CString storedType;      // the column's declared type as the layer holds it ("DOUBLE", "TEXT")
    bool notANumber = false; // the value was a text (or binary) that is no number; else the type was refused
    bool operator==(const CFieldReadFailure& o) const
    {
        return table == o.table && column == o.column && storedType == o.storedType && notANumber == o.notANumber;
    }
};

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
    // Whether the open file's catalogue holds the table (GBK, without brackets; CADOStore::HasTable).
    // Throws CADOException when closed.
    bool HasTable(const CString& name);
    // All rows of a query (GBK). Throws CADOException, also when closed. A derived connection may
    // hand out a source of its own (a test answers an unknown row count this way).
    virtual std::unique_ptr<CADORowSource> Query(const CString& sql);

    // The fields that row classes could not read on this connection, each once, in the order met;
    // kept across Close and a new open until the connection object goes.
    void RecordFieldReadFailure(const CFieldReadFailure& failure);
    const std::vector<CFieldReadFailure>& GetFieldReadFailures() const { return m_fieldReadFailures; }
    // The text cells too long to load (held as null) in the tables the statements named, in the
    // order met; kept as the failures are.
    const std::vector<CRefusedText>& GetRefusedTexts() const;
    // Reads through every table that the statements named but did not read whole, so that damage
    // anywhere in one raises here (CADOStore::ReadThroughUncheckedTables). Nothing when closed.
    void ReadThroughUnreadTables();

protected:
    CADOStore& Store();

private:
    // The statement (UTF-8) prepared on the store, its tables loaded; their refused texts kept.
    sqlite3_stmt* Prepare(const std::string& sql);

    // Those the store refused since (a statement may copy its tables while it steps).
    void TakeRefusedTexts() const;

    mutable std::vector<CRefusedText> m_refusedTexts;
    std::shared_ptr<CADOStore> m_store;
    std::vector<CFieldReadFailure> m_fieldReadFailures;
};
