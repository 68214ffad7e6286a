// ExportDatabase: the tables of an ETABS export being written, declared from the row classes'
// layouts, and their writing as the SQLite database that the import reads in place of an Access one.
#pragma once

#include "import/tables/ExportTable.h"

#include <memory>
#include <string>
#include <vector>

class ExportDatabase
{
public:
    // The table with the columns of every row class that reads it (created on first use).
    ExportTable& Table(const std::string& name);
    // The table with only the columns of one row class (e.g. "CFrameDesignOverwritesOldSet").
    // Throws std::invalid_argument when the table is already there.
    ExportTable& TableAs(const std::string& rowClass);

    // The whole database as one script of CREATE TABLE and INSERT statements (GBK).
    std::string Script() const;
    // Writes the database to path (a Linux path, UTF-8) as a new SQLite file, replacing one that is
    // there. Throws std::runtime_error when the file cannot be written.
    void WriteSqlite(const std::string& path) const;

private:
    std::vector<std::unique_ptr<ExportTable>> m_tables;
};
