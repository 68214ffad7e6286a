#include "import/db/CADOTableSource.h"

#include "import/db/CADOException.h"
#include "import/db/CADORowSource.h"
#include "import/db/SqlQuote.h"
#include "platform/Encoding.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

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

MdbHandle* Handle(void* p) { return static_cast<MdbHandle*>(p); }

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

class RowCopier
{
public:
    RowCopier(MdbHandle* mdb, MdbTableDef* table, sqlite3_stmt* insert)
        : m_mdb(mdb), m_table(table), m_insert(insert), m_nulls(table->num_cols, 0)
    {
        for (unsigned c = 0; c < table->num_cols; ++c) {
            MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            m_columns.push_back(col);
            m_kinds.push_back(KindOfMdbType(col->col_type));
        }
    }

    // Binds the row that mdb_fetch_row has just read and inserts it.
    void CopyCurrentRow()
    {
        ReadNullBits();
        for (size_t c = 0; c < m_columns.size(); ++c) BindColumn(static_cast<int>(c));
        if (sqlite3_step(m_insert) != SQLITE_DONE)
            throw CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(sqlite3_db_handle(m_insert)))));
        sqlite3_reset(m_insert);
    }

private:
    // A fetched row tells a null from an empty text (and a yes/no value) only through the row's
    // null bits, which mdb_fetch_row does not hand out: the row is cracked again for them when
    // it holds an empty variable-length value or a yes/no column.
    void ReadNullBits()
    {
        bool needed = false;
        for (size_t c = 0; c < m_columns.size() && !needed; ++c)
            needed = m_kinds[c] == CADOFieldKind::Boolean || (IsTextKind(m_kinds[c]) && m_columns[c]->cur_value_len == 0);
        if (!needed) return;
        int start = 0;
        size_t size = 0;
        if (mdb_find_row(m_mdb, static_cast<int>(m_table->cur_row) - 1, &start, &size))
            throw LoadError("cannot locate a row of table " + std::string(m_table->name));
        MdbField fields[MDB_MAX_COLS];
        int n = mdb_crack_row(m_table, start & kRowOffsetMask, size, fields);
        if (n < 0) throw LoadError("damaged row in table " + std::string(m_table->name));
        std::fill(m_nulls.begin(), m_nulls.end(), 0);
        for (int i = 0; i < n; ++i)
            if (fields[i].colnum >= 0 && static_cast<size_t>(fields[i].colnum) < m_nulls.size())
                m_nulls[fields[i].colnum] = fields[i].is_null;
    }

    void BindText(int index, char* utf8)
    {
        // SQLite frees the converted text with libmdb's allocator once it has copied it.
        sqlite3_bind_text(m_insert, index, utf8, -1, g_free);
    }

    void BindColumn(int c)
    {
        MdbColumn* col = m_columns[c];
        const int index = c + 1;
        const unsigned char* page = m_mdb->pg_buf;
        const int start = col->cur_value_start;
        const int len = col->cur_value_len;
        const CADOFieldKind kind = m_kinds[c];
        if (kind == CADOFieldKind::Boolean) {
            // A yes/no value lives in the null bit: a set bit (not null) is yes.
            sqlite3_bind_int(m_insert, index, m_nulls[c] ? 0 : 1);
            return;
        }
        if (len == 0) {
            if (IsTextKind(kind) && !m_nulls[c])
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
            if (col->col_type == MDB_REPID)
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
    std::vector<unsigned char> m_nulls;
};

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

}  // namespace

CMdbTableSource::CMdbTableSource(const std::string& path, bool jet3) : m_mdb(nullptr), m_path(path)
{
    // ETABS writes Chinese texts in the system code page; libmdb reads the choice when it opens.
    if (jet3) setenv("MDB_JET3_CHARSET", "CP936", 0);
    MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!mdb) throw CADOException(CADOException::errCannotOpen, Utf8ToGbk("cannot open Access database " + path));
    m_mdb = mdb;
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        mdb_close(mdb);
        throw CADOException(CADOException::errDecode, Utf8ToGbk("cannot read the table list of " + path));
    }
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        MdbCatalogEntry* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)) m_names.push_back(entry->object_name);
    }
}

CMdbTableSource::~CMdbTableSource()
{
    if (m_mdb) mdb_close(Handle(m_mdb));
}

void CMdbTableSource::CopyTable(const std::string& name, sqlite3* target)
{
    MdbHandle* mdb = Handle(m_mdb);
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb, name.c_str());
    if (!entry) throw LoadError("no table " + name + " in " + m_path);
    TableGuard guard;
    guard.table = mdb_read_table(entry);
    if (!guard.table || !mdb_read_columns(guard.table)) throw LoadError("cannot read the columns of table " + name);
    mdb_rewind_table(guard.table);

    SqlRun(target, "SAVEPOINT load_table");
    try {
        SqlRun(target, CreateTableSql(name, guard.table));
        if (sqlite3_prepare_v2(target, InsertSql(name, guard.table->num_cols).c_str(), -1, &guard.insert, nullptr) != SQLITE_OK)
            throw CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(target))));
        RowCopier copier(mdb, guard.table, guard.insert);
        while (mdb_fetch_row(guard.table)) copier.CopyCurrentRow();
        SqlRun(target, "RELEASE load_table");
    } catch (...) {
        sqlite3_exec(target, "ROLLBACK TO load_table; RELEASE load_table", nullptr, nullptr, nullptr);
        throw;
    }
}
