// The rows of one opened statement, as the row set sees them: column names and kinds, and the
// value of any row and column. Behind an interface so that a source may be unable to tell its
// row count in advance (it answers -1), as some providers are.
#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;

// The stored kind of a column, taken from its declared type (the Access type it came from).
enum class CADOFieldKind
{
    Text,        // TEXT
    Memo,        // MEMO (declared "MEMO TEXT" so that SQLite keeps text as text)
    Single,      // SINGLE: single precision, stored as the exactly widened double
    Double,      // DOUBLE
    Long,        // LONG: 32-bit integer
    Integer,     // INTEGER: 16-bit integer
    Byte,        // BYTE
    Boolean,     // BOOLEAN: 1 or 0
    DateTime,    // DATETIME: day number since 1899-12-30, fraction = time of day
    Currency,    // CURRENCY
    Numeric,     // NUMERIC (decimal)
    Expression,  // no declared type (an expression such as MAX(...)): read by its value
    Other        // binary, OLE, GUID and other kinds the readers do not convert
};

// The kind that a declared type names (case ignored; only the first word counts).
CADOFieldKind FieldKindOfDeclType(const char* declType);
// The declared type under which a column of this kind is created.
const char* DeclTypeOfFieldKind(CADOFieldKind kind);
bool IsTextKind(CADOFieldKind kind);

// One value of one row: the storage class that SQLite gave it, and the value.
struct CADOCell
{
    enum Type : uint8_t { Null, Integer, Real, Text, Blob };
    Type type = Null;
    int64_t i = 0;
    double d = 0.0;
    const char* text = nullptr;  // UTF-8, valid while the row source lives
    size_t length = 0;
};

// How the text values of a column compare in SQL: by the collation of the table column it reads
// (an expression's, binary). Other: a collation this layer does not compare itself.
enum class CADOCollation { Binary, NoCase, Other };

// The order of two values as SQLite's ORDER BY gives it: null, then numbers (integers and reals
// by value), then text by the collation, then binary values byte by byte, a shorter one first
// when the other begins with it. Negative, 0 or positive. Precondition: collation is not Other.
int CompareCellsAsSql(const CADOCell& a, const CADOCell& b, CADOCollation collation);

// The value of a column of the row a statement stands on: ReadStatementCell, in
// import/db/StatementCell.h.

// The names (in GBK) and kinds of a statement's result columns.
void DescribeStatementColumns(sqlite3_stmt* statement, std::vector<CString>& names, std::vector<CADOFieldKind>& kinds);

class CADORowSource
{
public:
    virtual ~CADORowSource() {}

    virtual int GetColumnCount() const = 0;
    // The column's name in GBK, as the readers spell it.
    virtual const CString& GetColumnName(int column) const = 0;
    virtual CADOFieldKind GetColumnKind(int column) const = 0;
    // Whether the file's floating-point columns leave their width unstated (an SQLite file: other
    // writers declare REAL, FLOAT or NUMERIC whatever the width), so that the single-precision
    // reader takes the double and decimal columns too. An Access file states it: false.
    virtual bool IsFloatWidthUnstated() const { return false; }

    // The number of rows, or -1 when the source cannot tell without stepping through them.
    virtual long GetRecordCount() const = 0;
    // Whether a 0-based row exists; the way to find the end when the count is unknown.
    virtual bool HasRow(long row) const = 0;
    // Precondition: HasRow(row) and 0 <= column < GetColumnCount().
    virtual CADOCell GetCell(long row, int column) const = 0;
    // The statement whose current values are the row's (ReadStatementCell gives what GetCell
    // would), when the source reads forward and stands on that row; null otherwise. It holds
    // until the source is next asked about another row or its count.
    virtual sqlite3_stmt* StatementStandingOn(long row) const { return nullptr; }
    // The collation of the column's text (Other when the source cannot tell).
    virtual CADOCollation GetColumnCollation(int /*column*/) const { return CADOCollation::Other; }
    // Reads every row now, where the source reads forward, so that rows can then be asked for in
    // any order at no further cost of the statement. Failures as for HasRow.
    virtual void HoldEveryRow() const {}
    // The group of a row: rows put in order (CADOOrderedRows) that hold equal values in every
    // ordered column, as SQL's GROUP BY of those columns tells values apart, share one; elsewhere
    // each row is a group of its own. Precondition: HasRow(row).
    virtual long GetGroup(long row) const { return row; }
};

// The rows of another source in the order that SQL's ORDER BY of some of its columns gives them,
// rows that tie in the order the source gave them (as SQLite's sort keeps them), sorted here
// rather than by SQLite, which would copy each whole row into its sorter and decode it again.
class CADOOrderedRows : public CADORowSource
{
public:
    // Reads every row of the source. Precondition: each column is the source's, and its
    // collation is Binary or NoCase. Failures of the source's reads pass through.
    CADOOrderedRows(std::unique_ptr<CADORowSource> rows, const std::vector<int>& columns);

    int GetColumnCount() const override { return m_rows->GetColumnCount(); }
    const CString& GetColumnName(int column) const override { return m_rows->GetColumnName(column); }
    CADOFieldKind GetColumnKind(int column) const override { return m_rows->GetColumnKind(column); }
    bool IsFloatWidthUnstated() const override { return m_rows->IsFloatWidthUnstated(); }
    long GetRecordCount() const override { return static_cast<long>(m_order.size()); }
    bool HasRow(long row) const override { return row >= 0 && row < static_cast<long>(m_order.size()); }
    CADOCell GetCell(long row, int column) const override { return m_rows->GetCell(m_order[row], column); }
    CADOCollation GetColumnCollation(int column) const override { return m_rows->GetColumnCollation(column); }
    long GetGroup(long row) const override { return m_groups[row]; }

private:
    std::unique_ptr<CADORowSource> m_rows;
    std::vector<long> m_order;   // the source's row at each place
    std::vector<long> m_groups;  // the group at each place, counted from 0
};

// All rows of an SQLite statement, stepped through once when the source is made.
class CADOResultRows : public CADORowSource
{
public:
    // Steps the prepared statement to its end; the statement stays owned by the caller.
    // expectedRows, when known, sizes the storage once (a large set then grows by no copy of
    // itself). Throws CADOException when a step fails.
    explicit CADOResultRows(sqlite3_stmt* statement, long expectedRows = -1);

    int GetColumnCount() const override { return static_cast<int>(m_names.size()); }
    const CString& GetColumnName(int column) const override { return m_names[column]; }
    CADOFieldKind GetColumnKind(int column) const override { return m_kinds[column]; }
    long GetRecordCount() const override { return m_rows; }
    bool HasRow(long row) const override { return row >= 0 && row < m_rows; }
    CADOCell GetCell(long row, int column) const override;

private:
    struct StoredCell
    {
        CADOCell::Type type;
        uint32_t length;
        union {
            int64_t i;
            double d;
            uint64_t offset;  // into m_text
        };
    };
    void AppendRow(sqlite3_stmt* statement);

    std::vector<CString> m_names;
    std::vector<CADOFieldKind> m_kinds;
    std::vector<StoredCell> m_cells;  // row-major
    std::string m_text;               // the text and blob bytes of all cells
    long m_rows = 0;
};
