#include "import/db/CADOTableSource.h"

#include "import/db/CADOException.h"
#include "import/db/CADORowSource.h"
#include "import/db/SqlQuote.h"
#include "platform/Encoding.h"

#include <sqlite3.h>

#include <strings.h>

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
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
// so that nothing the connection runs can change the export. Immutable when no connection can be
// writing it: SQLite then takes no lock and opens nothing beside the file.
std::string ReadOnlyUri(const std::string& path, bool immutable)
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
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// A WAL-mode file (both format versions 2 in its header) with no write-ahead log beside it: the
// last connection to close a WAL database folds the log into the file and removes it, so none
// has the file open and the file alone holds every commit. Read as it is, it needs no -shm or
// -wal, which a read-only reader would otherwise create and leave behind, or be refused in a
// read-only folder. A WAL file whose log is still there is read through SQLite's own protocol.
bool IsClosedWalFile(const std::string& path)
{
    unsigned char header[20] = {};
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const size_t got = std::fread(header, 1, sizeof(header), file);
    std::fclose(file);
    if (got != sizeof(header) || header[18] != 2 || header[19] != 2) return false;
    struct stat st;
    return stat((path + "-wal").c_str(), &st) != 0 && errno == ENOENT;
}

// What tells that a file was written: its size, its times of change and its inode.
struct FileStamp
{
    long long size = -1, mtimeNs = 0, ctimeNs = 0, inode = 0;
    bool operator==(const FileStamp& o) const
    {
        return size == o.size && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs && inode == o.inode;
    }
};

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return stamp;
    stamp.size = static_cast<long long>(st.st_size);
    stamp.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.ctimeNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    stamp.inode = static_cast<long long>(st.st_ino);
    return stamp;
}

double& LockWaitSeconds()
{
    static double seconds = kDefaultSqliteLockWaitSeconds;
    return seconds;
}

// What keeps the export from being read, in the words its user needs: a journal that only a
// writer could roll back, or a writer that held its lock past the wait.
CADOException ExportOpenError(sqlite3* db)
{
    const int code = sqlite3_extended_errcode(db);
    if (code == SQLITE_READONLY_ROLLBACK)
        return CADOException(CADOException::errCannotOpen, "an interrupted write left a journal beside the export");
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
        char text[160];
        std::snprintf(text, sizeof(text), "the export is locked by a program writing it (waited %g s)", LockWaitSeconds());
        return CADOException(CADOException::errCannotOpen, text);
    }
    return SqlError(db);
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

std::string ColumnList(const std::vector<SourceColumn>& columns)
{
    std::string list;
    for (size_t c = 0; c < columns.size(); ++c) list += (c ? ", " : "") + SqlIdentifier(columns[c].name);
    return list;
}

const char kTextLimitFunction[] = "rc_text_within_limit";

bool IsTooLongText(sqlite3_value* value)
{
    if (sqlite3_value_type(value) != SQLITE_TEXT) return false;
    return IsOverLongText(sqlite3_value_text(value), static_cast<size_t>(sqlite3_value_bytes(value)));
}

// The copy's SQL function: the cell as it is, or null (counted) for text that is too long.
void TextWithinLimit(sqlite3_context* context, int, sqlite3_value** values)
{
    if (IsTooLongText(values[0])) {
        static_cast<CSqliteTableSource*>(sqlite3_user_data(context))->CountRefusedText();
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_value(context, values[0]);
}

// The columns as the copy reads them: text through the length limit.
std::string LimitedColumnList(const std::vector<SourceColumn>& columns)
{
    std::string list;
    for (size_t c = 0; c < columns.size(); ++c) {
        const std::string column = SqlIdentifier(columns[c].name);
        list += (c ? ", " : "") + (IsTextKind(columns[c].kind) ? std::string(kTextLimitFunction) + "(" + column + ")" : column);
    }
    return list;
}

// limited: each text through the length limit, which costs a call per cell; otherwise the columns
// as they are, for a read that SQLite's own length limit guards (TextLengthLimit).
std::string SelectRowsSql(const std::string& name, const std::vector<SourceColumn>& columns, bool limited)
{
    return "SELECT " + (limited ? LimitedColumnList(columns) : ColumnList(columns)) + " FROM " + kSchema + "." +
           SqlIdentifier(name);
}

std::string CopyRowsSql(const std::string& name, const std::vector<SourceColumn>& columns, bool limited)
{
    return "INSERT INTO main." + SqlIdentifier(name) + " (" + ColumnList(columns) + ") " +
           SelectRowsSql(name, columns, limited);
}

// A statement about the table with its name bound: whether it gives any row that keeps the table
// from being read in place. A statement that fails counts as such a row (the copy then decides).
template <class TRowKeepsItOut>
bool AnyRowKeepsItOut(sqlite3* db, const std::string& sql, const std::string& table, TRowKeepsItOut keepsOut)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return true;
    }
    Statement guard;
    guard.p = statement;
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        if (keepsOut(statement)) return true;
    return rc != SQLITE_DONE;
}

// The column reads as the copy's: declared with the very type text the copy gives it (and so the
// same affinity, kind and width that the planner estimates), the copy's collation, and no
// constraint that the planner may lean on.
bool ColumnReadsAsItsCopy(sqlite3* db, const std::string& table, const char* column)
{
    const char* declType = nullptr;
    const char* collation = nullptr;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    if (sqlite3_table_column_metadata(db, kSchema, table.c_str(), column, &declType, &collation, &notNull, &primaryKey,
                                      &autoIncrement) != SQLITE_OK)
        return false;
    if (notNull || primaryKey || autoIncrement) return false;
    const char* type = declType ? declType : "";
    const CADOFieldKind kind = FieldKindOfDeclType(type);
    if (strcasecmp(type, DeclTypeOfFieldKind(kind)) != 0) return false;
    return strcasecmp(collation ? collation : "BINARY", IsTextKind(kind) ? "NOCASE" : "BINARY") == 0;
}

// The table gives the rows, values, kinds and order of its copy: an ordinary rowid table (not
// virtual, not WITHOUT ROWID, not STRICT) with no index of its own (an index can change a query's
// plan and so the order of equal rows), no hidden or generated column, every column as its copy's.
bool ReadsAsItsCopy(sqlite3* db, const std::string& table)
{
    if (strncasecmp(table.c_str(), "sqlite_", 7) == 0) return false;
    int tables = 0;
    const std::string list = std::string("SELECT type, wr, strict FROM pragma_table_list(?1) WHERE schema = '") + kSchema + "'";
    if (AnyRowKeepsItOut(db, list, table, [&tables](sqlite3_stmt* s) {
            ++tables;
            return ColumnText(s, 0) != "table" || sqlite3_column_int(s, 1) != 0 || sqlite3_column_int(s, 2) != 0;
        }) ||
        tables != 1)
        return false;
    const std::string indexes = std::string("SELECT 1 FROM pragma_index_list(?1, '") + kSchema + "')";
    if (AnyRowKeepsItOut(db, indexes, table, [](sqlite3_stmt*) { return true; })) return false;
    int columns = 0;
    const std::string info = std::string("SELECT name, hidden FROM pragma_table_xinfo(?1, '") + kSchema + "')";
    if (AnyRowKeepsItOut(db, info, table, [&](sqlite3_stmt* s) {
            ++columns;
            return sqlite3_column_int(s, 1) != 0 || !ColumnReadsAsItsCopy(db, table, ColumnText(s, 0).c_str());
        }))
        return false;
    return columns > 0;
}

// Reads every value of every row once, as the copy's SELECT does, raising what a copy would raise;
// false when a value is too long to load, which only a copy holds as null.
bool ReadEveryValue(sqlite3* db, const std::string& table)
{
    Statement rows;
    PrepareOne(db, SelectRowsSql(table, ColumnsOf(db, table), false), rows);
    TextLengthLimit limit(db);
    int rc;
    while ((rc = sqlite3_step(rows.p)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_TOOBIG) return false;
    if (rc != SQLITE_DONE) throw SqlError(db);
    return true;
}

// Copies the rows as they are, under SQLite's length limit; false, with nothing copied, when a
// value is too long to load, so that the caller copies them again counting the characters of each.
bool CopyRowsWithinLimit(sqlite3* db, const std::string& table, const std::vector<SourceColumn>& columns)
{
    Statement copy;
    PrepareOne(db, CopyRowsSql(table, columns, false), copy);
    SqlRun(db, "SAVEPOINT copy_within_limit");
    int rc;
    {
        TextLengthLimit limit(db);
        rc = sqlite3_step(copy.p);
    }
    if (rc == SQLITE_DONE) {
        SqlRun(db, "RELEASE copy_within_limit");
        return true;
    }
    // The statement's own error, before the rollback answers for the connection.
    const CADOException error = SqlError(db);
    sqlite3_reset(copy.p);
    sqlite3_exec(db, "ROLLBACK TO copy_within_limit; RELEASE copy_within_limit", nullptr, nullptr, nullptr);
    if (rc == SQLITE_TOOBIG) return false;
    throw error;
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
    // Only the layer's own statements may call it: never a view or a default of the file.
    if (sqlite3_create_function_v2(target, kTextLimitFunction, 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, this,
                                   TextWithinLimit, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqlError(target);
    const FileStamp before = StampOf(path);
    const bool immutable = IsClosedWalFile(path);
    Attach(path, immutable);
    try {
        TakeSnapshot();
        // Read immutable, the file is not locked: a writer that came while the copy was taken has
        // left its log or changed the file, and the copy is taken again through SQLite's protocol.
        if (immutable && !(IsClosedWalFile(path) && StampOf(path) == before)) {
            Detach();
            Attach(path, false);
            TakeSnapshot();
        }
        Statement list;
        PrepareOne(target, std::string("SELECT name FROM ") + kSchema + ".sqlite_master WHERE type = 'table'", list);
        int rc;
        while ((rc = sqlite3_step(list.p)) == SQLITE_ROW) m_names.push_back(ColumnText(list.p, 0));
        if (rc != SQLITE_DONE) throw SqlError(target);
        for (const std::string& name : m_names)
            if (strncasecmp(name.c_str(), "sqlite_stat", 11) == 0) m_hasStatistics = true;
    } catch (...) {
        Detach();
        throw;
    }
}

void CSqliteTableSource::Attach(const std::string& path, bool immutable)
{
    // Attaching reads the file's schema, which meets a hot journal or a writer's lock first.
    sqlite3_busy_timeout(m_target, static_cast<int>(LockWaitSeconds() * 1000));
    Statement attach;
    PrepareOne(m_target, std::string("ATTACH DATABASE ?1 AS ") + kSchema, attach);
    sqlite3_bind_text(attach.p, 1, ReadOnlyUri(path, immutable).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(attach.p) != SQLITE_DONE) {
        CADOException error = ExportOpenError(m_target);
        sqlite3_busy_timeout(m_target, 0);
        throw error;
    }
}

void CSqliteTableSource::Detach()
{
    sqlite3_busy_timeout(m_target, 0);
    sqlite3_exec(m_target, (std::string("DETACH DATABASE ") + kSchema).c_str(), nullptr, nullptr, nullptr);
}

// The whole file is copied in one read transaction and the copy takes the file's place: every
// table of the import, read early or late, in place or copied, comes from one version of the
// export, and the file is neither locked nor open once the copy is taken. A writer holding the
// file's lock is waited for a little before the export is refused.
void CSqliteTableSource::TakeSnapshot()
{
    // The first read meets a hot journal or a writer's lock; its error says which.
    if (sqlite3_exec(m_target, (std::string("SELECT count(*) FROM ") + kSchema + ".sqlite_master").c_str(), nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        throw ExportOpenError(m_target);
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(m_target, kSchema, &size, 0);
    if (!bytes) throw ExportOpenError(m_target);
    sqlite3_busy_timeout(m_target, 0);
    // A copy in memory has no log to write ahead to: marked as a rollback-journal file, it reads
    // the same pages.
    if (size >= 20 && bytes[18] == 2 && bytes[19] == 2) bytes[18] = bytes[19] = 1;
    const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
    if (sqlite3_deserialize(m_target, kSchema, bytes, size, size, flags) != SQLITE_OK) throw SqlError(m_target);
}

CSqliteTableSource::~CSqliteTableSource() { Detach(); }

void CSqliteTableSource::CopyTable(const std::string& name, sqlite3* target)
{
    const std::vector<SourceColumn> columns = ColumnsOf(target, name);
    if (columns.empty()) throw CADOException(CADOException::errDecode, Utf8ToGbk("no columns in table " + name));
    SqlRun(target, "SAVEPOINT load_table");
    m_refusedInStatement = 0;
    try {
        SqlRun(target, CreateTableSql(name, columns));
        if (!CopyRowsWithinLimit(target, name, columns)) SqlRun(target, CopyRowsSql(name, columns, true));
        SqlRun(target, "RELEASE load_table");
    } catch (...) {
        sqlite3_exec(target, "ROLLBACK TO load_table; RELEASE load_table", nullptr, nullptr, nullptr);
        throw;
    }
    if (m_refusedInStatement > 0) RecordRefusedTexts(name);
}

bool CSqliteTableSource::ReadsInPlace(const std::string& name, sqlite3* target)
{
    return !m_hasStatistics && ReadsAsItsCopy(target, name);
}

bool CSqliteTableSource::ReadThrough(const std::string& name, sqlite3* target) { return ReadEveryValue(target, name); }

// Which cells the copy refused, found by reading the table again: only a table that has them.
void CSqliteTableSource::RecordRefusedTexts(const std::string& name)
{
    const std::vector<SourceColumn> columns = ColumnsOf(m_target, name);
    Statement rows;
    PrepareOne(m_target, "SELECT " + ColumnList(columns) + " FROM " + kSchema + "." + SqlIdentifier(name), rows);
    long row = 0;
    while (sqlite3_step(rows.p) == SQLITE_ROW) {
        ++row;
        for (size_t c = 0; c < columns.size(); ++c)
            if (IsTextKind(columns[c].kind) && IsTooLongText(sqlite3_column_value(rows.p, static_cast<int>(c))))
                m_refusedTexts.push_back(CRefusedText{name, columns[c].name, row});
    }
}

TextLengthLimit::TextLengthLimit(sqlite3* db, bool active)
    : m_db(active ? db : nullptr), m_before(active ? sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kLongestText) : 0)
{
}

TextLengthLimit::~TextLengthLimit()
{
    if (m_db) sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, m_before);
}

void SetSqliteLockWait(double seconds) { LockWaitSeconds() = seconds; }

void ResetSqliteLockWait() { LockWaitSeconds() = kDefaultSqliteLockWaitSeconds; }
