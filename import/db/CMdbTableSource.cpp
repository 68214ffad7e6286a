#include "import/db/CADOTableSource.h"

#include "import/db/CADOException.h"
#include "import/db/CADORowSource.h"
#include "import/db/ChildProcessRun.h"
#include "import/db/SqlQuote.h"
#include "platform/Encoding.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Row offsets on a data page carry two flag bits (lookup, deleted) above the offset.
const int kRowOffsetMask = 0x1fff;
// Memo values are converted into a buffer of the handle's bind size; messages need more room than
// the default, ordinary texts do not (a larger size costs an allocation per value).
const size_t kMemoBindSize = 1 << 20;

CADOException LoadError(const std::string& what)
{
    return CADOException(CADOException::errDecode, Utf8ToGbk(what));
}

CADOFieldKind KindOfMdbType(int type)
{
    switch (type) {
    case MDB_BOOL: return CADOFieldKind::Boolean;
    case MDB_BYTE: return CADOFieldKind::Byte;
    case MDB_INT: return CADOFieldKind::Integer;
    case MDB_LONGINT: return CADOFieldKind::Long;
    case MDB_MONEY: return CADOFieldKind::Currency;
    case MDB_FLOAT: return CADOFieldKind::Single;
    case MDB_DOUBLE: return CADOFieldKind::Double;
    case MDB_DATETIME: return CADOFieldKind::DateTime;
    case MDB_TEXT: return CADOFieldKind::Text;
    case MDB_MEMO: return CADOFieldKind::Memo;
    case MDB_NUMERIC: return CADOFieldKind::Numeric;
    default: return CADOFieldKind::Other;
    }
}

// Frees libmdb's table definition and SQLite's statement on every path out of a copy.
struct TableGuard
{
    MdbTableDef* table = nullptr;
    sqlite3_stmt* insert = nullptr;
    ~TableGuard()
    {
        if (insert) sqlite3_finalize(insert);
        if (table) mdb_free_tabledef(table);
    }
};

template <typename T>
T ReadRaw(const unsigned char* page, int offset)
{
    T value;
    std::memcpy(&value, page + offset, sizeof(T));
    return value;
}

// Row-offset flags on a data page.
const int kRowDeleted = 0x4000;
// Jet writes two kinds of page map; libmdb ends the whole process when a page that a map of the
// second kind names cannot be read, so a map is checked against the file before libmdb uses it.
const unsigned char kInlineMap = 0, kPagedMap = 1;
const int kInlineMapHeader = 5;  // the kind byte and the first page's number
const unsigned char kDataPage = 0x01;

// The bytes a fixed-width value takes; 0 for values of any length.
int WidthOfKind(CADOFieldKind kind)
{
    switch (kind) {
    case CADOFieldKind::Byte: return 1;
    case CADOFieldKind::Integer: return 2;
    case CADOFieldKind::Long:
    case CADOFieldKind::Single: return 4;
    case CADOFieldKind::Double:
    case CADOFieldKind::DateTime:
    case CADOFieldKind::Currency: return 8;
    case CADOFieldKind::Numeric: return 17;  // a sign byte and a 128-bit mantissa
    default: return 0;
    }
}

class RowCopier
{
public:
    RowCopier(MdbHandle* mdb, MdbTableDef* table, sqlite3_stmt* insert) : m_mdb(mdb), m_table(table), m_insert(insert)
    {
        for (unsigned c = 0; c < table->num_cols; ++c) {
            MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            m_columns.push_back(col);
            m_kinds.push_back(KindOfMdbType(col->col_type));
        }
    }

    // Binds the row at [start, start + size) of the current page and inserts it. Every value
    // must lie inside the row: a row that points outside it is damaged.
    void CopyRow(int start, int size, const std::string& where)
    {
        MdbField fields[MDB_MAX_COLS];
        if (mdb_crack_row(m_table, start, static_cast<size_t>(size), fields) < 0) throw LoadError("damaged row " + where);
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const MdbField& field = fields[c];
            const int width = WidthOfKind(m_kinds[c]);
            if (!field.is_null && m_kinds[c] != CADOFieldKind::Boolean && field.siz != 0
                && (field.siz < width || field.start < start || field.siz < 0 || field.start + field.siz > start + size))
                throw LoadError("damaged value of column " + std::string(m_columns[c]->name) + " in row " + where);
            BindColumn(static_cast<int>(c), field);
        }
        if (sqlite3_step(m_insert) != SQLITE_DONE)
            throw CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(sqlite3_db_handle(m_insert)))));
        sqlite3_reset(m_insert);
    }

private:
    void BindText(int index, char* utf8)
    {
        // SQLite frees the converted text with libmdb's allocator once it has copied it.
        sqlite3_bind_text(m_insert, index, utf8, -1, g_free);
    }

    // A null or an empty value tells a null from an empty text (and a yes/no value) only through
    // the row's null bit.
    void BindColumn(int c, const MdbField& field)
    {
        MdbColumn* col = m_columns[c];
        const int index = c + 1;
        const unsigned char* page = m_mdb->pg_buf;
        const int start = field.start;
        const int len = field.is_null ? 0 : field.siz;
        const CADOFieldKind kind = m_kinds[c];
        if (kind == CADOFieldKind::Boolean) {
            // A yes/no value lives in the null bit: a set bit (not null) is yes.
            sqlite3_bind_int(m_insert, index, field.is_null ? 0 : 1);
            return;
        }
        if (len == 0) {
            if (IsTextKind(kind) && !field.is_null)
                sqlite3_bind_text(m_insert, index, "", 0, SQLITE_STATIC);
            else
                sqlite3_bind_null(m_insert, index);
            return;
        }
        switch (kind) {
        case CADOFieldKind::Single:
            // The four stored bytes, widened exactly: the float reader gives the stored float back.
            sqlite3_bind_double(m_insert, index, static_cast<double>(mdb_get_single(const_cast<unsigned char*>(page), start)));
            break;
        case CADOFieldKind::Double:
        case CADOFieldKind::DateTime:
            sqlite3_bind_double(m_insert, index, mdb_get_double(const_cast<unsigned char*>(page), start));
            break;
        case CADOFieldKind::Long: sqlite3_bind_int(m_insert, index, ReadRaw<int32_t>(page, start)); break;
        case CADOFieldKind::Integer: sqlite3_bind_int(m_insert, index, ReadRaw<int16_t>(page, start)); break;
        case CADOFieldKind::Byte: sqlite3_bind_int(m_insert, index, page[start]); break;
        case CADOFieldKind::Currency:
            sqlite3_bind_double(m_insert, index, static_cast<double>(ReadRaw<int64_t>(page, start)) / 10000.0);
            break;
        case CADOFieldKind::Numeric: {
            char* text = mdb_numeric_to_string(m_mdb, start, col->col_scale, col->col_prec);
            sqlite3_bind_double(m_insert, index, text ? std::strtod(text, nullptr) : 0.0);
            g_free(text);
            break;
        }
        case CADOFieldKind::Text:
            BindText(index, mdb_col_to_string(m_mdb, m_mdb->pg_buf, start, col->col_type, len));
            break;
        case CADOFieldKind::Memo: {
            mdb_set_bind_size(m_mdb, kMemoBindSize);
            char* text = mdb_col_to_string(m_mdb, m_mdb->pg_buf, start, col->col_type, len);
            mdb_set_bind_size(m_mdb, MDB_BIND_SIZE);
            BindText(index, text);
            break;
        }
        default:
            if (col->col_type == MDB_REPID && len >= 16)
                BindText(index, mdb_col_to_string(m_mdb, m_mdb->pg_buf, start, col->col_type, len));
            else
                sqlite3_bind_null(m_insert, index);  // binary and OLE values are not read by the import
            break;
        }
    }

    MdbHandle* m_mdb;
    MdbTableDef* m_table;
    sqlite3_stmt* m_insert;
    std::vector<MdbColumn*> m_columns;
    std::vector<CADOFieldKind> m_kinds;
};

// Walks the data pages of a table as libmdb's own scan does, but tells the end of the table
// from a page that cannot be read, and checks each row before libmdb cracks it: libmdb takes a
// row's stored column count and offsets as they are, and a failed page read for the end.
class TableScan
{
public:
    TableScan(MdbHandle* mdb, MdbTableDef* table, const std::string& name, long long fileSize)
        : m_mdb(mdb), m_table(table), m_name(name), m_fileSize(fileSize), m_slots(table->num_cols)
    {
        if (table->num_cols > MDB_MAX_COLS)
            throw LoadError("damaged table " + name + ": " + std::to_string(table->num_cols) + " columns");
        for (unsigned c = 0; c < table->num_cols; ++c) {
            MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            // A dropped column keeps its place in the rows written before it was dropped.
            m_slots = std::max(m_slots, static_cast<unsigned>(std::max(col->row_col_num, col->col_num)) + 1);
        }
        m_slots = std::min<unsigned>(m_slots, MDB_MAX_COLS);
        CheckPageMap();
    }

    // Copies every live row; the rows found must be the rows the table definition counts.
    void CopyRows(RowCopier& copier)
    {
        m_table->cur_phys_pg = 0;
        while (NextDataPage()) CopyPage(copier);
        if (m_rows != m_table->num_rows) throw Damaged("rows are missing");
    }

private:
    CADOException Damaged(const std::string& what) const
    {
        return LoadError("damaged table " + m_name + ": " + what + " (" + std::to_string(m_rows) + " rows read, "
                         + std::to_string(m_table->num_rows) + " expected)");
    }

    std::string PageText(unsigned long page) const { return "page " + std::to_string(page); }

    void CheckPageMap() const
    {
        const unsigned char* map = m_table->usage_map;
        const size_t size = m_table->map_sz;
        if (!map || size < 1) throw Damaged("no page map");
        if (map[0] == kInlineMap) {
            if (size < static_cast<size_t>(kInlineMapHeader)) throw Damaged("damaged page map");
        } else if (map[0] == kPagedMap) {
            for (size_t i = 1; i + 4 <= size; i += 4) {
                unsigned long page = ReadRaw<uint32_t>(map, static_cast<int>(i));
                if (page && !PageInFile(page)) throw Damaged("the page map names " + PageText(page) + " beyond the end of the file");
            }
        } else {
            throw Damaged("unknown page map");
        }
    }

    bool PageInFile(unsigned long page) const
    {
        const long long pageSize = m_mdb->fmt->pg_size;
        return (static_cast<long long>(page) + 1) * pageSize <= m_fileSize;
    }

    // The next page of the map that holds rows of this table; false at the end of the map.
    bool NextDataPage()
    {
        for (;;) {
            gint32 next = mdb_map_find_next(m_mdb, m_table->usage_map, static_cast<unsigned>(m_table->map_sz), m_table->cur_phys_pg);
            if (next == 0) return false;
            if (next < 0) throw Damaged("unknown page map");
            const unsigned long page = static_cast<unsigned long>(next);
            if (!PageInFile(page) || mdb_read_pg(m_mdb, page) != m_mdb->fmt->pg_size) throw Damaged(PageText(page) + " cannot be read");
            m_table->cur_phys_pg = page;
            // A page that the map names but that holds no rows of the table is passed over, as
            // libmdb does; the row count tells whether rows were lost with it.
            if (m_mdb->pg_buf[0] == kDataPage && static_cast<unsigned long>(mdb_get_int32(m_mdb->pg_buf, 4)) == m_table->entry->table_pg)
                return true;
        }
    }

    void CopyPage(RowCopier& copier)
    {
        const unsigned char* page = m_mdb->pg_buf;
        const int pageSize = static_cast<int>(m_mdb->fmt->pg_size);
        const int countAt = m_mdb->fmt->row_count_offset;
        const int rows = ReadRaw<uint16_t>(page, countAt);
        const int dataStart = countAt + 2 + 2 * rows;
        if (dataStart > pageSize) throw Damaged(PageText(m_table->cur_phys_pg) + " lists more rows than it can hold");
        for (int r = 0; r < rows; ++r) {
            int start = 0;
            size_t size = 0;
            if (mdb_find_row(m_mdb, r, &start, &size)) throw Damaged(RowText(r) + " lies outside its page");
            if (start & kRowDeleted) continue;
            start &= kRowOffsetMask;
            if (start < dataStart || start + static_cast<int>(size) > pageSize) throw Damaged(RowText(r) + " lies outside its page");
            if (m_rows >= m_table->num_rows) throw Damaged("more rows than the table definition counts");
            CheckRowLayout(r, start, static_cast<int>(size));
            copier.CopyRow(start, static_cast<int>(size), RowText(r) + " of table " + m_name);
            ++m_rows;
        }
    }

    std::string RowText(int row) const { return "row " + std::to_string(row) + " on " + PageText(m_table->cur_phys_pg); }

    // Every byte that the row's column count, null mask and table of variable-length values lead
    // libmdb to read must lie inside the row, and the row may hold no more columns than the
    // table definition has places for (fewer: rows written before a column was added).
    void CheckRowLayout(int row, int start, int size) const
    {
        const bool jet3 = IS_JET3(m_mdb);
        const unsigned char* page = m_mdb->pg_buf;
        const int countSize = jet3 ? 1 : 2;
        if (size <= countSize) throw Damaged(RowText(row) + " is too short");
        const unsigned columns = jet3 ? page[start] : ReadRaw<uint16_t>(page, start);
        if (columns == 0 || columns > m_slots)
            throw Damaged(RowText(row) + " holds " + std::to_string(columns) + " columns where the table has "
                          + std::to_string(m_table->num_cols));
        const int body = start + countSize;
        const int end = start + size - 1;
        const int mask = static_cast<int>((columns + 7) / 8);
        bool fits = end - mask + 1 >= body;
        if (fits && m_table->num_var_cols > 0) {
            if (jet3) {
                const int varCountAt = end - mask;
                const int jumps = (size - 1) / 256;
                const int varColumns = varCountAt >= body ? page[varCountAt] : 0;
                fits = varCountAt - jumps >= body && varCountAt - jumps - 1 - varColumns >= body
                       && static_cast<unsigned>(varColumns) <= columns;
            } else {
                const int varCountAt = end - mask - 1;
                const int varColumns = varCountAt >= body ? ReadRaw<uint16_t>(page, varCountAt) : 0;
                fits = varCountAt >= body && varCountAt - 2 - 2 * varColumns >= body && static_cast<unsigned>(varColumns) <= columns;
            }
        }
        if (!fits) throw Damaged(RowText(row) + " has a damaged layout");
    }

    MdbHandle* m_mdb;
    MdbTableDef* m_table;
    std::string m_name;
    long long m_fileSize;
    unsigned m_slots;
    unsigned m_rows = 0;
};

long long FileSizeOf(MdbHandle* mdb)
{
    struct stat st;
    return fstat(fileno(mdb->f->stream), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

std::string CreateTableSql(const std::string& name, MdbTableDef* table)
{
    std::string sql = "CREATE TABLE main." + SqlIdentifier(name) + " (";
    for (unsigned c = 0; c < table->num_cols; ++c) {
        MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        CADOFieldKind kind = KindOfMdbType(col->col_type);
        if (c) sql += ", ";
        sql += SqlIdentifier(col->name);
        sql += ' ';
        sql += DeclTypeOfFieldKind(kind);
        if (IsTextKind(kind)) sql += " COLLATE NOCASE";
    }
    return sql + ")";
}

std::string InsertSql(const std::string& name, unsigned columns)
{
    std::string sql = "INSERT INTO main." + SqlIdentifier(name) + " VALUES (";
    for (unsigned c = 0; c < columns; ++c) sql += c ? ",?" : "?";
    return sql + ")";
}

// The time a reader may take before it is taken for hung, gathered in one place.
struct ReadTimeLimit
{
    double baseSeconds = 10;
    double secondsPerMegabyte = 2;
};

ReadTimeLimit& TimeLimit()
{
    static ReadTimeLimit limit;
    return limit;
}

// A reader's work is bounded by the file it reads: a generous time per megabyte of it.
double TimeLimitFor(const std::string& path)
{
    struct stat st;
    const double megabytes = stat(path.c_str(), &st) == 0 ? static_cast<double>(st.st_size) / (1 << 20) : 0;
    return TimeLimit().baseSeconds + TimeLimit().secondsPerMegabyte * megabytes;
}

// A file opened by libmdb with its catalogue read, closed on every path out.
class OpenedFile
{
public:
    explicit OpenedFile(const std::string& path) : m_mdb(mdb_open(path.c_str(), MDB_NOFLAGS))
    {
        if (!m_mdb) throw CADOException(CADOException::errCannotOpen, Utf8ToGbk("cannot open Access database " + path));
        if (!mdb_read_catalog(m_mdb, MDB_TABLE)) {
            mdb_close(m_mdb);
            throw LoadError("cannot read the table list of " + path);
        }
    }
    ~OpenedFile() { mdb_close(m_mdb); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    MdbHandle* Handle() const { return m_mdb; }

private:
    MdbHandle* m_mdb;
};

// Run in a reader process: the user tables' names, each ended by a zero byte.
std::string ReadTableNames(const std::string& path)
{
    OpenedFile file(path);
    MdbHandle* mdb = file.Handle();
    std::string names;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        MdbCatalogEntry* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)) names.append(entry->object_name).push_back('\0');
    }
    return names;
}

std::vector<std::string> SplitNames(const std::string& names)
{
    std::vector<std::string> list;
    for (size_t at = 0; at < names.size();) {
        size_t end = names.find('\0', at);
        if (end == std::string::npos) end = names.size();
        list.push_back(names.substr(at, end - at));
        at = end + 1;
    }
    return list;
}

void CopyInto(MdbHandle* mdb, const std::string& path, const std::string& name, sqlite3* target)
{
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb, name.c_str());
    if (!entry) throw LoadError("no table " + name + " in " + path);
    TableGuard guard;
    guard.table = mdb_read_table(entry);
    if (!guard.table || !mdb_read_columns(guard.table)) throw LoadError("cannot read the columns of table " + name);
    mdb_rewind_table(guard.table);
    SqlRun(target, CreateTableSql(name, guard.table));
    if (sqlite3_prepare_v2(target, InsertSql(name, guard.table->num_cols).c_str(), -1, &guard.insert, nullptr) != SQLITE_OK)
        throw CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(target))));
    TableScan scan(mdb, guard.table, name, FileSizeOf(mdb));
    RowCopier copier(mdb, guard.table, guard.insert);
    scan.CopyRows(copier);
}

// An in-memory database closed on every path out.
struct MemoryDatabase
{
    sqlite3* db = nullptr;
    MemoryDatabase()
    {
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            throw CADOException(CADOException::errCannotOpen, "cannot create an in-memory database");
    }
    ~MemoryDatabase() { sqlite3_close(db); }
};

// Run in a reader process: the table copied into a database of its own, as that database's
// image.
std::string ReadTableImage(const std::string& path, const std::string& name)
{
    OpenedFile file(path);
    MemoryDatabase copy;
    SqlRun(copy.db, "BEGIN");  // one transaction for all rows: each insert would commit by itself
    CopyInto(file.Handle(), path, name, copy.db);
    SqlRun(copy.db, "COMMIT");
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(copy.db, "main", &size, 0);
    if (!bytes) throw CADOException(CADOException::errSql, "cannot hand over the copy of table " + CString(name.c_str()));
    std::string image(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    sqlite3_free(bytes);
    return image;
}

const char kImageSchema[] = "access_table";

// Puts the table of a reader's image into the main schema of target, under the same name and
// declared types. The image must outlive the call only.
void AddTableFromImage(sqlite3* target, const std::string& name, std::string& image)
{
    SqlRun(target, std::string("ATTACH DATABASE ':memory:' AS ") + kImageSchema);
    struct Detach
    {
        sqlite3* db;
        ~Detach() { sqlite3_exec(db, (std::string("DETACH DATABASE ") + kImageSchema).c_str(), nullptr, nullptr, nullptr); }
    } detach{target};
    if (sqlite3_deserialize(target, kImageSchema, reinterpret_cast<unsigned char*>(&image[0]), static_cast<sqlite3_int64>(image.size()),
                            static_cast<sqlite3_int64>(image.size()), SQLITE_DESERIALIZE_READONLY)
        != SQLITE_OK)
        throw CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(target))));
    SqlRun(target, "SAVEPOINT load_table");
    try {
        // The image holds the one table, declared by this layer as CreateTableSql wrote it.
        sqlite3_stmt* schema = nullptr;
        std::string sql = std::string("SELECT sql FROM ") + kImageSchema + ".sqlite_master WHERE type = 'table'";
        if (sqlite3_prepare_v2(target, sql.c_str(), -1, &schema, nullptr) != SQLITE_OK)
            throw CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(target))));
        std::string create;
        if (sqlite3_step(schema) == SQLITE_ROW && sqlite3_column_text(schema, 0))
            create = reinterpret_cast<const char*>(sqlite3_column_text(schema, 0));
        sqlite3_finalize(schema);
        if (create.empty()) throw LoadError("the copy of table " + name + " is empty");
        SqlRun(target, create);
        SqlRun(target, "INSERT INTO main." + SqlIdentifier(name) + " SELECT * FROM " + kImageSchema + "." + SqlIdentifier(name));
        SqlRun(target, "RELEASE load_table");
    } catch (...) {
        sqlite3_exec(target, "ROLLBACK TO load_table; RELEASE load_table", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace

void SetAccessReadTimeLimit(double baseSeconds, double secondsPerMegabyte)
{
    TimeLimit().baseSeconds = baseSeconds;
    TimeLimit().secondsPerMegabyte = secondsPerMegabyte;
}

void ResetAccessReadTimeLimit() { TimeLimit() = ReadTimeLimit(); }

// libmdb runs only in reader processes: a file can make it crash or loop for ever in places
// that no check from outside can reach (its catalogue read among them).
CMdbTableSource::CMdbTableSource(const std::string& path, bool jet3) : m_path(path)
{
    // ETABS writes Chinese texts in the system code page; libmdb reads the choice when it opens.
    if (jet3) setenv("MDB_JET3_CHARSET", "CP936", 0);
    m_names = SplitNames(RunInChildProcess([&] { return ReadTableNames(path); }, TimeLimitFor(path), "the table list of " + path));
}

CMdbTableSource::~CMdbTableSource() {}

void CMdbTableSource::CopyTable(const std::string& name, sqlite3* target)
{
    std::string image = RunInChildProcess([&] { return ReadTableImage(m_path, name); }, TimeLimitFor(m_path),
                                          "table " + name + " of " + m_path);
    AddTableFromImage(target, name, image);
}
