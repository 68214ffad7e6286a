/*
 * Copies the results of SQLite statements into memory and sorts rows without SQLite's sorter. One
 * table turns declared type words into field kinds; the described columns then fix the row width,
 * and CADOResultRows steps the statement to its end, putting cells into one flat array and their
 * bytes into one shared string. CADOOrderedRows wraps another row source, replaces the values of
 * each ordering column by integer ranks that agree with CompareCellsAsSql, and sorts row numbers
 * while the cells stay where they are.
 */
#include "import/db/CADORowSource.h"

#include "import/db/CADOException.h"
#include "import/db/StatementCell.h"
#include "platform/ByteKeyIndex.h"
#include "platform/Encoding.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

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

// A null or blank declaration is an Expression, a word missing from the table is Other. "MEMO
// TEXT" stops at the space with n = 4 and gives Memo, so the second word does not matter here.
CADOFieldKind FieldKindOfDeclType(const char* declType)
{
    if (!declType) return CADOFieldKind::Expression;
    while (*declType == ' ') ++declType;
    if (!*declType) return CADOFieldKind::Expression;
    // The word ends where a type name's letters do ("TEXT(255)", "SINGLE);").
    size_t n = 0;
    while (std::isalnum(static_cast<unsigned char>(declType[n])) || declType[n] == '_') ++n;
    // Length and letters must both agree. For "INT(4)" n is 3, and three letters alone would match
    // INTEGER, which stands earlier in the table, giving Integer instead of Long.
    for (const KindName& k : kKindNames)
        if (std::strlen(k.name) == n && strncasecmp(k.name, declType, n) == 0) return k.kind;
    return CADOFieldKind::Other;
}

// FieldKindOfDeclType leads each name returned here back to the same kind, BINARY and the empty
// one included, so the two functions have to change together.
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

// Appends to both vectors, so entry c describes column c only if they come in empty. A null name
// becomes an empty one, which keeps the positions in step.
void DescribeStatementColumns(sqlite3_stmt* statement, std::vector<CString>& names, std::vector<CADOFieldKind>& kinds)
{
    int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) {
        const char* name = sqlite3_column_name(statement, c);
        names.push_back(Utf8ToGbk(name ? name : "", name ? std::strlen(name) : 0));
        kinds.push_back(FieldKindOfDeclType(sqlite3_column_decltype(statement, c)));
    }
}

// Stepping begins wherever the statement stands, so one that has already moved must be reset first
// or its earlier rows are missing.
CADOResultRows::CADOResultRows(sqlite3_stmt* statement, long expectedRows)
{
    DescribeStatementColumns(statement, m_names, m_kinds);
    // The first rows tell how much text the rest will hold.
    const long kSampleRows = 64;
    if (expectedRows > 0) m_cells.reserve(static_cast<size_t>(expectedRows) * m_names.size());
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            sqlite3* db = sqlite3_db_handle(statement);
            throw CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(db))));
        }
        AppendRow(statement);
        ++m_rows;
        // Happens once, at row 64. With 6400 bytes so far and 1000 rows expected, that is 100
        // bytes a row, times 1000, plus an eighth: 112500 bytes. An average below one byte rounds
        // down to 0 and reserves nothing.
        if (m_rows == kSampleRows && expectedRows > kSampleRows)
            m_text.reserve(m_text.size() / kSampleRows * static_cast<size_t>(expectedRows) * 9 / 8);
    }
}

void CADOResultRows::AppendRow(sqlite3_stmt* statement)
{
    const int columns = static_cast<int>(m_names.size());
    const size_t first = m_cells.size();
    m_cells.resize(first + static_cast<size_t>(columns));
    StoredCell* cell = &m_cells[first];
    for (int c = 0; c < columns; ++c, ++cell) {
        const CADOCell value = ReadStatementCell(statement, c);
        cell->type = value.type;
        cell->length = 0;
        // i, d and offset share storage, so i is written first and a real, text or blob then
        // overwrites it.
        cell->i = value.i;
        if (value.type == CADOCell::Real) cell->d = value.d;
        if (value.type == CADOCell::Text || value.type == CADOCell::Blob) {
            // An offset is kept, not a pointer, because m_text may move as it grows. A text
            // appended after 12 bytes gets offset 12.
            cell->offset = m_text.size();
            cell->length = static_cast<uint32_t>(value.length);
            if (value.length > 0) m_text.append(value.text, value.length);
        }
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
        // m_text does not change once the constructor is done, so the pointer holds as long as
        // this object does.
        cell.text = m_text.data() + s.offset;
        cell.length = s.length;
    }
    return cell;
}

int CompareCellsAsSql(const CADOCell& a, const CADOCell& b, CADOCollation collation)
{
    auto rank = [](CADOCell::Type type) {
        switch (type) {
        case CADOCell::Null: return 0;
        case CADOCell::Integer:
        case CADOCell::Real: return 1;
        case CADOCell::Text: return 2;
        case CADOCell::Blob: return 3;
        }
        return 0;
    };
    const int ra = rank(a.type), rb = rank(b.type);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (ra == 0) return 0;
    if (ra == 1) {
        // Compared as integers: as doubles, 9007199254740992 and 9007199254740993 would be equal.
        if (a.type == CADOCell::Integer && b.type == CADOCell::Integer) return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
        // An integer against a real compares exactly, as SQLite does: the wider type holds both.
        const long double x = a.type == CADOCell::Integer ? static_cast<long double>(a.i) : a.d;
        const long double y = b.type == CADOCell::Integer ? static_cast<long double>(b.i) : b.d;
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // "ab" and "abc" tie over their two common bytes, and the length then puts "ab" first. The
    // no-case comparison folds ASCII letters only, as SQLite's NOCASE does.
    const size_t shorter = a.length < b.length ? a.length : b.length;
    int r;
    if (ra == 2 && collation == CADOCollation::NoCase)
        r = sqlite3_strnicmp(a.text, b.text, static_cast<int>(shorter));
    else
        r = shorter == 0 ? 0 : std::memcmp(a.text, b.text, shorter);
    if (r != 0) return r;
    return a.length < b.length ? -1 : a.length > b.length ? 1 : 0;
}

namespace {

// The values of one column as ranks: equal ranks for values that compare equal, ranks in their
// order otherwise. Each distinct value is compared with the others once, after the cells are told
// apart by their bytes (folded for a no-case column: equal folded bytes compare equal), so that
// sorting the rows compares integers.
std::vector<long> RanksOf(const std::vector<CADOCell>& cells, CADOCollation collation)
{
    // Insert is relied on to number new keys 0, 1, 2 and so on, since of[row] later indexes
    // rankOf, which runs parallel to distinct.
    CByteKeyIndex known;
    std::vector<const CADOCell*> distinct;
    std::vector<size_t> of(cells.size());
    std::string identity;
    for (size_t row = 0; row < cells.size(); ++row) {
        const CADOCell& cell = cells[row];
        // The type byte keeps an integer apart from a text of the same eight bytes. It also makes
        // 2 and 2.0 different keys, which the rank pass below joins again.
        identity.assign(1, static_cast<char>(cell.type));
        if (cell.type == CADOCell::Integer)
            identity.append(reinterpret_cast<const char*>(&cell.i), sizeof(cell.i));
        else if (cell.type == CADOCell::Real)
            identity.append(reinterpret_cast<const char*>(&cell.d), sizeof(cell.d));
        else if (cell.type != CADOCell::Null && cell.length > 0)
            identity.append(cell.text, cell.length);
        if (cell.type == CADOCell::Text && collation == CADOCollation::NoCase)
            for (size_t k = 1; k < identity.size(); ++k)
                if (identity[k] >= 'A' && identity[k] <= 'Z') identity[k] = static_cast<char>(identity[k] - 'A' + 'a');
        bool isNew = false;
        of[row] = known.Insert(identity, &isNew);
        if (isNew) distinct.push_back(&cell);
    }
    std::vector<size_t> sorted(distinct.size());
    for (size_t k = 0; k < sorted.size(); ++k) sorted[k] = k;
    std::sort(sorted.begin(), sorted.end(),
              [&](size_t x, size_t y) { return CompareCellsAsSql(*distinct[x], *distinct[y], collation) < 0; });
    std::vector<long> rankOf(distinct.size());
    long rank = 0;
    for (size_t k = 0; k < sorted.size(); ++k) {
        // Cells 5, 2.0, 2, "a" are four distinct keys; sorted as 2.0, 2, 5, "a" they take ranks 0,
        // 0, 1, 2, so the rows get 1, 0, 0, 2. The order std::sort leaves among equals does not
        // affect this.
        if (k > 0 && CompareCellsAsSql(*distinct[sorted[k - 1]], *distinct[sorted[k]], collation) != 0) ++rank;
        rankOf[sorted[k]] = rank;
    }
    std::vector<long> ranks(cells.size());
    for (size_t row = 0; row < cells.size(); ++row) ranks[row] = rankOf[of[row]];
    return ranks;
}

}  // namespace

CADOOrderedRows::CADOOrderedRows(std::unique_ptr<CADORowSource> rows, const std::vector<int>& columns)
    : m_rows(std::move(rows))
{
    // Comes before the count, which would otherwise step a forward source row by row, and before
    // the cells are collected, whose text pointers must stay good through the ranking.
    m_rows->HoldEveryRow();
    long count = 0;
    while (m_rows->HasRow(count)) ++count;
    // The ranks of the compared values, a column at a time: a held row's cells stay where they
    // are while it lives.
    const size_t width = columns.size();
    std::vector<long> keys(static_cast<size_t>(count) * width);
    std::vector<CADOCell> cells(static_cast<size_t>(count));
    for (size_t k = 0; k < width; ++k) {
        for (long row = 0; row < count; ++row) cells[static_cast<size_t>(row)] = m_rows->GetCell(row, columns[k]);
        const std::vector<long> ranks = RanksOf(cells, m_rows->GetColumnCollation(columns[k]));
        for (long row = 0; row < count; ++row) keys[static_cast<size_t>(row) * width + k] = ranks[static_cast<size_t>(row)];
    }
    m_order.resize(static_cast<size_t>(count));
    for (long row = 0; row < count; ++row) m_order[static_cast<size_t>(row)] = row;
    auto key = [&](long row) { return &keys[static_cast<size_t>(row) * width]; };
    // The first listed column decides first. A stable sort is needed so that rows with equal ranks
    // throughout keep the source's order.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](long x, long y) { return std::lexicographical_compare(key(x), key(x) + width, key(y), key(y) + width); });
    long group = 0;
    for (size_t place = 0; place < m_order.size(); ++place) {
        // Equal rows are neighbours after the sort, so comparing with the previous place is
        // enough: keys (0,1), (0,1), (0,2) get groups 0, 0, 1.
        if (place > 0 && !std::equal(key(m_order[place - 1]), key(m_order[place - 1]) + width, key(m_order[place]))) ++group;
        m_groups.push_back(group);
    }
}
