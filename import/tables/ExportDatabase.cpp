/*
 * Collects tables in memory, with columns taken from the layouts, and turns them into SQL only
 * when the export is written. A caller gets a table by its name or row class, adds rows through
 * the returned reference, and calls WriteSqlite last, which runs the joined scripts. Tables are
 * held by pointer, so a returned reference stays valid while more are added.
 */
#include "import/tables/ExportDatabase.h"

#include "import/tables/EtabsTableLayouts.h"
#include "platform/Encoding.h"

#include <sqlite3.h>
#include <strings.h>

#include <cstdio>
#include <stdexcept>

ExportTable& ExportDatabase::Table(const std::string& name)
{
    for (auto& table : m_tables)
        if (strcasecmp(table->GetName().c_str(), name.c_str()) == 0) return *table;
    m_tables.emplace_back(new ExportTable(name));
    ExportTable& table = *m_tables.back();
    // Several layouts can name one table: a column they share is kept once, with the type the last
    // of them gives.
    for (const CTableLayout& layout : EtabsTableLayouts()) {
        if (!layout.stored || name != layout.table) continue;
        for (const CTableColumn& column : layout.columns) table.Column(column.name, DeclTypeOfColumnType(column.type));
    }
    return table;
}

ExportTable& ExportDatabase::TableAs(const std::string& rowClass)
{
    const CTableLayout& layout = EtabsTableLayout(rowClass.c_str());
    for (auto& table : m_tables)
        if (strcasecmp(table->GetName().c_str(), layout.table) == 0)
            throw std::invalid_argument(std::string("table ") + layout.table + " is already in the export");
    m_tables.emplace_back(new ExportTable(layout.table));
    ExportTable& table = *m_tables.back();
    for (const CTableColumn& column : layout.columns) table.Column(column.name, DeclTypeOfColumnType(column.type));
    return table;
}

std::string ExportDatabase::Script() const
{
    std::string script;
    for (const auto& table : m_tables) script += table->Script();
    return script;
}

void ExportDatabase::WriteSqlite(const std::string& path) const
{
    // CREATE TABLE would fail on a table left over in an old file.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // A failed open can still leave a handle that has to be closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + path);
    }
    // SQLite speaks UTF-8; the tables' GBK texts change encoding here, at the edge.
    std::string script = "BEGIN;\n" + GbkToUtf8(Script().c_str()) + "COMMIT;\n";
    char* error = nullptr;
    // Execution stops at the first failing statement, before COMMIT, so closing the connection
    // rolls back the rows already inserted.
    int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
    // The text is copied because sqlite3_free releases it before the throw.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot write " + path + ": " + message);
}
