// ExportTable: one table of an ETABS export being written (its columns with their declared Access
// types, and its rows), and ExportValue, one value of such a row. The export fixtures of the tests
// and the export generator write their databases from these.
//
// Texts are GBK, as the library's texts are.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// One value of an export row: null, a number or a GBK text.
class ExportValue
{
public:
    enum Kind { Null, Integer, Real, Text };
    ExportValue(std::nullptr_t) : m_kind(Null) {}
    ExportValue(bool value) : m_kind(Integer), m_integer(value ? 1 : 0) {}
    ExportValue(int value) : m_kind(Integer), m_integer(value) {}
    ExportValue(long long value) : m_kind(Integer), m_integer(value) {}
    ExportValue(float value) : m_kind(Real), m_real(value) {}
    ExportValue(double value) : m_kind(Real), m_real(value) {}
    ExportValue(const char* gbk) : m_kind(Text), m_text(gbk) {}
    ExportValue(const std::string& gbk) : m_kind(Text), m_text(gbk) {}
    ExportValue(const CString& gbk) : m_kind(Text), m_text(gbk.c_str()) {}

    Kind GetKind() const { return m_kind; }
    // The value as an SQL literal (GBK) for a column of the declared type: a SINGLE column holds
    // the value rounded to single precision, as Access stores it.
    std::string SqlLiteral(const std::string& declType) const;

private:
    Kind m_kind;
    long long m_integer = 0;
    double m_real = 0.0;
    std::string m_text;
};

typedef std::initializer_list<std::pair<const char*, ExportValue>> ExportRowValues;

class ExportTable
{
public:
    explicit ExportTable(const std::string& name) : m_name(name) {}

    // Adds a column, or gives an existing one another declared type ("TEXT", "SINGLE", "MEMO" ...).
    ExportTable& Column(const std::string& name, const std::string& declType);
    // Adds a row: the columns named get the values given (names are matched ignoring case),
    // the others their type's default ("" for text, 0 for numbers). An unknown column throws
    // std::invalid_argument.
    ExportTable& Row(ExportRowValues values);
    // Removes a column (to make a table that lacks one that a row class reads).
    ExportTable& Drop(const std::string& name);

    const std::string& GetName() const { return m_name; }
    size_t GetRowCount() const { return m_rows.size(); }
    // CREATE TABLE and INSERT statements (GBK).
    std::string Script() const;

private:
    int FindColumn(const std::string& name) const;

    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_columns;  // name, declared type
    std::vector<std::vector<ExportValue>> m_rows;
};
