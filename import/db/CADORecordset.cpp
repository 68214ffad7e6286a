/*
 * Runs SQL or a table name on a shared connection and gives the result a movable cursor and typed
 * field readers. Opening goes through OpenText, which takes the rows from the connection, notes
 * the kind of each column and puts the cursor on the first row. SetPosition then keeps position
 * and marks in step, and TrackRow keeps the statement that stands on the current row, if there is
 * one. A read by name finds the column, takes the cell through CurrentCell and converts it. Rows
 * must be open and the cursor on a row before a field is read.
 */
#include "import/db/CADORecordset.h"

#include "import/db/CADOCommand.h"
#include "import/db/CADOConnection.h"
#include "import/db/CADODataBase.h"
#include "import/db/CADOException.h"
#include "import/db/CADORowSource.h"
#include "import/db/StatementCell.h"
#include "platform/CacheCheck.h"
#include "platform/Encoding.h"
#include "platform/Runtime.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Both texts serve two error types: the moves raise them as CADOPlatformError, the field readers
// as CADOException.
const char kClosedText[] = "Operation is not allowed when the object is closed.";
const char kNoRowText[] = "Either BOF or EOF is True, or the current record has been deleted.";

// A single bracketed name, such as "[Wall/Slab/Deck/Opening Assigns]", names a whole table.
bool IsBracketedName(const CString& source)
{
    // The first ']' must also be the last character. "[A] ORDER BY [B]" begins and ends with
    // brackets, but its first ']' is at index 2, so it is no single name and runs as SQL.
    int n = source.GetLength();
    return n >= 2 && source[0] == '[' && source.Find(']') == n - 1;
}

CString TableQuery(const CString& name)
{
    CString bracketed = name;
    if (!IsBracketedName(name)) bracketed = "[" + name + "]";
    return "SELECT * FROM " + bracketed;
}

// The lenient conversion behind the text and variant readers: strtod takes a leading number, so
// "12abc" gives 12 and "abc" gives 0. The number readers use CellNumber instead, which refuses
// such texts. The text is copied first because strtod needs a terminator, while the cell gives a
// length.
double CellAsDouble(const CADOCell& cell)
{
    switch (cell.type) {
    case CADOCell::Integer: return static_cast<double>(cell.i);
    case CADOCell::Real: return cell.d;
    case CADOCell::Text: return std::strtod(std::string(cell.text, cell.length).c_str(), nullptr);
    default: return 0.0;
    }
}

// Jet hands the float reader only single-precision values; a file that leaves the width of its
// floating-point columns unstated gives it any floating-point column, rounded to float.
bool TakesSingle(CADOFieldKind kind, const CADORowSource& rows)
{
    if (kind == CADOFieldKind::Single) return true;
    return (kind == CADOFieldKind::Double || kind == CADOFieldKind::Numeric) && rows.IsFloatWidthUnstated();
}

bool TextNumber(const CADOCell& cell, double& number)
{
    const std::string text(cell.text, cell.length);
    // The length comparison refuses a text with a NUL inside it: the C-string functions would see
    // only the part before the NUL and could accept that as a number.
    if (text.size() != std::strlen(text.c_str()) || !RcIsWholeNumber(text.c_str())) return false;
    number = RcAtof(text.c_str());
    return true;
}

// The number a cell holds for the number readers: false for a text that is not wholly a number
// ("abc" in a number column is a failure, not 0) and for a binary value. Small enough to sit in
// every reader: the text's parse stays out of line.
inline bool CellNumber(const CADOCell& cell, double& number)
{
    // Null counts as a number here, so the number readers turn a null field into 0 and report
    // success; FALSE is left for values that are no number.
    switch (cell.type) {
    case CADOCell::Null: number = 0.0; return true;
    case CADOCell::Integer: number = static_cast<double>(cell.i); return true;
    case CADOCell::Real: number = cell.d; return true;
    case CADOCell::Text: return TextNumber(cell, number);
    default: return false;
    }
}

// Truncates toward zero and clamps to the 32-bit range, since converting an out-of-range double to
// an integer is undefined in C++. NaN, the one value unequal to itself, gives 0; 3e9 gives
// 2147483647; -2.7 gives -2.
LONG TruncateToLong(double d)
{
    if (!(d == d)) return 0;
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return static_cast<LONG>(-2147483647 - 1);
    return static_cast<LONG>(d);
}

CString Digits(long long n)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%lld", n);
    return CString(buffer);
}

CString CellText(const CADOCell& cell) { return Utf8ToGbk(cell.text, cell.length); }

// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian).
void CivilFromDays(long long z, int& y, unsigned& m, unsigned& d)
{
    // Moves the origin to 0000-03-01, so that a leap day falls at the end of the counted year and
    // the Gregorian cycle of 146097 days (400 years) starts at 0. For z = 0 this gives era 4, day
    // 135080 of the era, year 369 of the era and day 306 of the March-based year.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. Day 306 gives mp 10, hence January, day 1; the last line adds
    // a year for January and February, turning 1969 into 1970.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yy + (m <= 2));
}

}  // namespace

CString FormatGcvt(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*g", digits, value);
    std::string text(buffer);
    // Infinity and NaN have no mantissa to complete, so they go back as printf wrote them.
    if (!std::isfinite(value)) return CString(text.c_str());
    size_t e = text.find('e');
    std::string mantissa = e == std::string::npos ? text : text.substr(0, e);
    std::string exponent = e == std::string::npos ? "" : text.substr(e);
    // "%g" drops a point that has no digits after it; it is put back, so 1.0 gives "1." and 1e20
    // with 10 digits becomes "1.e+020".
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    if (!exponent.empty()) {
        // Skips the 'e' and the sign, then pads the exponent digits to three: "e-05" becomes
        // "e-005".
        std::string number = exponent.substr(2);
        while (number.size() < 3) number = "0" + number;
        exponent = exponent.substr(0, 2) + number;
    }
    return CString((mantissa + exponent).c_str());
}

CString FormatDayNumber(double dayNumber, const char* format)
{
    // The bound keeps the day and year arithmetic far inside its integer types; anything beyond
    // it, infinity or NaN gives an empty string.
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > 3.0e6) return CString();
    // The fraction counts from midnight on either side of the epoch day.
    double whole = std::trunc(dayNumber);
    // The time of day is the size of the fraction, also before the epoch: -1.25 is day -1 at
    // 06:00, not day -2 at 18:00.
    long long seconds = std::llround(std::fabs(dayNumber - whole) * 86400.0);
    long long day = static_cast<long long>(whole);
    // Rounding to whole seconds can reach a full day. 45000.999999 rounds to 86400 seconds and
    // becomes day 45001 at 00:00:00; a negative number carries to the day before.
    if (seconds >= 86400) {
        seconds -= 86400;
        day += dayNumber < 0 ? -1 : 1;
    }
    int year;
    unsigned month, mday;
    long long unixDay = day - 25569;  // 1899-12-30 to 1970-01-01
    CivilFromDays(unixDay, year, month, mday);
    std::tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = static_cast<int>(month) - 1;
    tm.tm_mday = static_cast<int>(mday);
    tm.tm_hour = static_cast<int>(seconds / 3600);
    tm.tm_min = static_cast<int>(seconds / 60 % 60);
    tm.tm_sec = static_cast<int>(seconds % 60);
    // 1970-01-01 was a Thursday, so day 0 must give 4. Adding 11 rather than 4 keeps the sum
    // positive when the remainder is negative: day -1 gives 10 % 7 = 3, Wednesday.
    tm.tm_wday = static_cast<int>(((unixDay % 7) + 11) % 7);
    char buffer[256];
    // A result that does not fit the buffer makes strftime return 0, and the text is then empty.
    size_t n = std::strftime(buffer, sizeof(buffer), (format && *format) ? format : "%Y-%m-%d %H:%M:%S", &tm);
    return CString(buffer, static_cast<int>(n));
}

CString FormatCurrency(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f", std::fabs(value));
    std::string number(buffer);
    size_t point = number.find('.');
    std::string grouped;
    for (size_t i = 0; i < point; ++i) {
        // A comma goes before a digit when the digits left up to the point are a multiple of
        // three: 1234567.891 has 7 digits before the point, with commas before indexes 1 and 4,
        // giving "1,234,567.89".
        if (i > 0 && (point - i) % 3 == 0) grouped += ',';
        grouped += number[i];
    }
    grouped += number.substr(point);
    // The sign is added after rounding and only if a nonzero digit remains, so -0.001 gives "0.00"
    // and not "-0.00".
    if (value < 0 && grouped.find_first_not_of("0.,") != std::string::npos) grouped = "-" + grouped;
    return CString(grouped.substr(0, 62).c_str());
}

// A null database is accepted; the connection then comes from the first Open or Execute that
// brings one.
CADORecordset::CADORecordset(CADODataBase* pDatabase)
    : m_pConnection(pDatabase ? pDatabase->GetConnection() : nullptr)
{
}

CADORecordset::~CADORecordset() { m_pRows.reset(); }

BOOL CADORecordset::Open(const std::shared_ptr<CADOConnection>& connection, const CString& source, int option)
{
    Close();
    if (!source.IsEmpty()) m_strSource = source;
    // A connection the row set already has wins; the argument only fills an empty place.
    if (!m_pConnection) m_pConnection = connection;
    // IsBracketedName looks at the first character, so leading blanks must go before the source is
    // classified.
    m_strSource.TrimLeft();
    switch (option) {
    case 0:
    case 1: return OpenText(IsBracketedName(m_strSource) ? "SELECT * FROM " + m_strSource : m_strSource);
    case 2: return OpenText(TableQuery(m_strSource));
    default: return FALSE;  // stored procedures are not supported; other options are unknown
    }
}

// Takes the command's connection only when the row set has none. The stored source is left alone,
// so a later Open with an empty source does not repeat the command. A null command gives FALSE,
// with the previous rows already closed.
BOOL CADORecordset::Execute(CADOCommand* pCommand)
{
    Close();
    if (!pCommand) return FALSE;
    if (!m_pConnection) m_pConnection = pCommand->GetConnection();
    return OpenText(pCommand->GetType() == CADOCommand::adCmdTable ? TableQuery(pCommand->GetText()) : pCommand->GetText());
}

BOOL CADORecordset::OpenText(const CString& sql)
{
    if (!m_pConnection) throw CADOException(CADOException::errGeneric, "the row set has no connection");
    // Column positions and the statement belong to the previous opening. They are dropped before
    // the query, and since both callers close first, a query that throws leaves the row set
    // closed.
    m_knownColumns.clear();
    m_pRowStatement = nullptr;
    m_pRows = m_pConnection->Query(sql);
    m_nNextColumn = 0;
    // Tells derived classes that column positions they kept from an earlier opening must be looked
    // up again.
    ++m_nOpenSerial;
    DescribeColumns();
    if (m_pRows->HasRow(0)) {
        m_nPosition = 0;
        m_bBOF = m_bEOF = false;
    } else {
        m_nPosition = 0;
        // An empty set stands at both marks, so moving either way raises an error.
        m_bBOF = m_bEOF = true;
    }
    // Must come after the marks are set, since TrackRow reads them.
    TrackRow();
    return TRUE;
}

void CADORecordset::DescribeColumns()
{
    const int columns = m_pRows->GetColumnCount();
    m_columnKinds.resize(static_cast<size_t>(columns));
    m_takesSingle.resize(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        m_columnKinds[c] = m_pRows->GetColumnKind(c);
        m_takesSingle[c] = TakesSingle(m_columnKinds[c], *m_pRows);
    }
}

void CADORecordset::TrackRow()
{
    // Null at a mark, so a non-null pointer also tells CurrentCell that there is a current row.
    // Call this after anything that may move the source or the cursor.
    m_pRowStatement = m_pRows && !m_bBOF && !m_bEOF ? m_pRows->StatementStandingOn(m_nPosition) : nullptr;
}

// The connection must be open too: closing the database makes every row set on it count as closed,
// even while it still holds its rows.
BOOL CADORecordset::IsOpen() const
{
    return m_pRows && m_pConnection && m_pConnection->IsOpen() ? TRUE : FALSE;
}

void CADORecordset::Close()
{
    // The statement pointer is only borrowed, so it is cleared before the rows it came from go.
    // Source and connection stay for a later Open.
    m_pRowStatement = nullptr;
    m_pRows.reset();
}

void CADORecordset::RequireOpen() const
{
    if (!IsOpen()) throw CADOPlatformError(kClosedText);
}

namespace {

const long long kDefaultMostHeldRowBytes = 256LL * 1024 * 1024;

// One limit for all row sets, returned by reference so that the set and reset functions can write
// it.
long long& MostHeldRowBytes()
{
    static long long bytes = kDefaultMostHeldRowBytes;
    return bytes;
}

}  // namespace

void SetMostHeldRowBytes(long long bytes) { MostHeldRowBytes() = bytes; }

void ResetMostHeldRowBytes() { MostHeldRowBytes() = kDefaultMostHeldRowBytes; }

BOOL CADORecordset::OrderRows(std::initializer_list<const char*> columns)
{
    RequireOpen();
    std::vector<int> positions;
    // All names are resolved and their collations checked before the rows are touched, so a
    // missing or unsuitable column leaves the rows in their old order.
    for (const char* name : columns) {
        const int column = FindColumn(name);
        if (m_pRows->GetColumnCollation(column) == CADOCollation::Other) return FALSE;
        positions.push_back(column);
    }
    // Each value held takes a cell of 16 bytes beside its text.
    const long rows = m_pRows->GetRecordCount();
    // A source that cannot give its count (negative) is refused as well. With the default limit,
    // 16 columns allow 1,048,576 rows. The product is formed in long long so that it does not
    // overflow a 32-bit long.
    if (rows < 0 || static_cast<long long>(rows) * m_pRows->GetColumnCount() * 16 > MostHeldRowBytes()) return FALSE;
    m_pRowStatement = nullptr;
    // The ordered rows take ownership of the old source. Column kinds, known names and the serial
    // are kept, so positions found before ordering remain in use.
    m_pRows.reset(new CADOOrderedRows(std::move(m_pRows), positions));
    SetPosition(m_pRows->HasRow(0) ? 0 : -1);
    // SetPosition(-1) sets only the BOF mark; an empty set needs both, as after OpenText.
    if (m_bBOF) m_bEOF = true;
    return TRUE;
}

long CADORecordset::GetGroup() const
{
    RequireOpen();
    if (m_bBOF || m_bEOF) throw CADOPlatformError(kNoRowText);
    return m_pRows->GetGroup(m_nPosition);
}

CADOCell CADORecordset::GetCellAt(int column) const
{
    CADOFieldKind kind;
    return CurrentCell(column, kind);
}

// Moves the cursor and sets at most one mark. Before the first row the position is -1, past the
// end it is the row count, so one step back the other way lands on a real row: with 3 rows,
// MoveNext from row 2 goes to 3 and EOF, and MovePrevious returns to 2.
void CADORecordset::SetPosition(long row)
{
    assert(m_pRows);
    m_nPosition = row;
    m_bBOF = row < 0;
    m_bEOF = !m_bBOF && !m_pRows->HasRow(row);
    if (m_bBOF) m_nPosition = -1;
    TrackRow();
}

void CADORecordset::MoveFirst()
{
    RequireOpen();
    // An empty set is not sent through SetPosition, which would clear its BOF mark.
    if (m_pRows->HasRow(0)) SetPosition(0);
    TrackRow();
}

void CADORecordset::MoveLast()
{
    RequireOpen();
    if (!m_pRows->HasRow(0)) {
        TrackRow();
        return;
    }
    long count = m_pRows->GetRecordCount();
    // A negative count means the source cannot tell, so rows are probed until one is missing. Row
    // 0 is known to exist here, so count - 1 is a valid row.
    if (count < 0) {
        count = 0;
        while (m_pRows->HasRow(count)) ++count;
    }
    SetPosition(count - 1);
}

void CADORecordset::MoveNext()
{
    RequireOpen();
    // Stepping from the last row onto the EOF mark is allowed; only a further step raises.
    if (m_bEOF) throw CADOPlatformError(kNoRowText);
    SetPosition(m_nPosition + 1);
}

void CADORecordset::MovePrevious()
{
    RequireOpen();
    if (m_bBOF) throw CADOPlatformError(kNoRowText);
    SetPosition(m_nPosition - 1);
}

BOOL CADORecordset::IsEOF() const
{
    RequireOpen();
    return m_bEOF ? TRUE : FALSE;
}

BOOL CADORecordset::IsBOF() const
{
    RequireOpen();
    return m_bBOF ? TRUE : FALSE;
}

long CADORecordset::GetRecordCount()
{
    RequireOpen();
    long count = m_pRows->GetRecordCount();
    // The statement is asked for again after the count, so that field reads do not rely on where
    // the source stood before it.
    TrackRow();
    if (count >= 0) return count;
    // The source cannot tell: count by stepping from the first row, then go back to it.
    count = 0;
    if (m_pRows->HasRow(0)) {
        SetPosition(0);
        while (!m_bEOF) {
            ++count;
            SetPosition(m_nPosition + 1);
        }
        SetPosition(0);
    }
    return count;
}

int CADORecordset::FindColumn(const char* name)
{
    // Raises CADOException, unlike the moves, so that a field read on a closed set reaches the
    // readers' handlers.
    if (!IsOpen()) throw CADOException(CADOException::errGeneric, kClosedText);
    auto known = m_knownColumns.find(name);
    if (known != m_knownColumns.end()) {
        const int column = known->second;
        RC_CHECK_CACHE("recordset column names", column == OnlyColumnNamed(name));
        const int columns = m_pRows->GetColumnCount();
        // Advances the search start just as SearchColumn would. Without this, a later lookup of a
        // name that several columns share could give a different column.
        m_nNextColumn = column + 1 < columns ? column + 1 : 0;
        return column;
    }
    const int column = SearchColumn(name);
    // Only unambiguous names are remembered. If "Story" names columns 0 and 3, two lookups in a
    // row give 0 and then 3, because the second starts at column 1; a remembered answer would
    // break that.
    if (OnlyColumnNamed(name) == column) m_knownColumns.emplace(name, column);
    return column;
}

int CADORecordset::OnlyColumnNamed(const char* name) const
{
    int only = -1;
    const int columns = m_pRows->GetColumnCount();
    for (int c = 0; c < columns; ++c) {
        if (_mbsicmp(m_pRows->GetColumnName(c).c_str(), name) != 0) continue;
        // A second match makes the name ambiguous, which gives the same -1 as no match.
        if (only >= 0) return -1;
        only = c;
    }
    return only;
}

bool CADORecordset::RowStatementHolds() const
{
    return m_pRows && !m_bBOF && !m_bEOF && m_pRows->StatementStandingOn(m_nPosition) == m_pRowStatement;
}

int CADORecordset::SearchColumn(const char* name)
{
    const int columns = m_pRows->GetColumnCount();
    for (int k = 0; k < columns; ++k) {
        // Starts after the column found last and wraps around, so reading fields in table order
        // usually matches at once. With no columns the loop does not run, so there is no division
        // by zero.
        int c = (m_nNextColumn + k) % columns;
        // Fields are mostly asked by the names as the table declares them: the exact comparison
        // settles those before the comparison without case.
        const char* column = m_pRows->GetColumnName(c).c_str();
        if (std::strcmp(column, name) == 0 || _mbsicmp(column, name) == 0) {
            m_nNextColumn = c + 1 < columns ? c + 1 : 0;
            return c;
        }
    }
    throw CADOException(CADOException::errColumnNotFound, CString("column not found: ") + name);
}

// Gives the cell and its column's kind, from the tracked statement when there is one and otherwise
// from the source by position. The kind is set only when a row can be read; a closed set and a
// cursor at a mark raise before that.
inline CADOCell CADORecordset::CurrentCell(int column, CADOFieldKind& kind) const
{
    // Columns come from FindColumn of this opening.
    assert(column >= 0 && static_cast<size_t>(column) < m_columnKinds.size());
    // Reading forward, the statement holds the row: no check of the row and no call through the
    // source per field.
    if (m_pRowStatement) {
        RC_CHECK_CACHE("recordset row statement", RowStatementHolds());
        kind = m_columnKinds[column];
        return ReadStatementCell(m_pRowStatement, column);
    }
    if (!m_pRows) throw CADOException(CADOException::errGeneric, kClosedText);
    if (m_bBOF || m_bEOF) throw CADOException(CADOException::errNoCurrentRow, kNoRowText);
    kind = m_columnKinds[column];
    return m_pRows->GetCell(m_nPosition, column);
}

BOOL CADORecordset::GetFieldValue(const char* name, double& value) { return GetFieldValueAt(FindColumn(name), value); }
BOOL CADORecordset::GetFieldValue(const char* name, float& value) { return GetFieldValueAt(FindColumn(name), value); }
BOOL CADORecordset::GetFieldValue(const char* name, LONG& value) { return GetFieldValueAt(FindColumn(name), value); }
BOOL CADORecordset::GetFieldValue(const char* name, CADOVariant& value) { return GetFieldValueAt(FindColumn(name), value); }

BOOL CADORecordset::GetFieldValue(const char* name, CString& value, const CString& dateFormat)
{
    return GetFieldValueAt(FindColumn(name), value, dateFormat.c_str());
}

// The column's kind is not consulted: only the cell decides. The local number keeps the caller's
// value intact when the conversion fails.
BOOL CADORecordset::GetFieldValueAt(int column, double& value)
{
    CADOFieldKind kind;
    CADOCell cell = CurrentCell(column, kind);
    double number;
    if (!CellNumber(cell, number)) return FALSE;
    value = number;
    return TRUE;
}

BOOL CADORecordset::GetFieldValueAt(int column, float& value)
{
    CADOFieldKind kind;
    CADOCell cell = CurrentCell(column, kind);
    // Null is settled before the column's type is checked, so a null in a text column still gives
    // 0.0 and TRUE.
    if (cell.type == CADOCell::Null) {
        value = 0.0f;
        return TRUE;
    }
    double number;
    if (!m_takesSingle[column] || !CellNumber(cell, number)) return FALSE;
    value = static_cast<float>(number);
    return TRUE;
}

BOOL CADORecordset::GetFieldValueAt(int column, LONG& value)
{
    CADOFieldKind kind;
    CADOCell cell = CurrentCell(column, kind);
    double number;
    // An integer cell wraps while a real one clamps: 4294967295 stored as an integer gives -1,
    // stored as a real it gives 2147483647.
    if (cell.type == CADOCell::Integer)
        value = static_cast<LONG>(static_cast<uint32_t>(cell.i));  // the low 32 bits, as stored
    else if (CellNumber(cell, number))
        value = TruncateToLong(number);
    else
        return FALSE;
    return TRUE;
}

BOOL CADORecordset::GetFieldValueAt(int column, CString& value, const char* dateFormat)
{
    CADOFieldKind kind;
    CADOCell cell = CurrentCell(column, kind);
    if (cell.type == CADOCell::Null) {
        Utf8ToGbk(nullptr, 0, value);  // "", keeping the string's buffer for the next row
        return TRUE;
    }
    switch (kind) {
    case CADOFieldKind::Text:
    case CADOFieldKind::Memo:
    case CADOFieldKind::Other:
        if (cell.type == CADOCell::Text)
            Utf8ToGbk(cell.text, cell.length, value);
        else
            value = CString();
        break;
    case CADOFieldKind::Long:
    case CADOFieldKind::Integer:
    case CADOFieldKind::Byte:
        // A text in an integer column is passed on as it stands; a number is clamped to 32 bits,
        // unlike an expression's integer below, which keeps all its digits.
        value = cell.type == CADOCell::Text ? CellText(cell) : Digits(static_cast<long long>(TruncateToLong(CellAsDouble(cell))));
        break;
    // Rounding to float first shows the stored precision: 0.1 gives "0.1000000015".
    case CADOFieldKind::Single: value = FormatGcvt(static_cast<float>(CellAsDouble(cell)), 10); break;
    case CADOFieldKind::Double:
    case CADOFieldKind::Numeric: value = FormatGcvt(CellAsDouble(cell), 20); break;
    case CADOFieldKind::Currency: value = FormatCurrency(CellAsDouble(cell)); break;
    case CADOFieldKind::DateTime: value = FormatDayNumber(CellAsDouble(cell), dateFormat); break;
    case CADOFieldKind::Boolean: value = CellAsDouble(cell) != 0.0 ? "T" : "F"; break;
    // An expression has no declared type to follow, so the type of the cell itself picks the
    // format.
    case CADOFieldKind::Expression:
        if (cell.type == CADOCell::Integer)
            value = Digits(cell.i);
        else if (cell.type == CADOCell::Real)
            value = FormatGcvt(cell.d, 20);
        else
            value = cell.type == CADOCell::Text ? CellText(cell) : CString();
        break;
    }
    return TRUE;
}

void CADORecordset::DescribeFailedReadAt(int column, bool single, CString& storedType, bool& notANumber) const
{
    CADOFieldKind kind;
    // Called for the kind alone, the cell being dropped; it raises when there is no current row.
    CurrentCell(column, kind);
    storedType = kind == CADOFieldKind::Memo ? "MEMO" : DeclTypeOfFieldKind(kind);
    // The double and long readers refuse only by value, so their failure always means no number.
    // The float reader may also refuse the column's type, and then this is false.
    notANumber = !single || m_takesSingle[column];
}

BOOL CADORecordset::GetFieldValueAt(int column, CADOVariant& value)
{
    CADOFieldKind kind;
    CADOCell cell = CurrentCell(column, kind);
    CADOVariant v;
    if (cell.type == CADOCell::Null) {
        v.vt = VT_NULL;
        value = v;
        return TRUE;
    }
    switch (kind) {
    // The double member takes the value already rounded to float, so both members agree.
    case CADOFieldKind::Single: v.vt = VT_R4; v.fltVal = static_cast<float>(CellAsDouble(cell)); v.dblVal = v.fltVal; break;
    case CADOFieldKind::Long: v.vt = VT_I4; break;
    case CADOFieldKind::Integer: v.vt = VT_I2; break;
    case CADOFieldKind::Byte: v.vt = VT_UI1; break;
    case CADOFieldKind::Boolean: v.vt = VT_BOOL; break;
    case CADOFieldKind::Currency: v.vt = VT_CY; break;
    case CADOFieldKind::DateTime: v.vt = VT_DATE; break;
    case CADOFieldKind::Numeric: v.vt = VT_DECIMAL; break;
    case CADOFieldKind::Double: v.vt = VT_R8; break;
    default:
        // Text, memo, expression and other columns follow the cell's own type; a binary cell ends
        // as VT_BSTR with an empty string.
        v.vt = cell.type == CADOCell::Integer ? VT_I4 : cell.type == CADOCell::Real ? VT_R8 : VT_BSTR;
        break;
    }
    if (v.vt == VT_BSTR)
        v.strVal = cell.type == CADOCell::Text ? CellText(cell) : CString();
    else if (v.vt != VT_R4)
        v.dblVal = CellAsDouble(cell);
    // The integer kinds and yes/no fill both members: 7 in a long column gives dblVal 7.0 and lVal
    // 7. Currency, date and decimal values are carried in dblVal only.
    if (v.vt == VT_I4 || v.vt == VT_I2 || v.vt == VT_UI1 || v.vt == VT_BOOL) v.lVal = TruncateToLong(v.dblVal);
    value = v;
    return TRUE;
}
