// CADOStore: the in-memory SQLite database behind one opened export file. Tables are copied from
// the file the first time a statement names them, or read where they lie when the file declares
// them as the copy would; statements then run in SQLite.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CADOException;
struct CRefusedText;
struct sqlite3;
struct sqlite3_stmt;
class CADOTableSource;

class CADOStore
{
public:
    // The store of a file (an Access or an SQLite database, told apart by its first bytes); while
    // a CADOTableCacheScope lives, the same unchanged file gives the same store. Throws CADOException.
    static std::shared_ptr<CADOStore> OpenFile(const std::string& path);
    // A store built by running SQL text (UTF-8) of CREATE TABLE and INSERT statements, with
    // the same declared types as a copied file. Throws CADOException.
    static std::shared_ptr<CADOStore> FromScript(const std::string& script);

    ~CADOStore();
    CADOStore(const CADOStore&) = delete;
    CADOStore& operator=(const CADOStore&) = delete;

    // Whether the file's catalogue (for SQL text, the database it built) holds a table of this
    // name (UTF-8, without brackets), compared without regard to ASCII case. Reads no row.
    bool HasTable(const std::string& name) const;
    // Copies (or takes for reading in place) every table that the statement (UTF-8) names and
    // that is not loaded yet; names that the file does not hold are left for SQLite to report.
    // A table that cannot be copied raises a CADOException that names it (OfTable).
    void LoadTablesNamedIn(const std::string& sql);
    // A prepared statement that the caller finalises. Throws CADOException with SQLite's message.
    sqlite3_stmt* Prepare(const std::string& sql);

    // A table read in place is not known to be sound until some statement has read every value
    // of it: until then its statements step under a TextLengthLimit, and damage met on the way
    // fails the statement that meets it.
    // Whether the statement names such a table.
    bool NamesUncheckedTables(const std::string& sql) const;
    // The table (folded) that the statement reads whole, every column of every row, when it is
    // "SELECT * FROM <table>" with at most an ORDER BY after it and the table is not yet known to
    // be sound; empty otherwise. Its rows read to the end make it known (MarkReadWhole).
    std::string TableReadWholeBy(const std::string& sql) const;
    void MarkReadWhole(const std::string& folded);
    // Copies every table read in place that the statement names, so that the statement prepared
    // again reads the copies: for a statement stopped by the length limit. Throws CADOException
    // naming the table (OfTable).
    void CopyTablesReadInPlace(const std::string& sql);
    // The failure of a statement (SQLite's result code rc) named by the table read in place that
    // it met damaged in (OfTable): the only such table the statement names, else the one that
    // fails to read through. Other failures come back as they are.
    CADOException NameDamage(const std::string& sql, int rc, const CADOException& cause);
    // Reads through every table read in place that no statement read whole, raising what a copy
    // would raise, named by its table (OfTable); a table with a text too long to load is copied.
    // Afterwards every table the statements named is known to be sound.
    void ReadThroughUncheckedTables();
    // True for a store opened from an SQLite file, whose writer may give any floating-point
    // column as REAL, FLOAT, DOUBLE, NUMERIC or DECIMAL; false for Access files and SQL text.
    bool IsFloatWidthUnstated() const { return m_floatWidthUnstated; }
    // The text cells refused by the loads since the last call (CADOTableSource::TakeRefusedTexts).
    std::vector<CRefusedText> TakeRefusedTexts();

private:
    CADOStore();
    void LoadTable(const std::string& name);

    sqlite3* m_db = nullptr;
    std::unique_ptr<CADOTableSource> m_source;
    std::map<std::string, std::string> m_catalog;  // folded name -> the file's own spelling
    std::set<std::string> m_loaded;                // folded names
    // The tables read in place (folded name -> the file's spelling) not yet known to be sound.
    std::map<std::string, std::string> m_unchecked;
    std::set<std::string> m_readInPlace;           // folded names, sound or not
    bool m_floatWidthUnstated = false;
};

// While one of these lives, stores opened from files are kept and shared by path, size and
// modification time, so that the readers of one import decode each table once.
class CADOTableCacheScope
{
public:
    CADOTableCacheScope();
    ~CADOTableCacheScope();
    CADOTableCacheScope(const CADOTableCacheScope&) = delete;
    CADOTableCacheScope& operator=(const CADOTableCacheScope&) = delete;
};

// Drops every kept store and every open scope's effect (for tests).
void ResetADOTableCache();
