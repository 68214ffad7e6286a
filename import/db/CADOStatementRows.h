// CADOStatementRows: the rows of an SQLite statement read as the cursor reaches them. Reading
// forward steps the statement and copies nothing; the first move backward (or to a row already
// passed) runs the statement again and keeps every row, so the cursor stays static and scrollable.
// Over tables read in place that are not yet known to be sound, it steps under the length limit;
// a statement stopped by it is run again over copies of its tables, which hold the over-long
// texts as null, and goes on from the row it had reached.
#pragma once

#include "import/db/CADORowSource.h"

#include <memory>
#include <string>

class CADOStore;

class CADOStatementRows : public CADORowSource
{
public:
    // Takes the prepared statement (finalised here) and keeps the store it belongs to alive.
    // sql is the statement's text (UTF-8), used to count its rows.
    CADOStatementRows(std::shared_ptr<CADOStore> store, sqlite3_stmt* statement, const std::string& sql);
    ~CADOStatementRows() override;
    CADOStatementRows(const CADOStatementRows&) = delete;
    CADOStatementRows& operator=(const CADOStatementRows&) = delete;

    int GetColumnCount() const override { return static_cast<int>(m_names.size()); }
    const CString& GetColumnName(int column) const override { return m_names[column]; }
    CADOFieldKind GetColumnKind(int column) const override { return m_kinds[column]; }
    bool IsFloatWidthUnstated() const override;
    long GetRecordCount() const override;
    bool HasRow(long row) const override;
    CADOCell GetCell(long row, int column) const override;
    sqlite3_stmt* StatementStandingOn(long row) const override
    {
        return !m_kept && !m_done && row == m_stepped ? m_statement : nullptr;
    }
    // The declared collation of the table column a result column reads (binary for an expression).
    CADOCollation GetColumnCollation(int column) const override { return m_collations[column]; }
    void HoldEveryRow() const override { KeepAllRows(); }

private:
    void Step() const;
    int StepOnce() const;
    long CountRows() const;
    void KeepAllRows() const;
    // Prepares the statement again over copies of its tables read in place and steps it past
    // the rows already given.
    void ReadFromCopies(long rowsGiven) const;
    void MarkReadWhole() const;

    std::shared_ptr<CADOStore> m_store;
    mutable sqlite3_stmt* m_statement;
    mutable bool m_limited;            // stepped under the length limit
    mutable std::string m_wholeTable;  // the table it reads whole, not yet known to be sound
    std::string m_sql;
    std::vector<CString> m_names;
    std::vector<CADOFieldKind> m_kinds;
    std::vector<CADOCollation> m_collations;
    // The cursor over the statement: the row it stands on, whether its values are still there.
    mutable long m_stepped = -1;
    mutable bool m_done = false;
    mutable long m_count = -1;
    mutable std::unique_ptr<CADOResultRows> m_kept;
};
