/*
 * Serves rows straight from a live statement while they are asked for in order, and from a
 * CADOResultRows copy once they are not. HasRow moves the statement, with m_stepped as its
 * position, and GetCell reads the row it stands on. When m_kept is set, it answers for the rows
 * and the statement's position no longer counts. The reading methods are const, so this state is
 * mutable.
 */
#include "import/db/CADOStatementRows.h"

#include "import/db/CADOException.h"
#include "import/db/CADOStore.h"
#include "import/db/CADOTableSource.h"
#include "import/db/StatementCell.h"
#include "platform/Encoding.h"

#include <sqlite3.h>

#include <cstring>

namespace {

// The collation of the table column that a result column reads, as its table declares it; an
// expression compares as binary.
CADOCollation CollationOf(sqlite3_stmt* statement, int column)
{
    const char* database = sqlite3_column_database_name(statement, column);
    const char* table = sqlite3_column_table_name(statement, column);
    const char* origin = sqlite3_column_origin_name(statement, column);
    if (!database || !table || !origin) return CADOCollation::Binary;
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(sqlite3_db_handle(statement), database, table, origin, nullptr, &collation,
                                      nullptr, nullptr, nullptr) != SQLITE_OK)
        return CADOCollation::Other;
    if (!collation || sqlite3_stricmp(collation, "BINARY") == 0) return CADOCollation::Binary;
    if (sqlite3_stricmp(collation, "NOCASE") == 0) return CADOCollation::NoCase;
    return CADOCollation::Other;
}

// Reads the connection's latest message, so it has to be called before another SQLite call
// replaces it.
CADOException StepError(sqlite3_stmt* statement)
{
    return CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(sqlite3_db_handle(statement)))));
}

}  // namespace

// m_store is declared first and so initialised first; the later initialisers ask the member, as
// the parameter has been moved from.
CADOStatementRows::CADOStatementRows(std::shared_ptr<CADOStore> store, sqlite3_stmt* statement, const std::string& sql)
    : m_store(std::move(store)), m_statement(statement), m_limited(m_store->NamesUncheckedTables(sql)),
      m_wholeTable(m_store->TableReadWholeBy(sql)), m_sql(sql)
{
    DescribeStatementColumns(statement, m_names, m_kinds);
    for (int column = 0; column < static_cast<int>(m_names.size()); ++column)
        m_collations.push_back(CollationOf(statement, column));
}

// With a count of 5, m_stepped is 4 on the last row, so 4 + 1 == 5 shows that every row was
// reached. The other ways to the end have already called MarkReadWhole.
CADOStatementRows::~CADOStatementRows()
{
    // Every row given, though the end was not stepped to: a count had told how many there are.
    if (!m_done && !m_kept && m_count >= 0 && m_stepped + 1 == m_count) MarkReadWhole();
    m_kept.reset();
    sqlite3_finalize(m_statement);
}

void CADOStatementRows::MarkReadWhole() const
{
    if (m_wholeTable.empty()) return;
    m_store->MarkReadWhole(m_wholeTable);
    m_wholeTable.clear();
}

int CADOStatementRows::StepOnce() const
{
    TextLengthLimit limit(sqlite3_db_handle(m_statement), m_limited);
    return sqlite3_step(m_statement);
}

void CADOStatementRows::ReadFromCopies(long rowsGiven) const
{
    m_store->CopyTablesReadInPlace(m_sql);
    sqlite3_stmt* fresh = m_store->Prepare(m_sql);
    // Finalised only after Prepare has returned: if that throws, m_statement is still valid for
    // the destructor.
    sqlite3_finalize(m_statement);
    m_statement = fresh;
    m_limited = m_store->NamesUncheckedTables(m_sql);
    m_wholeTable = m_store->TableReadWholeBy(m_sql);
    // The copies give the rows of the tables in their order, so the rows already given come again.
    for (long row = 0; row < rowsGiven; ++row) {
        // With m_stepped at 4, Step passes 5, and five steps bring the new statement back to row
        // 4, so the next one gives row 5. m_stepped itself stays unchanged.
        const int rc = StepOnce();
        if (rc == SQLITE_ROW) continue;
        if (rc == SQLITE_DONE) throw CADOException(CADOException::errSql, "the rows changed when the tables were copied");
        throw m_store->NameDamage(m_sql, rc, StepError(m_statement));
    }
}

bool CADOStatementRows::IsFloatWidthUnstated() const { return m_store->IsFloatWidthUnstated(); }

void CADOStatementRows::Step() const
{
    int rc = StepOnce();
    // Tried once per call: a second SQLITE_TOOBIG falls through to the throw below.
    if (rc == SQLITE_TOOBIG && m_limited) {
        ReadFromCopies(m_stepped + 1);
        rc = StepOnce();
    }
    if (rc == SQLITE_ROW) {
        ++m_stepped;
    } else if (rc == SQLITE_DONE) {
        m_done = true;
        // m_stepped stays on the last row at the end; for an empty result it is still -1, which
        // gives 0.
        m_count = m_stepped + 1;
        MarkReadWhole();
    } else {
        throw m_store->NameDamage(m_sql, rc, StepError(m_statement));
    }
}

void CADOStatementRows::KeepAllRows() const
{
    if (m_kept) return;
    // CADOResultRows steps from where the statement stands, so it has to go back to the start.
    sqlite3_reset(m_statement);
    const long expected = m_count >= 0 ? m_count : CountRows();
    try {
        TextLengthLimit limit(sqlite3_db_handle(m_statement), m_limited);
        m_kept.reset(new CADOResultRows(m_statement, expected));
    } catch (const CADOException& e) {
        const int rc = sqlite3_errcode(sqlite3_db_handle(m_statement));
        if (!m_limited || rc != SQLITE_TOOBIG) throw m_store->NameDamage(m_sql, rc, e);
        ReadFromCopies(0);
        m_kept.reset(new CADOResultRows(m_statement, expected));
    }
    m_count = m_kept->GetRecordCount();
    MarkReadWhole();
}

long CADOStatementRows::CountRows() const
{
    // Counting runs the query once more inside COUNT(*) (over a whole table, a walk of its pages);
    // -1 for a text that cannot stand inside it (not a plain SELECT).
    long count = -1;
    sqlite3_stmt* counter = nullptr;
    std::string sql = "SELECT COUNT(*) FROM (" + m_sql + ")";
    sqlite3* db = sqlite3_db_handle(m_statement);
    TextLengthLimit limit(db, m_limited);
    // A failure here gives -1 instead of throwing. A trailing semicolon in m_sql is enough, since
    // it cannot stand inside the parentheses. The separate statement leaves m_statement on its
    // row.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &counter, nullptr) == SQLITE_OK && sqlite3_step(counter) == SQLITE_ROW) {
        count = static_cast<long>(sqlite3_column_int64(counter, 0));
    }
    sqlite3_finalize(counter);
    return count;
}

long CADOStatementRows::GetRecordCount() const
{
    if (m_count >= 0) return m_count;
    m_count = CountRows();
    if (m_count < 0) KeepAllRows();
    return m_count;
}

bool CADOStatementRows::HasRow(long row) const
{
    if (row < 0) return false;
    if (m_kept) return m_kept->HasRow(row);
    // A known count answers without stepping past the last row, whose values therefore stay
    // readable.
    if (m_count >= 0 && row >= m_count) return false;
    // At row 3, asking for row 1 needs the copy, since a statement cannot step back. So does the
    // last row after SQLITE_DONE, when its values are gone.
    if (row < m_stepped || (row == m_stepped && m_done)) {
        KeepAllRows();
        return m_kept->HasRow(row);
    }
    while (m_stepped < row && !m_done) Step();
    return !m_done && m_stepped == row;
}

CADOCell CADOStatementRows::GetCell(long row, int column) const
{
    // HasRow may step forward or fill m_kept, so m_kept is tested again afterwards.
    if (!m_kept && (row != m_stepped || m_done)) HasRow(row);
    if (m_kept) return m_kept->GetCell(row, column);
    return ReadStatementCell(m_statement, column);
}
