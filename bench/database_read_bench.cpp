// Reading every row of "[Frame Assignments Summary]" (200000 rows) through its row class, from
// opening the database to the last row, beside the floor of each source: libmdb alone decoding
// the Access table, and a bare SQLite scan of an SQLite export of the same rows.
#include "bench/LibmdbFloor.h"
#include "bench/SqliteFloor.h"
#include "import/db/CADODataBase.h"
#include "import/db/CTableLayout.h"
#include "import/tables/CFrameAssignmentsSummarySet.h"
#include "import/tables/EtabsTableLayouts.h"
#include "platform/Encoding.h"

#include <benchmark/benchmark.h>
#include <mdbtools.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// Two pairs of benchmarks, one pair per source, each setting a full read through the row class
// against a barer scan of the same table. The SQLite pair reads a file that SqliteExport fills
// from the Access file through the same row class, so without the Access file all four are
// skipped. Paths, the query and the export are prepared before the timed loops, while opening and
// closing the database happens inside them. Each benchmark reports rows_per_s, which makes the
// four comparable.
const char kTable[] = "Frame Assignments Summary";

std::string AccessFile()
{
    std::string path = std::string(RC_TESTDATA_DIR) + "/access/etabs_synthetic.mdb";
    struct stat st;
    // An empty path stands for a missing file; the callers test for it before they open anything.
    return stat(path.c_str(), &st) == 0 ? path : std::string();
}

// The synthetic table holds nine of the row class's columns; the query supplies the others as
// nulls, so that the row class reads all of its columns.
CString RowClassQuery(const std::set<std::string>& present)
{
    // The star brings the columns the table has, and each layout column missing from present is
    // appended as a null. If only X were missing, the query would be SELECT *, NULL AS [X] FROM
    // [Frame Assignments Summary]. The names are compared exactly, including case.
    CString sql = "SELECT *";
    for (const CTableColumn& column : EtabsTableLayout("CFrameAssignmentsSummarySet").columns)
        if (!present.count(column.name)) sql += CString(", NULL AS [") + column.name + "]";
    return sql + " FROM [" + kTable + "]";
}

// The names of the columns the Access table really has, for RowClassQuery to compare with the
// layout. The set is empty when the file or the table cannot be read.
std::set<std::string> AccessColumns(const std::string& path)
{
    std::set<std::string> names;
    MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!mdb) return names;
    MdbTableDef* table = mdb_read_table_by_name(mdb, const_cast<char*>(kTable), MDB_TABLE);
    // The table definition has no column list until mdb_read_columns fills it. The set keeps its
    // own copies of the names, so they outlast the freeing of the table below.
    if (table && mdb_read_columns(table))
        for (unsigned c = 0; c < table->num_cols; ++c)
            names.insert(static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c))->name);
    if (table) mdb_free_tabledef(table);
    mdb_close(mdb);
    return names;
}

// The timed body of both row class benchmarks: it opens, walks and closes everything anew on each
// call, so no iteration profits from an open connection. Returns the rows walked, 0 when the set
// does not open.
long ReadThroughRowClass(const CString& connect, const CString& sql)
{
    CADODataBase db;
    db.Open(connect);
    CFrameAssignmentsSummarySet set(&db);
    long rows = 0;
    if (!set.Open(sql)) return 0;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        // Keeps the compiler from discarding the field's value as unused.
        benchmark::DoNotOptimize(set.Length);
        ++rows;
    }
    set.Close();
    return rows;
}

void BM_AccessRowClass(benchmark::State& state)
{
    std::string path = AccessFile();
    if (path.empty()) return state.SkipWithError("etabs_synthetic.mdb is not on this machine");
    CString sql = RowClassQuery(AccessColumns(path));
    CString connect = CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path.c_str();
    long rows = 0;
    for (auto _ : state) rows += ReadThroughRowClass(connect, sql);
    // kIsRate divides the total by the measured time, so rows must add up over the iterations: 3
    // passes over 200000 rows give 600000 before the division.
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}

// The floor: libmdb decoding every column of every row to text, as mdb-export does.
void BM_AccessLibmdbFloor(benchmark::State& state)
{
    std::string path = AccessFile();
    if (path.empty()) return state.SkipWithError("etabs_synthetic.mdb is not on this machine");
    long rows = 0;
    for (auto _ : state) rows += LibmdbReadFile(path, {kTable});
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}

// The folder of the SQLite export, removed when the program ends.
struct ExportFolder
{
    std::string folder;
    ~ExportFolder()
    {
        // Empty when no folder was made, and then there is nothing to remove.
        if (folder.empty()) return;
        // The file goes first because rmdir removes only an empty folder. The name must stay the
        // same as the one SqliteExport writes.
        std::remove((folder + "/MODEL.mdb").c_str());
        rmdir(folder.c_str());
    }
};

// An SQLite export of the same rows with the row class's full layout, made once.
std::string SqliteExport()
{
    // Static, so the folder outlives every benchmark that reads it and its destructor runs at
    // program exit.
    static ExportFolder made;
    static std::string path;
    if (!path.empty()) return path;
    std::string access = AccessFile();
    if (access.empty()) return path;
    // A writable array, because mkdtemp replaces the six X characters in place.
    char folder[] = "/tmp/rcmodel-bench-XXXXXX";
    if (!mkdtemp(folder)) return path;
    made.folder = folder;
    std::string file = std::string(folder) + "/MODEL.mdb";
    const CTableLayout& layout = EtabsTableLayout("CFrameAssignmentsSummarySet");
    sqlite3* out = nullptr;
    sqlite3_open(file.c_str(), &out);
    std::string create = std::string("CREATE TABLE [") + kTable + "] (";
    std::string insert = std::string("INSERT INTO [") + kTable + "] VALUES (";
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        // Both statements grow in step, one declared column and one placeholder per layout column,
        // so placeholder positions match column order. Two columns A and B give ([A] type, [B]
        // type and (?,? here; the closing parenthesis is added when each statement is used.
        create += std::string(c ? ", " : "") + "[" + layout.columns[c].name + "] " + DeclTypeOfColumnType(layout.columns[c].type);
        insert += c ? ",?" : "?";
    }
    sqlite3_exec(out, (create + ")").c_str(), nullptr, nullptr, nullptr);
    // One transaction around all the inserts; otherwise SQLite would commit each row by itself,
    // which is far slower for 200000 rows.
    sqlite3_exec(out, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(out, (insert + ")").c_str(), -1, &statement, nullptr);

    CADODataBase db;
    db.Open(CString("Data Source=") + access.c_str());
    CFrameAssignmentsSummarySet set(&db);
    if (set.Open(RowClassQuery(AccessColumns(access)))) {
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
            for (size_t c = 0; c < layout.columns.size(); ++c) {
                // SQLite numbers parameters from 1, the layout's columns from 0.
                int index = static_cast<int>(c) + 1;
                const char* name = layout.columns[c].name;
                if (layout.columns[c].type == CTableColumnType::Text) {
                    CString text;
                    set.GetFieldValue(name, text);
                    // SQLite stores text as UTF-8, hence the conversion. SQLITE_TRANSIENT makes it
                    // copy the bytes during the call, so the converted string need not survive
                    // until the step.
                    sqlite3_bind_text(statement, index, GbkToUtf8(text.c_str()).c_str(), -1, SQLITE_TRANSIENT);
                } else {
                    double value = 0;
                    set.GetFieldValue(name, value);
                    sqlite3_bind_double(statement, index, value);
                }
            }
            sqlite3_step(statement);
            // A stepped statement must be reset before it takes new bindings for the next row.
            sqlite3_reset(statement);
        }
    }
    // Finalized before the close, since sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(statement);
    sqlite3_exec(out, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(out);
    // Set only here, so the earlier returns leave it empty and a later call tries again.
    path = file;
    return path;
}

void BM_SqliteRowClass(benchmark::State& state)
{
    std::string path = SqliteExport();
    if (path.empty()) return state.SkipWithError("no SQLite export could be made");
    CString connect = CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path.c_str();
    long rows = 0;
    // The exported table has every layout column, so RowClassQuery's added nulls are not needed
    // here.
    for (auto _ : state) rows += ReadThroughRowClass(connect, "");
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}

// The floor: SQLite stepping through the file's table and touching every value.
void BM_SqliteBareScan(benchmark::State& state)
{
    std::string path = SqliteExport();
    if (path.empty()) return state.SkipWithError("no SQLite export could be made");
    long rows = 0;
    // Opening and preparing are timed too, as they are in ReadThroughRowClass, so the two SQLite
    // figures cover the same span.
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT * FROM [") + kTable + "]").c_str(), -1, &statement, nullptr);
        rows += TouchEveryValue(statement);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_AccessLibmdbFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccessRowClass)->Unit(benchmark::kMillisecond)->Iterations(3);
// The first of the SQLite pair to run makes the export, before its timed loop; the other reuses
// it.
BENCHMARK(BM_SqliteBareScan)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SqliteRowClass)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
