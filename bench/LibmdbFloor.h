// The floor of reading an Access table: libmdb alone decoding every column of every row to text,
// as mdb-export does, in the calling process.
#pragma once

#include <benchmark/benchmark.h>
#include <mdbtools.h>

#include <string>
#include <vector>

// The rows of the named tables of an opened file; -1 when a table cannot be read.
inline long LibmdbReadTables(MdbHandle* mdb, const std::vector<std::string>& tables)
{
    long rows = 0;
    for (const std::string& name : tables) {
        MdbTableDef* table = mdb_read_table_by_name(mdb, const_cast<char*>(name.c_str()), MDB_TABLE);
        if (!table || !mdb_read_columns(table)) {
            if (table) mdb_free_tabledef(table);
            return -1;
        }
        mdb_rewind_table(table);
        std::vector<std::vector<char>> values(table->num_cols, std::vector<char>(MDB_BIND_SIZE));
        std::vector<int> lengths(table->num_cols);
        for (unsigned c = 0; c < table->num_cols; ++c) mdb_bind_column(table, c + 1, values[c].data(), &lengths[c]);
        while (mdb_fetch_row(table)) {
            benchmark::DoNotOptimize(lengths.data());
            ++rows;
        }
        mdb_free_tabledef(table);
    }
    return rows;
}

// Opens the file, reads its catalogue and the named tables; -1 when any of it fails.
inline long LibmdbReadFile(const std::string& path, const std::vector<std::string>& tables)
{
    MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!mdb) return -1;
    long rows = mdb_read_catalog(mdb, MDB_TABLE) ? LibmdbReadTables(mdb, tables) : -1;
    mdb_close(mdb);
    return rows;
}
