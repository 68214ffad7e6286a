// A database file as the layer reads it: the names of its tables, and the copy of one table into
// the connection's in-memory SQLite database, each column declared with its Access type.
#pragma once

#include "import/db/ChildProcessRun.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class CADOTableSource
{
public:
    virtual ~CADOTableSource() {}
    // The file's user tables, in UTF-8, as the file spells them.
    virtual const std::vector<std::string>& GetTableNames() const = 0;
    // Creates the table in the main schema of target under the same name and fills it.
    // Precondition: name is one of GetTableNames(). Throws CADOException on any failure,
    // leaving no part of the table behind.
    virtual void CopyTable(const std::string& name, sqlite3* target) = 0;
    // When the file's table reads exactly as its copy would (the same rows, values, kinds and
    // order), checks it by reading it through once, raising what a copy would raise, and returns
    // true: statements then read it where it lies, found by its name outside the main schema.
    // False when it must be copied. Precondition as for CopyTable.
    virtual bool ReadInPlace(const std::string& /*name*/, sqlite3* /*target*/) { return false; }
};

// An Access file (Jet 3, Jet 4, ACE) read with libmdb in one reader process, started when the
// file is opened and serving the table list and every table: a crash or a hang of libmdb on a
// damaged file is then a CADOException, and a reader that ended is replaced for the next table.
// Jet 3 text is taken as GBK unless MDB_JET3_CHARSET names another code page.
class CMdbTableSource : public CADOTableSource
{
public:
    // Throws CADOException when libmdb cannot open the file or read its catalogue.
    CMdbTableSource(const std::string& path, bool jet3);
    ~CMdbTableSource() override;
    CMdbTableSource(const CMdbTableSource&) = delete;
    CMdbTableSource& operator=(const CMdbTableSource&) = delete;

    const std::vector<std::string>& GetTableNames() const override { return m_names; }
    void CopyTable(const std::string& name, sqlite3* target) override;
    // The process of the reader now serving the file; 0 when none is (or reading is in process).
    pid_t ReaderId() const;

private:
    std::string Ask(const std::string& request, const std::string& what, const ChildSend& receive);

    std::string m_path;
    std::vector<std::string> m_names;
    ChildServe m_serve;
    ChildCpuBudget m_budget;
    std::unique_ptr<ChildProcess> m_reader;
};

// Reads Access files in this process instead of a reader process: only for measuring what the
// reader process costs, never in an import (a damaged file can then crash or hang the host).
void SetAccessReadInProcess(bool inProcess);

// The processor time that the readers of an Access file may use together before they are
// stopped as hung: base seconds plus seconds per megabyte of the file (10 and 2; lower for tests
// and fuzzing). Processor time, not the time that passes: a busy machine stops no reader.
void SetAccessReadTimeLimit(double baseSeconds, double secondsPerMegabyte);
void ResetAccessReadTimeLimit();

// An SQLite file holding the same tables, attached to the target connection. A table declared as
// its copy would be is read in place; any other is copied. The file is held with a shared lock
// while it is attached, and every page read stays in the connection's cache, so that a table
// keeps the rows it had when it was first read, as a copy would.
class CSqliteTableSource : public CADOTableSource
{
public:
    // Attaches the file to target (which must outlive this object). Throws CADOException.
    CSqliteTableSource(const std::string& path, sqlite3* target);
    ~CSqliteTableSource() override;

    const std::vector<std::string>& GetTableNames() const override { return m_names; }
    void CopyTable(const std::string& name, sqlite3* target) override;
    bool ReadInPlace(const std::string& name, sqlite3* target) override;

private:
    void HoldPagesAndLock();

    sqlite3* m_target;
    std::vector<std::string> m_names;
    bool m_hasStatistics = false;  // the planner's statistics would treat a table read in place apart
};

// Exactly one prepared statement, which the caller finalises: text after it is refused, since a
// statement may hold names and values from a file. Throws CADOException.
sqlite3_stmt* SqlPrepareOne(sqlite3* db, const std::string& sql);
// One statement run for its effect, shared by the sources.
void SqlRun(sqlite3* db, const std::string& sql);  // throws CADOException with SQLite's message
