// CADORecordset: one row set opened on a database's connection, with a static scrollable cursor
// (every row is held once the set opens) and typed field readers by column name.
#pragma once

#include "import/db/CADOVariant.h"
#include "platform/CString.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CADOCommand;
class CADOConnection;
class CADODataBase;
class CADORowSource;
struct CADOCell;
struct sqlite3_stmt;
enum class CADOFieldKind;

class CADORecordset
{
public:
    // Shares the database's connection object; pDatabase need not stay alive.
    explicit CADORecordset(CADODataBase* pDatabase);
    virtual ~CADORecordset();
    CADORecordset(const CADORecordset&) = delete;
    CADORecordset& operator=(const CADORecordset&) = delete;

    // Opening
    // Closes first; an empty source reuses the stored one; leading white space is dropped from
    // the stored source. Options 0 and 1: a single bracketed name opens that table, any other
    // text runs as SQL; 2: a table name; 3 (stored procedure) and above: FALSE, nothing opened.
    // Failures of the database raise CADOException.
    BOOL Open(const std::shared_ptr<CADOConnection>& connection, const CString& source = CString(), int option = 0);
    // Closes first, runs the command's text and takes its rows; TRUE. Raises CADOException.
    BOOL Execute(CADOCommand* pCommand);
    BOOL IsOpen() const;
    void Close();
    const CString& GetSource() const { return m_strSource; }

    // Cursor. On a closed row set, and past a mark, these raise CADOPlatformError.
    // After a non-empty open the cursor is on the first row; an empty set is at both marks.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    BOOL IsEOF() const;
    BOOL IsBOF() const;
    // The exact number of rows; a source that cannot tell is counted by stepping, after which
    // the cursor is on the first row.
    long GetRecordCount();
    // Puts every row in the order that SQL's ORDER BY of the named columns gives (ascending, each
    // by its collation), rows that tie in the order they came; the cursor goes to the first row.
    // FALSE, with the rows left as they were, when a column's collation is neither binary nor
    // no-case, or when holding every row at once would take more than SetMostHeldRowBytes allows
    // (SQL then sorts them, through temporary files when they are many). A missing column raises
    // CADOException, as do failures of the reads.
    BOOL OrderRows(std::initializer_list<const char*> columns);
    // The group of the current row among rows put in order: rows with equal values in every
    // ordered column share one (numbered from 0 in order); otherwise the row's own position.
    long GetGroup() const;
    // The value of the current row's column as the layer holds it; text stays valid until the
    // cursor moves (while the rows are put in order, until the row set closes).
    CADOCell GetCellAt(int column) const;

    // Field readers, by column name without regard to case. A missing column, a closed row set
    // or no current row raise CADOException and leave the target as it was.
    // The number readers take a text value only when it is wholly a number (blanks around it
    // aside); any other text, and a binary value, gives FALSE and leaves the target unchanged.
    // double: null 0.0; numbers as stored; a date its day number.
    BOOL GetFieldValue(const char* name, double& value);
    // float: null 0.0 and TRUE; only a single-precision column is taken (in a file that leaves
    // the width unstated, any floating-point column, rounded), any other kind gives FALSE and
    // leaves the target unchanged.
    BOOL GetFieldValue(const char* name, float& value);
    // long: null 0; integers as stored, reals truncated toward zero.
    BOOL GetFieldValue(const char* name, LONG& value);
    // text: null ""; text in GBK (a character GBK cannot hold becomes '?'); integers as digits;
    // single with 10 and double with 20 significant digits as _gcvt writes them; currency in the
    // locale's number format; a date in the given format or "%Y-%m-%d %H:%M:%S"; yes/no "T" or
    // "F"; other kinds "".
    BOOL GetFieldValue(const char* name, CString& value, const CString& dateFormat = CString());
    // variant: the value with its kind; a null field is VT_NULL.
    BOOL GetFieldValue(const char* name, CADOVariant& value);

protected:
    const std::shared_ptr<CADOConnection>& GetConnection() const { return m_pConnection; }
    // The readers by column position, for callers that looked the name up once. A column's
    // position holds while the same opening lasts, which GetOpenSerial tells apart.
    int FindColumn(const char* name);
    long GetOpenSerial() const { return m_nOpenSerial; }
    BOOL GetFieldValueAt(int column, double& value);
    BOOL GetFieldValueAt(int column, float& value);
    BOOL GetFieldValueAt(int column, LONG& value);
    BOOL GetFieldValueAt(int column, CString& value, const char* dateFormat = "");
    BOOL GetFieldValueAt(int column, CADOVariant& value);
    // Why a number reader (the float reader when single) gave FALSE on the column of the current
    // row: the column's declared type ("SINGLE", "DOUBLE", "TEXT"; "" for an expression), and
    // whether the value itself was no number (a text or binary value) rather than the type refused.
    void DescribeFailedReadAt(int column, bool single, CString& storedType, bool& notANumber) const;

private:
    BOOL OpenText(const CString& sql);
    void RequireOpen() const;
    CADOCell CurrentCell(int column, CADOFieldKind& kind) const;
    void SetPosition(long row);
    // Takes the columns' facts once per opening, and after every change of row whether the
    // current row can be read straight from the statement.
    void DescribeColumns();
    void TrackRow();
    int SearchColumn(const char* name);
    // The column that a name matches without case when it matches exactly one; -1 otherwise.
    int OnlyColumnNamed(const char* name) const;
    // Whether the statement kept for the current row is the one the source stands on there.
    bool RowStatementHolds() const;

    std::shared_ptr<CADOConnection> m_pConnection;
    std::unique_ptr<CADORowSource> m_pRows;
    CString m_strSource;
    long m_nPosition = 0;
    bool m_bBOF = true;
    bool m_bEOF = true;
    // The statement standing on the current row while the source reads forward; else null, and
    // the fields are asked of the source.
    sqlite3_stmt* m_pRowStatement = nullptr;
    std::vector<CADOFieldKind> m_columnKinds;  // per column of the opening
    std::vector<bool> m_takesSingle;           // whether the float reader takes the column
    int m_nNextColumn = 0;  // where the next name lookup starts: readers ask for columns in order
    long m_nOpenSerial = 0;
    // The names that match exactly one column without case have the same answer wherever the
    // search starts: they are answered from this table, kept for the opening (emptied at every
    // open); the others go through the search, which rotates from m_nNextColumn.
    std::unordered_map<std::string, int> m_knownColumns;
};

// The most memory that OrderRows may take to hold the rows it orders (256 MiB, the bound of
// SQLite's own sorting in memory; less for tests).
void SetMostHeldRowBytes(long long bytes);
void ResetMostHeldRowBytes();

// The text that _gcvt writes for a value with the given number of significant digits
// ("1." for 1.0, three exponent digits).
CString FormatGcvt(double value, int digits);
// A day number (days since 1899-12-30, fraction = time of day) formatted with strftime codes.
CString FormatDayNumber(double dayNumber, const char* format);
// A currency value as "%f" passed through the user's number format (two decimals, groups of three).
CString FormatCurrency(double value);
