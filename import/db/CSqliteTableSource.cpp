#include "import/db/CADOTableSource.h"

#include "import/db/CADOException.h"
#include "import/db/CADORowSource.h"
#include "import/db/SqlQuote.h"
#include "platform/Encoding.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

const char kSchema[] = "export_file";

CADOException SqlError(sqlite3* db)
{
    return CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(db))));
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Finalises a statement on every path out of a call.
struct Statement
{
    sqlite3_stmt* p = nullptr;
    ~Statement() { sqlite3_finalize(p); }
};

void PrepareOne(sqlite3* db, const std::string& sql, Statement& statement) { statement.p = SqlPrepareOne(db, sql); }

// The file as a read-only URI ("file:" + the path with every byte outside a plain name escaped),
// so that nothing the connection runs can change the export.
std::string ReadOnlyUri(const std::string& path)
{
    std::string uri = path.compare(0, 1, "/") == 0 ? "file://" : "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof(escaped), "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?mode=ro";
}

struct SourceColumn
{
    std::string name;
    CADOFieldKind kind;
};

// The table's columns as the file declares them, read with the table's name as a bound value.
std::vector<SourceColumn> ColumnsOf(sqlite3* db, const std::string& table)
{
    Statement info;
    PrepareOne(db, std::string("SELECT name, type FROM pragma_table_info(?1, '") + kSchema + "')", info);
    sqlite3_bind_text(info.p, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<SourceColumn> columns;
    int rc;
    while ((rc = sqlite3_step(info.p)) == SQLITE_ROW) {
        std::string declType = ColumnText(info.p, 1);
        columns.push_back({ColumnText(info.p, 0), FieldKindOfDeclType(declType.c_str())});
    }
    if (rc != SQLITE_DONE) throw SqlError(db);
    return columns;
}

// The copy's CREATE: each column under the declared type of its kind, never the file's own text;
// text columns compare without case, as Jet does.
std::string CreateTableSql(const std::string& name, const std::vector<SourceColumn>& columns)
{
    std::string sql = "CREATE TABLE main." + SqlIdentifier(name) + " (";
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c) sql += ", ";
        sql += SqlIdentifier(columns[c].name);
        const char* declType = DeclTypeOfFieldKind(columns[c].kind);
        if (*declType) sql += std::string(" ") + declType;
        if (IsTextKind(columns[c].kind)) sql += " COLLATE NOCASE";
    }
    return sql + ")";
}

std::string CopyRowsSql(const std::string& name, const std::vector<SourceColumn>& columns)
{
    std::string list;
    for (size_t c = 0; c < columns.size(); ++c) list += (c ? ", " : "") + SqlIdentifier(columns[c].name);
    return "INSERT INTO main." + SqlIdentifier(name) + " (" + list + ") SELECT " + list + " FROM " + kSchema + "." +
           SqlIdentifier(name);
}

}  // namespace

sqlite3_stmt* SqlPrepareOne(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw SqlError(db);
    }
    // Text after the statement (a second one smuggled in) is refused, not silently dropped.
    while (tail && (*tail == ' ' || *tail == '\t' || *tail == '\n' || *tail == '\r' || *tail == ';')) ++tail;
    if (!statement || (tail && *tail)) {
        sqlite3_finalize(statement);
        throw CADOException(CADOException::errSql, statement ? "not a single SQL statement" : "empty statement");
    }
    return statement;
}

void SqlRun(sqlite3* db, const std::string& sql)
{
    Statement statement;
    PrepareOne(db, sql, statement);
    int rc;
    while ((rc = sqlite3_step(statement.p)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throw SqlError(db);
}

CSqliteTableSource::CSqliteTableSource(const std::string& path, sqlite3* target) : m_target(target)
{
    {
        Statement attach;
        PrepareOne(target, std::string("ATTACH DATABASE ?1 AS ") + kSchema, attach);
        sqlite3_bind_text(attach.p, 1, ReadOnlyUri(path).c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(attach.p) != SQLITE_DONE) throw SqlError(target);
    }
    try {
        Statement list;
        PrepareOne(target, std::string("SELECT name FROM ") + kSchema + ".sqlite_master WHERE type = 'table'", list);
        int rc;
        while ((rc = sqlite3_step(list.p)) == SQLITE_ROW) m_names.push_back(ColumnText(list.p, 0));
        if (rc != SQLITE_DONE) throw SqlError(target);
    } catch (...) {
        sqlite3_exec(target, (std::string("DETACH DATABASE ") + kSchema).c_str(), nullptr, nullptr, nullptr);
        throw;
    }
}

CSqliteTableSource::~CSqliteTableSource()
{
    sqlite3_exec(m_target, (std::string("DETACH DATABASE ") + kSchema).c_str(), nullptr, nullptr, nullptr);
}

void CSqliteTableSource::CopyTable(const std::string& name, sqlite3* target)
{
    const std::vector<SourceColumn> columns = ColumnsOf(target, name);
    if (columns.empty()) throw CADOException(CADOException::errDecode, Utf8ToGbk("no columns in table " + name));
    SqlRun(target, "SAVEPOINT load_table");
    try {
        SqlRun(target, CreateTableSql(name, columns));
        SqlRun(target, CopyRowsSql(name, columns));
        SqlRun(target, "RELEASE load_table");
    } catch (...) {
        sqlite3_exec(target, "ROLLBACK TO load_table; RELEASE load_table", nullptr, nullptr, nullptr);
        throw;
    }
}
