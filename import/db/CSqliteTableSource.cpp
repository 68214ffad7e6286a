#include "import/db/CADOTableSource.h"

#include "import/db/CADOException.h"
#include "import/db/CADORowSource.h"
#include "import/db/SqlQuote.h"
#include "platform/Encoding.h"

#include <sqlite3.h>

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

}  // namespace

void SqlRun(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw SqlError(db);
}

CSqliteTableSource::CSqliteTableSource(const std::string& path, sqlite3* target) : m_target(target)
{
    sqlite3_stmt* attach = nullptr;
    std::string sql = std::string("ATTACH DATABASE ?1 AS ") + kSchema;
    if (sqlite3_prepare_v2(target, sql.c_str(), -1, &attach, nullptr) != SQLITE_OK) throw SqlError(target);
    sqlite3_bind_text(attach, 1, path.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(attach);
    sqlite3_finalize(attach);
    if (rc != SQLITE_DONE) throw SqlError(target);

    sqlite3_stmt* list = nullptr;
    sql = std::string("SELECT name FROM ") + kSchema + ".sqlite_master WHERE type = 'table'";
    if (sqlite3_prepare_v2(target, sql.c_str(), -1, &list, nullptr) != SQLITE_OK) throw SqlError(target);
    while ((rc = sqlite3_step(list)) == SQLITE_ROW) m_names.push_back(ColumnText(list, 0));
    sqlite3_finalize(list);
    if (rc != SQLITE_DONE) throw SqlError(target);
}

CSqliteTableSource::~CSqliteTableSource()
{
    sqlite3_exec(m_target, (std::string("DETACH DATABASE ") + kSchema).c_str(), nullptr, nullptr, nullptr);
}

void CSqliteTableSource::CopyTable(const std::string& name, sqlite3* target)
{
    // The declared types are copied word for word, so the readers see the Access types; text
    // columns compare without case, as Jet does.
    std::string create = "CREATE TABLE main." + SqlIdentifier(name) + " (";
    sqlite3_stmt* info = nullptr;
    std::string sql = std::string("PRAGMA ") + kSchema + ".table_info(" + SqlIdentifier(name) + ")";
    if (sqlite3_prepare_v2(target, sql.c_str(), -1, &info, nullptr) != SQLITE_OK) throw SqlError(target);
    int columns = 0;
    int rc;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        std::string declType = ColumnText(info, 2);
        CADOFieldKind kind = FieldKindOfDeclType(declType.c_str());
        if (kind == CADOFieldKind::Memo) declType = DeclTypeOfFieldKind(kind);
        if (columns++) create += ", ";
        create += SqlIdentifier(ColumnText(info, 1)) + " " + declType;
        if (IsTextKind(kind)) create += " COLLATE NOCASE";
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) throw SqlError(target);
    create += ")";

    SqlRun(target, "SAVEPOINT load_table");
    try {
        SqlRun(target, create);
        SqlRun(target, "INSERT INTO main." + SqlIdentifier(name) + " SELECT * FROM " + kSchema + "." + SqlIdentifier(name));
        SqlRun(target, "RELEASE load_table");
    } catch (...) {
        sqlite3_exec(target, "ROLLBACK TO load_table; RELEASE load_table", nullptr, nullptr, nullptr);
        throw;
    }
}
