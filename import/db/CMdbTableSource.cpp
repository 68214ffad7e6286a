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
#include <memory>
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

// Frees libmdb's table definition on every path out of a read.
struct TableGuard
{
    MdbTableDef* table = nullptr;
    ~TableGuard()
    {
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
// Jet writes two kinds of page map; libmdb gives up on the whole process, not on the table, when
// a page that a map of the second kind names cannot be read, so a map is checked against the
// file before libmdb uses it.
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

// Rows go from a reader process to the layer in a wire form of their own: per row, per column a
// tag and the value (an 8-byte integer or double, or a text as its 4-byte length and its bytes).
enum WireTag : unsigned char { kWireNull, kWireInt, kWireDouble, kWireText };
// Rows are handed over in parts of about this size, so that the layer inserts while the reader
// decodes.
const size_t kWirePartSize = 256 * 1024;

template <typename T>
void Append(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Run in a reader process: encodes the rows of a table and sends them in parts.
class RowEncoder
{
public:
    RowEncoder(MdbHandle* mdb, MdbTableDef* table, const ChildSend& send) : m_mdb(mdb), m_table(table), m_send(send)
    {
        for (unsigned c = 0; c < table->num_cols; ++c) {
            MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
            m_columns.push_back(col);
            m_kinds.push_back(KindOfMdbType(col->col_type));
        }
        m_part.reserve(kWirePartSize + 4096);
    }

    // Encodes the row at [start, start + size) of the current page. Every value must lie inside
    // the row: a row that points outside it is damaged.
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
            EncodeColumn(static_cast<int>(c), field);
        }
        if (m_part.size() >= kWirePartSize) Flush();
    }

    void Flush()
    {
        if (m_part.empty()) return;
        m_send(m_part);
        m_part.clear();
    }

private:
    void Null() { m_part.push_back(static_cast<char>(kWireNull)); }
    void Int(int64_t value)
    {
        m_part.push_back(static_cast<char>(kWireInt));
        Append(m_part, value);
    }
    void Double(double value)
    {
        m_part.push_back(static_cast<char>(kWireDouble));
        Append(m_part, value);
    }
    void Text(const char* utf8, size_t length)
    {
        m_part.push_back(static_cast<char>(kWireText));
        Append(m_part, static_cast<uint32_t>(length));
        m_part.append(utf8, length);
    }
    // A text converted by libmdb, freed with its allocator.
    void LibraryText(char* utf8)
    {
        if (!utf8) return Null();
        Text(utf8, std::strlen(utf8));
        g_free(utf8);
    }

    // A null or an empty value tells a null from an empty text (and a yes/no value) only through
    // the row's null bit.
    void EncodeColumn(int c, const MdbField& field)
    {
        MdbColumn* col = m_columns[c];
        const unsigned char* page = m_mdb->pg_buf;
        const int start = field.start;
        const int len = field.is_null ? 0 : field.siz;
        const CADOFieldKind kind = m_kinds[c];
        if (kind == CADOFieldKind::Boolean) return Int(field.is_null ? 0 : 1);  // a set bit (not null) is yes
        if (len == 0) return IsTextKind(kind) && !field.is_null ? Text("", 0) : Null();
        switch (kind) {
        case CADOFieldKind::Single:
            // The four stored bytes, widened exactly: the float reader gives the stored float back.
            return Double(static_cast<double>(mdb_get_single(const_cast<unsigned char*>(page), start)));
        case CADOFieldKind::Double:
        case CADOFieldKind::DateTime: return Double(mdb_get_double(const_cast<unsigned char*>(page), start));
        case CADOFieldKind::Long: return Int(ReadRaw<int32_t>(page, start));
        case CADOFieldKind::Integer: return Int(ReadRaw<int16_t>(page, start));
        case CADOFieldKind::Byte: return Int(page[start]);
        case CADOFieldKind::Currency: return Double(static_cast<double>(ReadRaw<int64_t>(page, start)) / 10000.0);
        case CADOFieldKind::Numeric: {
            char* text = mdb_numeric_to_string(m_mdb, start, col->col_scale, col->col_prec);
            Double(text ? std::strtod(text, nullptr) : 0.0);
            g_free(text);
            return;
        }
        case CADOFieldKind::Text: return LibraryText(mdb_col_to_string(m_mdb, m_mdb->pg_buf, start, col->col_type, len));
        case CADOFieldKind::Memo: {
            mdb_set_bind_size(m_mdb, kMemoBindSize);
            char* text = mdb_col_to_string(m_mdb, m_mdb->pg_buf, start, col->col_type, len);
            mdb_set_bind_size(m_mdb, MDB_BIND_SIZE);
            return LibraryText(text);
        }
        default:
            if (col->col_type == MDB_REPID && len >= 16)
                return LibraryText(mdb_col_to_string(m_mdb, m_mdb->pg_buf, start, col->col_type, len));
            return Null();  // binary and OLE values are not read by the import
        }
    }

    MdbHandle* m_mdb;
    MdbTableDef* m_table;
    const ChildSend& m_send;
    std::vector<MdbColumn*> m_columns;
    std::vector<CADOFieldKind> m_kinds;
    std::string m_part;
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
    void CopyRows(RowEncoder& copier)
    {
        m_table->cur_phys_pg = 0;
        while (NextDataPage()) CopyPage(copier);
        if (m_rows != m_table->num_rows) throw Damaged("rows are missing");
    }

private:
    // The store names the table beside the cause (CADOException::OfTable).
    CADOException Damaged(const std::string& what) const
    {
        return LoadError(what + " (" + std::to_string(m_rows) + " rows read, " + std::to_string(m_table->num_rows) + " expected)");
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

    void CopyPage(RowEncoder& copier)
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

// A table's columns as the layer declares them: the name (UTF-8) and the kind of each.
using ColumnList = std::vector<std::pair<std::string, CADOFieldKind>>;

std::string CreateTableSql(const std::string& name, const ColumnList& columns)
{
    std::string sql = "CREATE TABLE main." + SqlIdentifier(name) + " (";
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c) sql += ", ";
        sql += SqlIdentifier(columns[c].first);
        sql += ' ';
        sql += DeclTypeOfFieldKind(columns[c].second);
        if (IsTextKind(columns[c].second)) sql += " COLLATE NOCASE";
    }
    return sql + ")";
}

std::string InsertSql(const std::string& name, size_t columns)
{
    std::string sql = "INSERT INTO main." + SqlIdentifier(name) + " VALUES (";
    for (size_t c = 0; c < columns; ++c) sql += c ? ",?" : "?";
    return sql + ")";
}

// The processor time the readers of a file may use before they are taken for hung, gathered in
// one place.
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

// The readers' work is bounded by the file they read: a generous time per megabyte of it.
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
std::string ReadTableNames(MdbHandle* mdb)
{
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

// The first part a reader sends for a table: per column its kind (a byte) and its name (a 4-byte
// length and the bytes).
std::string EncodeColumns(MdbTableDef* table)
{
    std::string part;
    for (unsigned c = 0; c < table->num_cols; ++c) {
        MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        part.push_back(static_cast<char>(KindOfMdbType(col->col_type)));
        Append(part, static_cast<uint32_t>(std::strlen(col->name)));
        part.append(col->name);
    }
    return part;
}

// Run in a reader process: sends the table's columns, then its rows.
std::string ReadTable(MdbHandle* mdb, const std::string& path, const std::string& name, const ChildSend& send)
{
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb, name.c_str());
    if (!entry) throw LoadError("no table " + name + " in " + path);
    TableGuard guard;
    guard.table = mdb_read_table(entry);
    if (!guard.table || !mdb_read_columns(guard.table)) throw LoadError("cannot read the columns of table " + name);
    mdb_rewind_table(guard.table);
    TableScan scan(mdb, guard.table, name, FileSizeOf(mdb));
    send(EncodeColumns(guard.table));
    RowEncoder encoder(mdb, guard.table, send);
    scan.CopyRows(encoder);
    encoder.Flush();
    return std::string();
}

// The requests a reader serves: the table list, or one table by name.
const char kNamesRequest = 'N', kTableRequest = 'T';

// What a reader does for each request, with the file opened by libmdb once, at the first
// request, and kept open for the next ones.
ChildServe FileReader(const std::string& path)
{
    std::shared_ptr<OpenedFile> file;
    return [path, file](const std::string& request, const ChildSend& send) mutable {
        if (!file) file = std::make_shared<OpenedFile>(path);
        if (!request.empty() && request[0] == kTableRequest) return ReadTable(file->Handle(), path, request.substr(1), send);
        return ReadTableNames(file->Handle());
    };
}

// The readers of every file run in this process instead, for measuring what the reader
// processes cost.
bool& ReadInProcess()
{
    static bool inProcess = false;
    return inProcess;
}

// The layer's end of a table copy: creates the table from the reader's first part and inserts
// the rows of the others. The parts come from this layer's own reader, but are read with care.
class RowInserter
{
public:
    // refused: where a text too long to load is recorded (it is held as null).
    RowInserter(sqlite3* target, const std::string& name, std::vector<CRefusedText>& refused)
        : m_target(target), m_name(name), m_refused(refused)
    {
    }
    ~RowInserter()
    {
        if (m_insert) sqlite3_finalize(m_insert);
    }
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;

    void Receive(const std::string& part)
    {
        if (!m_insert) return CreateTable(part);
        for (size_t at = 0; at < part.size();) {
            ++m_row;
            for (int c = 1; c <= m_columns; ++c) at = BindValue(part, at, c);
            if (sqlite3_step(m_insert) != SQLITE_DONE) throw SqlError();
            sqlite3_reset(m_insert);
        }
    }

private:
    CADOException SqlError() const { return CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(m_target)))); }
    CADOException Garbled() const { return LoadError("the reader of table " + m_name + " sent a garbled part"); }

    template <typename T>
    T Take(const std::string& part, size_t& at) const
    {
        if (part.size() - at < sizeof(T)) throw Garbled();
        T value;
        std::memcpy(&value, part.data() + at, sizeof(T));
        at += sizeof(T);
        return value;
    }

    void CreateTable(const std::string& part)
    {
        ColumnList columns;
        for (size_t at = 0; at < part.size();) {
            const CADOFieldKind kind = static_cast<CADOFieldKind>(Take<unsigned char>(part, at));
            const uint32_t length = Take<uint32_t>(part, at);
            if (part.size() - at < length) throw Garbled();
            columns.emplace_back(part.substr(at, length), kind);
            at += length;
        }
        if (columns.empty()) throw LoadError("table " + m_name + " has no columns");
        SqlRun(m_target, CreateTableSql(m_name, columns));
        m_columns = static_cast<int>(columns.size());
        for (const auto& column : columns) m_columnNames.push_back(column.first);
        if (sqlite3_prepare_v2(m_target, InsertSql(m_name, columns.size()).c_str(), -1, &m_insert, nullptr) != SQLITE_OK)
            throw SqlError();
    }

    // Binds the value at `at` to parameter index; the position after it.
    size_t BindValue(const std::string& part, size_t at, int index)
    {
        switch (Take<unsigned char>(part, at)) {
        case kWireNull: sqlite3_bind_null(m_insert, index); break;
        case kWireInt: sqlite3_bind_int64(m_insert, index, Take<int64_t>(part, at)); break;
        case kWireDouble: sqlite3_bind_double(m_insert, index, Take<double>(part, at)); break;
        case kWireText: {
            const uint32_t length = Take<uint32_t>(part, at);
            if (part.size() - at < length) throw Garbled();
            const char* text = part.data() + at;
            if (IsOverLongText(reinterpret_cast<const unsigned char*>(text), length)) {
                sqlite3_bind_null(m_insert, index);
                m_refused.push_back(CRefusedText{m_name, m_columnNames[index - 1], m_row});
            } else {
                // The part outlives the insert of the row: SQLite need not copy the text first.
                sqlite3_bind_text(m_insert, index, text, static_cast<int>(length), SQLITE_STATIC);
            }
            at += length;
            break;
        }
        default: throw Garbled();
        }
        return at;
    }

    sqlite3* m_target;
    std::string m_name;
    std::vector<CRefusedText>& m_refused;
    sqlite3_stmt* m_insert = nullptr;
    int m_columns = 0;
    std::vector<std::string> m_columnNames;
    long m_row = 0;
};

}  // namespace

void SetAccessReadTimeLimit(double baseSeconds, double secondsPerMegabyte)
{
    TimeLimit().baseSeconds = baseSeconds;
    TimeLimit().secondsPerMegabyte = secondsPerMegabyte;
}

void ResetAccessReadTimeLimit() { TimeLimit() = ReadTimeLimit(); }

void SetAccessReadInProcess(bool inProcess) { ReadInProcess() = inProcess; }

// libmdb runs only in a reader process: a file can make it crash or loop for ever in places
// that no check from outside can reach (its catalogue read among them). The reader is started
// here, when the file is opened: a fork costs more the more the host holds, and the model is
// not built yet.
CMdbTableSource::CMdbTableSource(const std::string& path, bool jet3) : m_path(path), m_serve(FileReader(path))
{
    // ETABS writes Chinese texts in the system code page; libmdb reads the choice when it opens.
    if (jet3) setenv("MDB_JET3_CHARSET", "CP936", 0);
    m_names = SplitNames(Ask(std::string(1, kNamesRequest), "the table list of " + path, ChildSend()));
}

CMdbTableSource::~CMdbTableSource() {}

pid_t CMdbTableSource::ReaderId() const { return m_reader ? m_reader->Id() : 0; }

// A reader that has ended (it crashed on a table, or was stopped) leaves the tables after that
// one to a new reader, under the same budget.
std::string CMdbTableSource::Ask(const std::string& request, const std::string& what, const ChildSend& receive)
{
    if (ReadInProcess()) return m_serve(request, receive ? receive : ChildSend([](const std::string&) {}));
    m_budget.limitSeconds = TimeLimitFor(m_path);
    if (!m_reader || !m_reader->Alive()) m_reader.reset(new ChildProcess(m_serve, m_budget));
    return m_reader->Ask(request, what, receive);
}

void CMdbTableSource::CopyTable(const std::string& name, sqlite3* target)
{
    SqlRun(target, "SAVEPOINT load_table");
    const size_t refusedBefore = m_refusedTexts.size();
    try {
        RowInserter inserter(target, name, m_refusedTexts);
        Ask(kTableRequest + name, "table " + name + " of " + m_path, [&](const std::string& part) { inserter.Receive(part); });
        SqlRun(target, "RELEASE load_table");
    } catch (...) {
        // Nothing of the table stays behind, its refused cells included.
        m_refusedTexts.resize(refusedBefore);
        sqlite3_exec(target, "ROLLBACK TO load_table; RELEASE load_table", nullptr, nullptr, nullptr);
        throw;
    }
}
