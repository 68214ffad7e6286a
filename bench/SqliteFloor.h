// The floor the benchmarks measure against: SQLite stepping through a statement's rows and
// touching every value, as any reader of the table must at the least.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

// Steps the prepared statement to its end; the rows stepped.
inline long TouchEveryValue(sqlite3_stmt* statement)
{
    const int columns = sqlite3_column_count(statement);
    long rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
        }
        ++rows;
    }
    return rows;
}
