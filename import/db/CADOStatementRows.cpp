#include "import/db/CADOStatementRows.h"

#include "import/db/CADOException.h"
#include "import/db/CADOStore.h"
#include "import/db/StatementCell.h"
#include "platform/Encoding.h"

#include <sqlite3.h>

#include <cstring>

namespace {

CADOException StepError(sqlite3_stmt* statement)
{
    return CADOException(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(sqlite3_db_handle(statement)))));
}

}  // namespace

CADOStatementRows::CADOStatementRows(std::shared_ptr<CADOStore> store, sqlite3_stmt* statement, const std::string& sql)
    : m_store(std::move(store)), m_statement(statement), m_sql(sql)
{
    DescribeStatementColumns(statement, m_names, m_kinds);
}

CADOStatementRows::~CADOStatementRows()
{
    m_kept.reset();
    sqlite3_finalize(m_statement);
}

bool CADOStatementRows::IsFloatWidthUnstated() const { return m_store->IsFloatWidthUnstated(); }

void CADOStatementRows::Step() const
{
    int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        ++m_stepped;
    } else if (rc == SQLITE_DONE) {
        m_done = true;
        m_count = m_stepped + 1;
    } else {
        throw StepError(m_statement);
    }
}

void CADOStatementRows::KeepAllRows() const
{
    if (m_kept) return;
    sqlite3_reset(m_statement);
    m_kept.reset(new CADOResultRows(m_statement));
    m_count = m_kept->GetRecordCount();
}

long CADOStatementRows::GetRecordCount() const
{
    if (m_count >= 0) return m_count;
    // Counting runs the query once more inside COUNT(*); a text that cannot stand inside it
    // (not a plain SELECT) is counted by keeping its rows.
    sqlite3_stmt* counter = nullptr;
    std::string sql = "SELECT COUNT(*) FROM (" + m_sql + ")";
    if (sqlite3_prepare_v2(sqlite3_db_handle(m_statement), sql.c_str(), -1, &counter, nullptr) == SQLITE_OK &&
        sqlite3_step(counter) == SQLITE_ROW) {
        m_count = static_cast<long>(sqlite3_column_int64(counter, 0));
    }
    sqlite3_finalize(counter);
    if (m_count < 0) KeepAllRows();
    return m_count;
}

bool CADOStatementRows::HasRow(long row) const
{
    if (row < 0) return false;
    if (m_kept) return m_kept->HasRow(row);
    if (m_count >= 0 && row >= m_count) return false;
    if (row < m_stepped || (row == m_stepped && m_done)) {
        KeepAllRows();
        return m_kept->HasRow(row);
    }
    while (m_stepped < row && !m_done) Step();
    return !m_done && m_stepped == row;
}

CADOCell CADOStatementRows::GetCell(long row, int column) const
{
    if (!m_kept && (row != m_stepped || m_done)) HasRow(row);
    if (m_kept) return m_kept->GetCell(row, column);
    return ReadStatementCell(m_statement, column);
}
