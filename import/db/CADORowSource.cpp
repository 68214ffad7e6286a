#include "import/db/CADORowSource.h"

#include "import/db/CADOException.h"
#include "import/db/StatementCell.h"
#include "platform/Encoding.h"

#include <sqlite3.h>
#include <strings.h>

#include <cctype>
#include <cstring>

namespace {

struct KindName
{
    const char* name;
    CADOFieldKind kind;
};

// Access's names first, then the names other writers of an SQLite file may have used.
const KindName kKindNames[] = {
    {"TEXT", CADOFieldKind::Text},         {"MEMO", CADOFieldKind::Memo},
    {"SINGLE", CADOFieldKind::Single},     {"DOUBLE", CADOFieldKind::Double},
    {"LONG", CADOFieldKind::Long},         {"INTEGER", CADOFieldKind::Integer},
    {"BYTE", CADOFieldKind::Byte},         {"BOOLEAN", CADOFieldKind::Boolean},
    {"DATETIME", CADOFieldKind::DateTime}, {"CURRENCY", CADOFieldKind::Currency},
    {"NUMERIC", CADOFieldKind::Numeric},   {"LONGTEXT", CADOFieldKind::Memo},
    {"VARCHAR", CADOFieldKind::Text},      {"CHAR", CADOFieldKind::Text},
    {"REAL", CADOFieldKind::Double},       {"FLOAT", CADOFieldKind::Double},
    {"INT", CADOFieldKind::Long},          {"BIGINT", CADOFieldKind::Long},
    {"SMALLINT", CADOFieldKind::Integer},  {"BIT", CADOFieldKind::Boolean},
    {"DATE", CADOFieldKind::DateTime},     {"MONEY", CADOFieldKind::Currency},
    {"DECIMAL", CADOFieldKind::Numeric},
};

}  // namespace

CADOFieldKind FieldKindOfDeclType(const char* declType)
{
    if (!declType) return CADOFieldKind::Expression;
    while (*declType == ' ') ++declType;
    if (!*declType) return CADOFieldKind::Expression;
    // The word ends where a type name's letters do ("TEXT(255)", "SINGLE);").
    size_t n = 0;
    while (std::isalnum(static_cast<unsigned char>(declType[n])) || declType[n] == '_') ++n;
    for (const KindName& k : kKindNames)
        if (std::strlen(k.name) == n && strncasecmp(k.name, declType, n) == 0) return k.kind;
    return CADOFieldKind::Other;
}

const char* DeclTypeOfFieldKind(CADOFieldKind kind)
{
    switch (kind) {
    case CADOFieldKind::Text: return "TEXT";
    // SQLite gives a column the affinity of the words in its type: "MEMO" alone would turn a
    // message such as "1.50" into the number 1.5, so the word TEXT follows it.
    case CADOFieldKind::Memo: return "MEMO TEXT";
    case CADOFieldKind::Single: return "SINGLE";
    case CADOFieldKind::Double: return "DOUBLE";
    case CADOFieldKind::Long: return "LONG";
    case CADOFieldKind::Integer: return "INTEGER";
    case CADOFieldKind::Byte: return "BYTE";
    case CADOFieldKind::Boolean: return "BOOLEAN";
    case CADOFieldKind::DateTime: return "DATETIME";
    case CADOFieldKind::Currency: return "CURRENCY";
    case CADOFieldKind::Numeric: return "NUMERIC";
    case CADOFieldKind::Expression: return "";
    case CADOFieldKind::Other: return "BINARY";
    }
    return "";
}

bool IsTextKind(CADOFieldKind kind) { return kind == CADOFieldKind::Text || kind == CADOFieldKind::Memo; }

void DescribeStatementColumns(sqlite3_stmt* statement, std::vector<CString>& names, std::vector<CADOFieldKind>& kinds)
{
    int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) {
        const char* name = sqlite3_column_name(statement, c);
        names.push_back(Utf8ToGbk(name ? name : "", name ? std::strlen(name) : 0));
        kinds.push_back(FieldKindOfDeclType(sqlite3_column_decltype(statement, c)));
    }
}

CADOResultRows::CADOResultRows(sqlite3_stmt* statement)
{
    DescribeStatementColumns(statement, m_names, m_kinds);
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            sqlite3* db = sqlite3_db_handle(statement);
            throw CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(db))));
        }
        AppendRow(statement);
        ++m_rows;
    }
}

void CADOResultRows::AppendRow(sqlite3_stmt* statement)
{
    const int columns = static_cast<int>(m_names.size());
    for (int c = 0; c < columns; ++c) {
        CADOCell value = ReadStatementCell(statement, c);
        StoredCell cell;
        cell.type = value.type;
        cell.length = 0;
        cell.i = value.i;
        if (value.type == CADOCell::Real) cell.d = value.d;
        if (value.type == CADOCell::Text || value.type == CADOCell::Blob) {
            cell.offset = m_text.size();
            cell.length = static_cast<uint32_t>(value.length);
            if (value.length > 0) m_text.append(value.text, value.length);
        }
        m_cells.push_back(cell);
    }
}

CADOCell CADOResultRows::GetCell(long row, int column) const
{
    const StoredCell& s = m_cells[static_cast<size_t>(row) * m_names.size() + column];
    CADOCell cell;
    cell.type = s.type;
    if (s.type == CADOCell::Integer) {
        cell.i = s.i;
        cell.d = static_cast<double>(s.i);
    } else if (s.type == CADOCell::Real) {
        cell.d = s.d;
    } else if (s.type == CADOCell::Text || s.type == CADOCell::Blob) {
        cell.text = m_text.data() + s.offset;
        cell.length = s.length;
    }
    return cell;
}
