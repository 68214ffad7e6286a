/*
 * Damages database files for tests and finds the places in them where damage can be done. For
 * SQLite it overwrites bytes at positions taken from the file format, or drops a table through the
 * library. For Access it asks mdbtools for page numbers and offsets, and Get16, Put16 and
 * CatalogueLoopCopy work on file bytes held in memory. Failure is reported by false or an empty
 * result, so callers must check it before relying on the damage.
 */
#include "tests/support/DamagedFiles.h"

#include <glib.h>
#include <mdbtools.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

// The table's root page and the file's page size; false when the file has no such table.
bool RootPageOf(const std::string& path, const std::string& table, long long& root, long long& pageSize)
{
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        // The subquery brings the page size along in the same row as the root page.
        if (sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                   "WHERE type = 'table' AND name = ?1",
                               -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(query) == SQLITE_ROW) {
                root = sqlite3_column_int64(query, 0);
                pageSize = sqlite3_column_int64(query, 1);
                // Page 1 holds the schema table and a virtual table has root page 0, so neither is
                // accepted.
                found = root > 1 && pageSize > 0;
            }
        }
        // Finalised before the close, because sqlite3_close refuses a connection that still has
        // statements.
        sqlite3_finalize(query);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return found;
}

}  // namespace

bool DamageSqliteTablePage(const std::string& path, const std::string& table)
{
    long long root = 0, pageSize = 0;
    if (!RootPageOf(path, table, root, pageSize)) return false;
    // Opened for update, which keeps the rest of the file. Pages count from 1: root page 5 with
    // 4096-byte pages starts at byte 16384.
    FILE* file = std::fopen(path.c_str(), "r+b");
    if (!file) return false;
    // No b-tree page has type 0x00: SQLite reports the page as corrupt when it reads it.
    const bool written = std::fseek(file, static_cast<long>((root - 1) * pageSize), SEEK_SET) == 0 && std::fputc(0, file) == 0;
    // The byte may still be buffered, so the close has to succeed as well.
    return std::fclose(file) == 0 && written;
}

bool DamageSqliteRecord(const std::string& path, const std::string& marker)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) bytes.append(buffer, got);
        std::fclose(file);
    }
    const size_t at = bytes.find(marker);
    // The marker must occur exactly once, or the wrong record could be changed. The second search
    // starts one byte on, so overlapping matches count too.
    if (at == std::string::npos || bytes.find(marker, at + 1) != std::string::npos) return false;
    // The record's header ends where its first value starts: a size byte counting itself, then one
    // byte per column while every value is short.
    for (size_t size = 2; size < 64 && size <= at; ++size) {
        // With three columns the header has 4 bytes: a 4 at at - 4, then three type bytes ending
        // at at - 1. This holds only if the marker begins the record's first value.
        if (static_cast<unsigned char>(bytes[at - size]) != size) continue;
        for (size_t type = at - 1; type > at - size; --type) {
            const unsigned char serial = static_cast<unsigned char>(bytes[type]);
            // Text types are odd numbers from 13 up and stand for (type - 13) / 2 bytes. 127 is
            // the largest that fits one byte, so the header keeps its size. A 5-byte text, type
            // 23, then claims 57 bytes, more than was stored for it.
            if (serial < 13 || serial % 2 == 0 || serial >= 127) continue;
            bytes[type] = static_cast<char>(127);  // a text of 57 bytes
            FILE* out = std::fopen(path.c_str(), "wb");
            if (!out) return false;
            const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
            return std::fclose(out) == 0 && written;
        }
        return false;
    }
    return false;
}

bool DropSqliteTable(const std::string& path, const std::string& table)
{
    sqlite3* db = nullptr;
    bool dropped = false;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        // %w doubles any quote in the name, so it stays one identifier. There is no IF EXISTS, so
        // an unknown table gives false.
        char* sql = sqlite3_mprintf("DROP TABLE \"%w\"", table.c_str());
        dropped = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_free(sql);
    }
    sqlite3_close(db);
    return dropped;
}

AccessTablePlace LocateAccessTable(const std::string& path, const char* table)
{
    AccessTablePlace place;
    MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    // A file that cannot be opened, or a table that is not found, gives the place as
    // default-constructed.
    if (!mdb) return place;
    // The lookup by name searches the catalogue read here.
    mdb_read_catalog(mdb, MDB_TABLE);
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb, table);
    MdbTableDef* def = entry ? mdb_read_table(entry) : nullptr;
    if (def) {
        place.pageSize = static_cast<int>(mdb->fmt->pg_size);
        place.rowCountOffset = mdb->fmt->row_count_offset;
        place.tableRowsOffset = mdb->fmt->tab_num_rows_offset;
        place.definitionPage = entry->table_pg;
        place.rows = def->num_rows;
        // Each call looks for the next used page after the one given, starting from 0; zero or a
        // negative result ends the loop.
        for (gint32 page = 0; (page = mdb_map_find_next(mdb, def->usage_map, static_cast<unsigned>(def->map_sz), page)) > 0;)
            place.dataPages.push_back(static_cast<unsigned long>(page));
        mdb_free_tabledef(def);
    }
    mdb_close(mdb);
    return place;
}

unsigned Get16(const std::string& bytes, size_t at)
{
    // Low byte first: 34 12 gives 0x1234. The casts keep bytes from 0x80 up from turning negative.
    // The caller must make sure that at + 1 is inside the string.
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

void Put16(std::string& bytes, size_t at, unsigned value)
{
    // The low byte goes first, as Get16 reads it; bits above the sixteenth are lost.
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

std::string CatalogueLoopCopy(const std::string& originalBytes)
{
    const size_t at = 500288;
    // Input that does not reach past this offset gives an empty string.
    if (originalBytes.size() <= at) return std::string();
    std::string bytes = originalBytes;
    // Everything from the offset on moves back by 69 bytes, so the copy is that much longer than
    // the original.
    bytes.insert(at, 69, 'x');
    return bytes;
}
