// A database file as the layer reads it: the names of its tables, and the copy of one table into
// the connection's in-memory SQLite database, each column declared with its Access type.
#pragma once

#include "import/db/ChildProcessRun.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A text cell that a table source would not load: longer than kLongestText characters, it is
// held as null, so that no field of the model is given it and no reader keeps it whole.
struct CRefusedText
{
    std::string table;   // as the file spells it (UTF-8)
    std::string column;  // likewise
    long row = 0;        // 1 for the table's first row
};

// The most characters a text the layer loads may have: the longest texts of an export are the
// design messages, which Access keeps in memo fields of at most 65,535 characters.
const long kLongestText = 65535;

// TRUE when UTF-8 text of that many bytes holds more than kLongestText characters (the bytes that
// do not continue a character); only a long text is counted.
inline bool IsOverLongText(const unsigned char* text, size_t bytes)
{
    if (bytes <= static_cast<size_t>(kLongestText)) return false;
    long characters = 0;
    for (size_t i = 0; i < bytes; ++i)
        if ((text[i] & 0xC0) != 0x80) ++characters;
    return characters > kLongestText;
}

class CADOTableSource
{
public:
    virtual ~CADOTableSource() {}
    // The cells refused since the last call, in the order met; the list is emptied.
    std::vector<CRefusedText> TakeRefusedTexts()
    {
        std::vector<CRefusedText> taken;
        taken.swap(m_refusedTexts);
        return taken;
    }
    // The file's user tables, in UTF-8, as the file spells them.
    virtual const std::vector<std::string>& GetTableNames() const = 0;
    // Creates the table in the main schema of target under the same name and fills it.
    // Precondition: name is one of GetTableNames(). Throws CADOException on any failure,
    // leaving no part of the table behind.
    virtual void CopyTable(const std::string& name, sqlite3* target) = 0;
    // Whether the file's table reads exactly as its copy would (the same rows, values, kinds and
    // order): statements may then read it where it lies, found by its name outside the main
    // schema, under a TextLengthLimit until it is known to be sound. Reads no row. False when it
    // must be copied. Precondition as for CopyTable.
    virtual bool ReadsInPlace(const std::string& /*name*/, sqlite3* /*target*/) { return false; }
    // For a table read in place: reads every value of every row once, raising what a copy would
    // raise; false when a value is too long to load, which only a copy holds as null.
    virtual bool ReadThrough(const std::string& /*name*/, sqlite3* /*target*/) { return true; }

protected:
    std::vector<CRefusedText> m_refusedTexts;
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

// An SQLite file holding the same tables, attached to the target connection as a copy of the
// whole file taken in one read transaction when it is opened, so that every table comes from one
// version of it however late it is read. A table declared as its copy would be is read in place;
// any other is copied. The file is opened read-only and, in WAL mode with no log beside it,
// immutable, so that nothing is written beside it; a writer that comes while that copy is taken
// (its log appears or the file changes) makes the copy be taken again under SQLite's locks.
class CSqliteTableSource : public CADOTableSource
{
public:
    // Attaches the file to target (which must outlive this object). Throws CADOException: a hot
    // journal and a writer holding the lock past the wait are told as such.
    CSqliteTableSource(const std::string& path, sqlite3* target);
    ~CSqliteTableSource() override;

    const std::vector<std::string>& GetTableNames() const override { return m_names; }
    void CopyTable(const std::string& name, sqlite3* target) override;
    bool ReadsInPlace(const std::string& name, sqlite3* target) override;
    bool ReadThrough(const std::string& name, sqlite3* target) override;

    // Called by the copy's SQL for every text cell: the cell, or null for one that is too long.
    void CountRefusedText() { ++m_refusedInStatement; }

private:
    // Attaches the file read-only (immutable when no connection has it open). Throws CADOException.
    void Attach(const std::string& path, bool immutable);
    void Detach();
    void TakeSnapshot();
    void RecordRefusedTexts(const std::string& name);

    sqlite3* m_target;
    long m_refusedInStatement = 0;
    std::vector<std::string> m_names;
    bool m_hasStatistics = false;  // the planner's statistics would treat a table read in place apart
};

// While it lives, no value of more bytes than the layer loads characters can be read on the
// connection: SQLite stops the statement with SQLITE_TOOBIG, at no cost per cell. A value of at
// most that many bytes has at most that many characters, so only a statement stopped so needs the
// count of characters per cell (a copy of the table).
class TextLengthLimit
{
public:
    // active false: no limit is set (for a caller whose statement needs none).
    explicit TextLengthLimit(sqlite3* db, bool active = true);
    ~TextLengthLimit();
    TextLengthLimit(const TextLengthLimit&) = delete;
    TextLengthLimit& operator=(const TextLengthLimit&) = delete;

private:
    sqlite3* m_db;
    int m_before;
};

// How long an SQLite export whose writer holds its lock is waited for before it is refused
// (3 s; shorter for tests).
const double kDefaultSqliteLockWaitSeconds = 3.0;
void SetSqliteLockWait(double seconds);
void ResetSqliteLockWait();

// Exactly one prepared statement, which the caller finalises: text after it is refused, since a
// statement may hold names and values from a file. Throws CADOException.
sqlite3_stmt* SqlPrepareOne(sqlite3* db, const std::string& sql);
// One statement run for its effect, shared by the sources.
void SqlRun(sqlite3* db, const std::string& sql);  // throws CADOException with SQLite's message
