// CTableLayout: the columns that one row class reads, in reading order, with the type in which it
// reads each; the same lists declare the tables of the export fixtures.
#pragma once

#include "platform/CString.h"

#include <initializer_list>
#include <vector>

// The type in which a row class reads a column, and so the Access type the column is stored in.
enum class CTableColumnType
{
    Text,    // CString; stored TEXT
    Single,  // float; stored SINGLE
    Long,    // LONG; stored LONG
    Double   // double; stored DOUBLE
};

struct CTableColumn
{
    const char* name;  // the column name exactly as the export spells it
    CTableColumnType type;
};

struct CTableLayout
{
    const char* rowClass;  // the row class that reads it ("" for a table no class reads)
    const char* table;     // the table name without brackets ("" for a query-only class)
    bool stored;           // false when the columns are those of a query, not of the table
    const char* defaultConnect;  // the row class's fixed connect text, which nothing uses
    std::vector<CTableColumn> columns;
};

// The declared type under which a column of this type is stored.
const char* DeclTypeOfColumnType(CTableColumnType type);

// One member of a row class, as the field exchange fills it.
class CFieldTarget
{
public:
    CFieldTarget(CString* text) : m_type(CTableColumnType::Text), m_text(text) {}
    CFieldTarget(float* single) : m_type(CTableColumnType::Single), m_single(single) {}
    CFieldTarget(LONG* integer) : m_type(CTableColumnType::Long), m_long(integer) {}
    CFieldTarget(double* real) : m_type(CTableColumnType::Double), m_double(real) {}

    CTableColumnType GetType() const { return m_type; }
    CString* Text() const { return m_text; }
    float* Single() const { return m_single; }
    LONG* Long() const { return m_long; }
    double* Double() const { return m_double; }

private:
    CTableColumnType m_type;
    union {
        CString* m_text;
        float* m_single;
        LONG* m_long;
        double* m_double;
    };
};
