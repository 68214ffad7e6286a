// CTableRecordset: base of the ETABS table row classes. A row set that knows its table and copies
// the columns of the current row into the row class's public members at every open and move.
#pragma once

#include "import/db/CADORecordset.h"
#include "import/db/CTableLayout.h"

#include <vector>

class CTableRecordset : public CADORecordset
{
public:
    explicit CTableRecordset(CADODataBase* pDatabase);
    ~CTableRecordset() override;

    // The bracketed table name that Open opens when given no text; empty here.
    virtual CString GetDefaultSQL();
    // Reads every column of the current row into its member; nothing here.
    virtual void DoFieldExchange();

    // Opens sql (or GetDefaultSQL when sql is empty) and loads the first row. FALSE when nothing
    // opened, and for an empty result, which is closed again. Database failures, a listed column
    // that the result lacks included, raise CADOException; when the file holds the row class's
    // table, the exception names it (CADOException::OfTable), for the table cannot be read whole.
    BOOL Open(const CString& sql = CString(), int option = 0);
    // Open, with the rows in the order of "sql ORDER BY columns" (CADORecordset::OrderRows; SQL
    // itself sorts them when the layer does not, IsOrderedByLayer then FALSE).
    BOOL OpenInOrder(const CString& sql, std::initializer_list<const char*> columns);
    // Whether the last OpenInOrder put the rows in order here, so that GetGroup tells their groups.
    BOOL IsOrderedByLayer() const { return m_bOrderedByLayer ? TRUE : FALSE; }

    // The moves reload the members when they land on a row; at a mark the members keep the row
    // read last. A closed row set and a move past a mark raise CADOPlatformError; database failures
    // raise CADOException as Open does.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // The readers by column position, for a reader that takes a column beside the members in a
    // type of its own choosing and looks its name up once per opening (GetOpenSerial).
    using CADORecordset::FindColumn;
    using CADORecordset::GetFieldValueAt;
    using CADORecordset::GetOpenSerial;

protected:
    // Reads the layout's columns, in order, into the targets (one per column, of the column's
    // type); a raised error leaves the later targets unread. A read that gives FALSE leaves its
    // target as it was and is recorded on the connection (CADOConnection::GetFieldReadFailures).
    void ExchangeFields(const CTableLayout& layout, std::initializer_list<CFieldTarget> targets);
    // "[" + the layout's table + "]", or "" for a query-only layout without a table.
    static CString BracketedTable(const CTableLayout& layout);

private:
    // Runs a read of the row set; a database failure on the way is raised naming the row class's
    // table when the file holds it (one that the file lacks is missing, not damaged).
    template <class TRead>
    auto ReadingItsTable(TRead read) -> decltype(read());
    void RecordFailedRead(const CTableLayout& layout, const CTableColumn& column, int position);

    // The positions of the layout's columns in the opened result, found as the rows need them.
    const CTableLayout* m_pExchangeLayout = nullptr;
    long m_nExchangeSerial = -1;
    std::vector<int> m_exchangeColumns;
    bool m_bOrderedByLayer = false;
};
