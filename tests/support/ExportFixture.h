// ExportFixture: a temporary ETABS export for a test: the tables it states (with their declared
// Access types from the row classes' layouts), written as an SQLite MODEL.mdb, and a MODEL.$et.
//
//   ExportFixture fx;
//   fx.Table("Story Data").Row({{"Story", "STORY1"}, {"Elevation", 3000.0}});
//   fx.EtText("$ GENERAL DESIGN PREFERENCES\n...");
//   std::string dir = fx.Write("MODEL");   // dir/MODEL.mdb and dir/MODEL.$et
//
// Texts are GBK, as the library's texts are (test sources compile literals to GBK).
#pragma once

#include "platform/CString.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One value of a fixture row: null, a number or a GBK text.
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

// One table of the fixture: its columns (name and declared type) and its rows.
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

class ExportFixture
{
public:
    // Makes an empty temporary folder; the destructor removes it with all it holds.
    ExportFixture();
    ~ExportFixture();
    ExportFixture(const ExportFixture&) = delete;
    ExportFixture& operator=(const ExportFixture&) = delete;

    // The table with the columns of every row class that reads it (created on first use).
    ExportTable& Table(const std::string& name);
    // The table with only the columns of one row class (e.g. "CFrameDesignOverwritesOldSet").
    ExportTable& TableAs(const std::string& rowClass);
    // The text of the ".$et" file (GBK bytes, written as they are).
    void EtText(const std::string& text) { m_etText = text; }

    // Writes <folder>/<model>.mdb (SQLite) and <folder>/<model>.$et; returns the folder.
    std::string Write(const std::string& model = "MODEL");
    // The whole database as one seed script (GBK), for CADODataBase::OpenFromScript.
    std::string Script() const;

    const std::string& Folder() const { return m_folder; }
    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<folder>/<model>.mdb", as the import builds it.
    CString ConnectionText(const std::string& model = "MODEL") const;

private:
    TempFolder m_temp;
    std::string m_folder;  // m_temp's path without the final "/"
    std::string m_etText;
    std::vector<std::unique_ptr<ExportTable>> m_tables;
};
