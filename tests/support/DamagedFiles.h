// Damage done at test time to copies of export databases, the ways the import meets them: a page of
// an SQLite table that SQLite rejects, a table dropped from an SQLite export, and, for Access files,
// where a table's definition and data pages lie (found with libmdb) so that a test can break them.
#pragma once

#include <string>
#include <vector>

// Overwrites the page-type byte of the root page of the table's b-tree in the SQLite file: every
// read of the table then fails as "malformed", while the file's catalogue and its other tables
// stay whole. False when the file cannot be opened or has no such table.
bool DamageSqliteTablePage(const std::string& path, const std::string& table);
// Damages the one record of the SQLite file whose first value is the text marker, inside a sound
// page: the length of its last text value is made to run past the record's end, so that a read of
// every value of that row fails as "malformed", while counting the rows and reading the other rows
// do not. False when the file holds the marker other than once or the record is not of that form.
bool DamageSqliteRecord(const std::string& path, const std::string& marker);
// Drops the table from the SQLite file, as an export that lacks it. False when that fails.
bool DropSqliteTable(const std::string& path, const std::string& table);

// Where a table lives in an Access file.
struct AccessTablePlace
{
    int pageSize = 0;
    int rowCountOffset = 0;    // of the row count on a data page
    int tableRowsOffset = 0;   // of the row count in the table definition
    unsigned long definitionPage = 0;
    std::vector<unsigned long> dataPages;
    unsigned rows = 0;
};

// The place of the table; no data pages when libmdb cannot find it.
AccessTablePlace LocateAccessTable(const std::string& path, const char* table);

// The bytes of a shared ACE file (ucanaccess_githubIssue16.accdb) with 69 bytes put into its
// catalogue: libmdb's catalogue read then runs for minutes, writing warnings all the while, and no
// check before the read can see it. Empty when the original is shorter than expected.
std::string CatalogueLoopCopy(const std::string& originalBytes);

// Little-endian 16-bit values in a file's bytes.
unsigned Get16(const std::string& bytes, size_t at);
void Put16(std::string& bytes, size_t at, unsigned value);
