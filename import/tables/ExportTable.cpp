/*
 * Builds a table as columns and rows of untyped values and renders it as SQL on request. The
 * declared types stay plain strings until Script, where each value is written to suit its column's
 * type at that moment. Every row holds one value per column in column order, which Column, Drop
 * and Row maintain and the INSERT statements rely on.
 */
#include "import/tables/ExportTable.h"

#include "import/db/CADORowSource.h"
#include "import/db/SqlQuote.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

std::string QuoteText(const std::string& text)
{
    return "'" + std::string(SqlQuote(CString(text.c_str())).c_str()) + "'";
}

std::string Number(double value)
{
    // SQL has no literal for an infinity: a real too large to read overflows to one. A NaN is no
    // number SQLite stores; it becomes null as a bound NaN does.
    if (std::isnan(value)) return "NULL";
    // 9e999 lies beyond the double range, so SQLite reads it as infinity.
    if (std::isinf(value)) return value > 0 ? "9e999" : "-9e999";
    char buffer[40];
    // Seventeen significant digits bring the same double back when read: 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof(buffer), "%.17g", value);
    return buffer;
}

// The value rounded to single precision as Access stores it; one beyond the single range is an
// infinity of its sign.
double SingleOf(double value)
{
    // Converting a finite double outside the float range is undefined in C++, so such values are
    // caught before the cast. NaN fails the comparison and passes through the cast.
    if (std::fabs(value) > std::numeric_limits<float>::max() && !std::isinf(value))
        return value > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return static_cast<float>(value);
}

}  // namespace

std::string ExportValue::SqlLiteral(const std::string& declType) const
{
    CADOFieldKind kind = FieldKindOfDeclType(declType.c_str());
    switch (m_kind) {
    case Null: return "NULL";
    case Text: return QuoteText(m_text);
    case Integer:
        // A number for a text column is quoted so that it is stored as text: 12 becomes '12'.
        if (IsTextKind(kind)) return QuoteText(std::to_string(m_integer));
        return std::to_string(m_integer);
    case Real:
        // The rounding shows in the literal: 0.1 in a SINGLE column is written as
        // 0.10000000149011612.
        if (kind == CADOFieldKind::Single) return Number(SingleOf(m_real));
        if (IsTextKind(kind)) return QuoteText(Number(m_real));
        return Number(m_real);
    }
    return "NULL";
}

int ExportTable::FindColumn(const std::string& name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (strcasecmp(m_columns[i].first.c_str(), name.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

ExportTable& ExportTable::Column(const std::string& name, const std::string& declType)
{
    int found = FindColumn(name);
    if (found >= 0) {
        // Position and stored values stay as they are; rows added earlier take the new type when
        // Script renders them.
        m_columns[found].second = declType;
        return *this;
    }
    m_columns.emplace_back(name, declType);
    // Rows added before the column get null in it, not the type's default that Row gives.
    for (auto& row : m_rows) row.push_back(ExportValue(nullptr));
    return *this;
}

ExportTable& ExportTable::Drop(const std::string& name)
{
    int found = FindColumn(name);
    if (found < 0) throw std::invalid_argument("no column " + name + " in table " + m_name);
    m_columns.erase(m_columns.begin() + found);
    // The value at the same index goes too, or later values would shift under the wrong columns.
    for (auto& row : m_rows) row.erase(row.begin() + found);
    return *this;
}

ExportTable& ExportTable::Row(ExportRowValues values)
{
    std::vector<ExportValue> row;
    // Defaults follow the types declared now; a later change of type leaves them as they are.
    for (const auto& column : m_columns)
        row.push_back(IsTextKind(FieldKindOfDeclType(column.second.c_str())) ? ExportValue("") : ExportValue(0));
    for (const auto& value : values) {
        int found = FindColumn(value.first);
        if (found < 0)
            throw std::invalid_argument(std::string("no column ") + value.first + " in table " + m_name +
                                        "; declare it with Column()");
        // When a column is named twice, the last value wins. The row joins the table only after
        // the loop, so an unknown name leaves the table unchanged.
        row[found] = value.second;
    }
    m_rows.push_back(row);
    return *this;
}

std::string ExportTable::Script() const
{
    std::string script = "CREATE TABLE " + SqlIdentifier(m_name) + " (";
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (i) script += ", ";
        std::string declType = m_columns[i].second;
        CADOFieldKind kind = FieldKindOfDeclType(declType.c_str());
        // Only memo columns have their declared type replaced by the standard name of their kind;
        // others are written as declared.
        if (kind == CADOFieldKind::Memo) declType = DeclTypeOfFieldKind(kind);
        script += SqlIdentifier(m_columns[i].first) + " " + declType;
        // NOCASE makes SQLite compare these texts ignoring ASCII case.
        if (IsTextKind(kind)) script += " COLLATE NOCASE";
    }
    script += ");\n";
    for (const auto& row : m_rows) {
        // No column names are listed, so values are matched to columns by position alone.
        script += "INSERT INTO " + SqlIdentifier(m_name) + " VALUES (";
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) script += ", ";
            script += row[i].SqlLiteral(m_columns[i].second);
        }
        script += ");\n";
    }
    return script;
}
