// ReadStatementCell: the value of a column of the row an SQLite statement stands on, as a cell.
// Inline: the row set asks it of every field of every row it reads forward.
#pragma once

#include "import/db/CADORowSource.h"

#include <sqlite3.h>

// Text stays valid until the statement's next step.
inline CADOCell ReadStatementCell(sqlite3_stmt* statement, int column)
{
    // One look-up of the column's value, then the value's own readers: each sqlite3_column_*
    // call would find the column again and check the connection's state.
    sqlite3_value* value = sqlite3_column_value(statement, column);
    CADOCell cell;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        cell.type = CADOCell::Integer;
        cell.i = sqlite3_value_int64(value);
        cell.d = static_cast<double>(cell.i);
        break;
    case SQLITE_FLOAT:
        cell.type = CADOCell::Real;
        cell.d = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        cell.type = CADOCell::Text;
        cell.text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        cell.length = cell.text ? static_cast<size_t>(sqlite3_value_bytes(value)) : 0;
        break;
    case SQLITE_BLOB:
        cell.type = CADOCell::Blob;
        cell.text = static_cast<const char*>(sqlite3_value_blob(value));
        cell.length = cell.text ? static_cast<size_t>(sqlite3_value_bytes(value)) : 0;
        break;
    default: break;
    }
    return cell;
}
