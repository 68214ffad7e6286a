#include "import/db/CADOConnection.h"

#include "import/db/CADOException.h"
#include "import/db/CADORowSource.h"
#include "import/db/CADOStatementRows.h"
#include "import/db/CADOStore.h"
#include "platform/Encoding.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Finalises a statement on every path out of a run.
struct StatementGuard
{
    sqlite3_stmt* statement;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

}  // namespace

void CADOConnection::OpenFile(const std::string& path) { m_store = CADOStore::OpenFile(path); }

void CADOConnection::OpenScript(const std::string& script) { m_store = CADOStore::FromScript(script); }

CADOStore& CADOConnection::Store()
{
    if (!m_store) throw CADOException(CADOException::errGeneric, "the connection is not open");
    return *m_store;
}

void CADOConnection::TakeRefusedTexts() const
{
    if (!m_store) return;
    for (CRefusedText& refused : m_store->TakeRefusedTexts()) m_refusedTexts.push_back(std::move(refused));
}

const std::vector<CRefusedText>& CADOConnection::GetRefusedTexts() const
{
    TakeRefusedTexts();
    return m_refusedTexts;
}

sqlite3_stmt* CADOConnection::Prepare(const std::string& sql)
{
    CADOStore& store = Store();
    // Taken before a failure of the statement can lose them: the tables were loaded either way.
    struct Keep
    {
        const CADOConnection& connection;
        ~Keep() { connection.TakeRefusedTexts(); }
    } keep{*this};
    return store.Prepare(sql);
}

void CADOConnection::ReadThroughUnreadTables()
{
    if (!m_store) return;
    struct Keep
    {
        const CADOConnection& connection;
        ~Keep() { connection.TakeRefusedTexts(); }
    } keep{*this};
    m_store->ReadThroughUncheckedTables();
}

void CADOConnection::Execute(const CString& sql)
{
    StatementGuard guard{Prepare(GbkToUtf8(sql.c_str(), sql.GetLength()))};
    int rc;
    while ((rc = sqlite3_step(guard.statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const CADOException error(CADOException::errSql, Utf8ToGbk(std::string(sqlite3_errmsg(sqlite3_db_handle(guard.statement)))));
        throw Store().NameDamage(GbkToUtf8(sql.c_str(), sql.GetLength()), rc, error);
    }
}

bool CADOConnection::HasTable(const CString& name) { return Store().HasTable(GbkToUtf8(name.c_str(), name.GetLength())); }

std::unique_ptr<CADORowSource> CADOConnection::Query(const CString& sql)
{
    std::string text = GbkToUtf8(sql.c_str(), sql.GetLength());
    sqlite3_stmt* statement = Prepare(text);
    std::unique_ptr<CADOStatementRows> rows(new CADOStatementRows(m_store, statement, text));
    rows->HasRow(0);  // runs the statement now, so that its failures surface at the open
    return std::unique_ptr<CADORowSource>(rows.release());
}

void CADOConnection::RecordFieldReadFailure(const CFieldReadFailure& failure)
{
    if (std::find(m_fieldReadFailures.begin(), m_fieldReadFailures.end(), failure) == m_fieldReadFailures.end())
        m_fieldReadFailures.push_back(failure);
}
