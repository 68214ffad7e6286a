#include "import/db/CADOStore.h"

#include "import/db/CADOException.h"
#include "import/db/CADOTableSource.h"
#include "import/db/DatabaseSignature.h"
#include "platform/Encoding.h"
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <tuple>

namespace {

enum class FileKind { Missing, Unknown, Sqlite, Jet3, Jet4OrAce };

// Only a regular file is looked at: a FIFO or a device in the export's place is refused, with
// its kind, before anything waits on it or reads it without end.
FileKind DetectFileKind(const std::string& path, CFileException& error)
{
    int fd = OpenRegularFile(path, O_RDONLY, &error);
    if (fd < 0) return FileKind::Missing;
    char head[32] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof(head))) {
        ssize_t n = read(fd, head + got, sizeof(head) - static_cast<size_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    close(fd);
    switch (DatabaseSignatureOf(head, static_cast<size_t>(got))) {
    case DatabaseSignature::Sqlite: return FileKind::Sqlite;
    case DatabaseSignature::Jet3: return FileKind::Jet3;
    case DatabaseSignature::Jet4OrAce: return FileKind::Jet4OrAce;
    case DatabaseSignature::None: break;
    }
    return FileKind::Unknown;
}

// Jet and SQLite both resolve names without regard to ASCII case.
std::string Fold(const std::string& name)
{
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// The names a statement may use as tables: bracketed names, and bare words outside text literals.
std::set<std::string> NamesIn(const std::string& sql)
{
    std::set<std::string> names;
    size_t i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        if (c == '\'' || c == '"') {
            size_t end = i + 1;
            for (; end < sql.size(); ++end) {
                if (sql[end] != c) continue;
                if (end + 1 < sql.size() && sql[end + 1] == c) { ++end; continue; }
                break;
            }
            if (c == '"' && end > i + 1) names.insert(Fold(sql.substr(i + 1, end - i - 1)));
            i = end + 1;
        } else if (c == '[') {
            size_t end = sql.find(']', i + 1);
            if (end == std::string::npos) break;
            names.insert(Fold(sql.substr(i + 1, end - i - 1)));
            i = end + 1;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            size_t end = i;
            while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) ++end;
            names.insert(Fold(sql.substr(i, end - i)));
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}

// The failure named by the file's table (UTF-8, as the file spells it): the readers' causes speak
// of pages, rows and processes; the user needs the table too.
CADOException OfFileTable(const std::string& table, const CADOException& cause)
{
    return CADOException::OfTable(Utf8ToGbk("[" + table + "]"), cause);
}

CADOException SqlError(sqlite3* db)
{
    return CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(db))));
}

// The kept stores of the running import, gathered in one place.
struct FileIdentity
{
    std::string path;
    long long size;
    long long mtimeNs;
    bool operator<(const FileIdentity& o) const
    {
        return std::tie(path, size, mtimeNs) < std::tie(o.path, o.size, o.mtimeNs);
    }
};

struct TableCache
{
    int scopes = 0;
    std::map<FileIdentity, std::shared_ptr<CADOStore>> stores;
};

TableCache& Cache()
{
    static TableCache cache;
    return cache;
}

bool IdentityOf(const std::string& path, FileIdentity& id)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    id.path = path;
    id.size = static_cast<long long>(st.st_size);
    id.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

// SQLite sorts in memory up to the main database's cache size and spills the rest to temporary
// files. The import's sorts (the design summaries, the beam forces) hold no more than the rows of
// the tables they read, so a cache the size of the export keeps them in memory; the bound keeps a
// huge export sorting through files rather than taking the memory.
void SizeSortsToExport(sqlite3* db, const std::string& path)
{
    const long long kDefaultKib = 2000, kMostKib = 256 * 1024;
    struct stat st;
    const long long kib = stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) / 1024 : 0;
    const long long cache = std::min(std::max(kib, kDefaultKib), kMostKib);
    sqlite3_exec(db, ("PRAGMA main.cache_size = -" + std::to_string(cache)).c_str(), nullptr, nullptr, nullptr);
}

}  // namespace

CADOStore::CADOStore()
{
    // A store belongs to the thread of its import: no per-call locking.
    // URIs let an export be attached read-only.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
    if (sqlite3_open_v2(":memory:", &m_db, flags, nullptr) != SQLITE_OK) {
        std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw CADOException(CADOException::errCannotOpen, Utf8ToGbk("cannot create the in-memory database: " + message));
    }
    // The schema of an attached export is text from outside: it may not call functions that have
    // effects beyond their result (views, defaults and generated columns included).
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

CADOStore::~CADOStore()
{
    m_source.reset();  // detaches an SQLite file while the connection is still there
    sqlite3_close(m_db);
}

std::shared_ptr<CADOStore> CADOStore::OpenFile(const std::string& path)
{
    FileIdentity id;
    TableCache& cache = Cache();
    bool keep = cache.scopes > 0 && IdentityOf(path, id);
    if (keep) {
        auto found = cache.stores.find(id);
        if (found != cache.stores.end()) return found->second;
    }

    CFileException error;
    FileKind kind = DetectFileKind(path, error);
    if (kind == FileKind::Missing) {
        CString reason = error.GetReason().IsEmpty() ? CString() : CString(": ") + error.GetReason();
        throw CADOException(CADOException::errCannotOpen, Utf8ToGbk("cannot open file " + path) + reason);
    }
    if (kind == FileKind::Unknown)
        throw CADOException(CADOException::errNotADatabase, Utf8ToGbk("not an Access or SQLite database: " + path));
    std::shared_ptr<CADOStore> store(new CADOStore());
    SizeSortsToExport(store->m_db, path);
    if (kind == FileKind::Sqlite) {
        store->m_source.reset(new CSqliteTableSource(path, store->m_db));
        store->m_floatWidthUnstated = true;
    } else
        store->m_source.reset(new CMdbTableSource(path, kind == FileKind::Jet3));
    for (const std::string& name : store->m_source->GetTableNames()) store->m_catalog.emplace(Fold(name), name);
    if (keep) cache.stores[id] = store;
    return store;
}

std::shared_ptr<CADOStore> CADOStore::FromScript(const std::string& script)
{
    std::shared_ptr<CADOStore> store(new CADOStore());
    if (sqlite3_exec(store->m_db, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw SqlError(store->m_db);
    return store;
}

bool CADOStore::HasTable(const std::string& name) const
{
    if (m_source) return m_catalog.count(Fold(name)) != 0;
    return sqlite3_table_column_metadata(m_db, "main", name.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

void CADOStore::LoadTablesNamedIn(const std::string& sql)
{
    if (!m_source) return;
    for (const std::string& name : NamesIn(sql)) {
        if (m_loaded.count(name)) continue;
        auto found = m_catalog.find(name);
        if (found == m_catalog.end()) continue;
        try {
            LoadTable(found->second);
        } catch (const CADOException& e) {
            throw OfFileTable(found->second, e);
        }
        m_loaded.insert(name);
    }
}

void CADOStore::LoadTable(const std::string& name)
{
    if (m_source->ReadsInPlace(name, m_db)) {
        m_readInPlace.insert(Fold(name));
        m_unchecked.emplace(Fold(name), name);
    } else {
        m_source->CopyTable(name, m_db);
    }
}

bool CADOStore::NamesUncheckedTables(const std::string& sql) const
{
    if (m_unchecked.empty()) return false;
    for (const std::string& name : NamesIn(sql))
        if (m_unchecked.count(name)) return true;
    return false;
}

std::string CADOStore::TableReadWholeBy(const std::string& sql) const
{
    if (m_unchecked.empty()) return std::string();
    static const char kSelectAll[] = "SELECT * FROM ";
    const size_t head = sizeof(kSelectAll) - 1;
    if (sql.compare(0, head, kSelectAll) != 0) return std::string();
    std::string name;
    size_t end;
    if (sql.compare(head, 1, "[") == 0) {
        end = sql.find(']', head);
        if (end == std::string::npos) return std::string();
        name = sql.substr(head + 1, end - head - 1);
        ++end;
    } else {
        end = head;
        while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) ++end;
        name = sql.substr(head, end - head);
    }
    static const char kOrderBy[] = " ORDER BY ";
    if (end != sql.size() && sql.compare(end, sizeof(kOrderBy) - 1, kOrderBy) != 0) return std::string();
    const std::string folded = Fold(name);
    return m_unchecked.count(folded) ? folded : std::string();
}

void CADOStore::MarkReadWhole(const std::string& folded) { m_unchecked.erase(folded); }

void CADOStore::CopyTablesReadInPlace(const std::string& sql)
{
    for (const std::string& folded : NamesIn(sql)) {
        if (!m_readInPlace.count(folded)) continue;
        const std::string name = m_catalog[folded];
        try {
            m_source->CopyTable(name, m_db);
        } catch (const CADOException& e) {
            throw OfFileTable(name, e);
        }
        m_readInPlace.erase(folded);
        m_unchecked.erase(folded);
    }
}

CADOException CADOStore::NameDamage(const std::string& sql, int rc, const CADOException& cause)
{
    const int primary = rc & 0xff;
    if (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB && primary != SQLITE_IOERR && primary != SQLITE_FORMAT)
        return cause;
    std::vector<std::string> named;
    for (const std::string& folded : NamesIn(sql))
        if (m_readInPlace.count(folded)) named.push_back(m_catalog[folded]);
    if (named.size() == 1) return OfFileTable(named[0], cause);
    for (const std::string& name : named) {
        try {
            m_source->ReadThrough(name, m_db);
        } catch (const CADOException& e) {
            return OfFileTable(name, e);
        }
    }
    return cause;
}

void CADOStore::ReadThroughUncheckedTables()
{
    while (!m_unchecked.empty()) {
        const std::string folded = m_unchecked.begin()->first, name = m_unchecked.begin()->second;
        try {
            if (!m_source->ReadThrough(name, m_db)) {
                m_source->CopyTable(name, m_db);
                m_readInPlace.erase(folded);
            }
        } catch (const CADOException& e) {
            throw OfFileTable(name, e);
        }
        m_unchecked.erase(folded);
    }
}

sqlite3_stmt* CADOStore::Prepare(const std::string& sql)
{
    LoadTablesNamedIn(sql);
    return SqlPrepareOne(m_db, sql);
}

std::vector<CRefusedText> CADOStore::TakeRefusedTexts()
{
    return m_source ? m_source->TakeRefusedTexts() : std::vector<CRefusedText>();
}

CADOTableCacheScope::CADOTableCacheScope() { ++Cache().scopes; }

CADOTableCacheScope::~CADOTableCacheScope()
{
    TableCache& cache = Cache();
    if (cache.scopes > 0 && --cache.scopes == 0) cache.stores.clear();
}

void ResetADOTableCache()
{
    Cache().scopes = 0;
    Cache().stores.clear();
}
