/*
 * Opens a row set, by table name or SQL text, and keeps the members of the derived row class in
 * step with the current row. The opens and moves run inside ReadingItsTable, which decides whether
 * a database failure is raised again as it came or with the table's name. Once a row is current
 * they call the virtual DoFieldExchange, through which a row class can reach ExchangeFields with
 * its layout and members. Column positions found there are kept until the layout or the opening
 * changes.
 */
#include "import/db/CTableRecordset.h"

#include "import/db/CADOConnection.h"
#include "import/db/CADOException.h"

#include <stdexcept>

const char* DeclTypeOfColumnType(CTableColumnType type)
{
    switch (type) {
    case CTableColumnType::Text: return "TEXT";
    case CTableColumnType::Single: return "SINGLE";
    case CTableColumnType::Long: return "LONG";
    case CTableColumnType::Double: return "DOUBLE";
    }
    // Reached only by a value outside the four enumerators.
    return "TEXT";
}

CTableRecordset::CTableRecordset(CADODataBase* pDatabase) : CADORecordset(pDatabase) {}

CTableRecordset::~CTableRecordset() {}

CString CTableRecordset::GetDefaultSQL() { return CString(); }

void CTableRecordset::DoFieldExchange() {}

// The return type follows the callable, so one wrapper serves the opens, which give BOOL, and the
// moves, which give nothing. Exceptions other than CADOException, such as the logic_error of
// ExchangeFields, pass through unchanged.
template <class TRead>
auto CTableRecordset::ReadingItsTable(TRead read) -> decltype(read())
{
    try {
        return read();
    } catch (const CADOException& e) {
        // A table that the file lacks keeps the failure as the database gave it: it is missing, not damaged.
        const CString table = GetDefaultSQL();
        const std::shared_ptr<CADOConnection>& connection = GetConnection();
        // The shortest bracketed name has three characters; "[Story]" has seven, so Mid(1, 5)
        // gives "Story". The connection is tested before HasTable is asked.
        if (table.GetLength() < 3 || !connection || !connection->IsOpen() || !connection->HasTable(table.Mid(1, table.GetLength() - 2)))
            throw;
        throw CADOException::OfTable(table, e);
    }
}

BOOL CTableRecordset::Open(const CString& sql, int option)
{
    return ReadingItsTable([&]() -> BOOL {
        CString text = sql.IsEmpty() ? GetDefaultSQL() : sql;
        if (!CADORecordset::Open(GetConnection(), text, option)) return FALSE;
        // A set that stands on a row holds at least that row: emptiness needs no count, which would
        // run the query a second time.
        if (IsBOF() || IsEOF()) {
            Close();
            return FALSE;
        }
        DoFieldExchange();
        return TRUE;
    });
}

BOOL CTableRecordset::OpenInOrder(const CString& sql, std::initializer_list<const char*> columns)
{
    return ReadingItsTable([&]() -> BOOL {
        // Cleared first, so that a failed or empty opening does not keep the answer of an earlier
        // one.
        m_bOrderedByLayer = false;
        const CString text = sql.IsEmpty() ? GetDefaultSQL() : sql;
        // A bare "[Story]" becomes "SELECT * FROM [Story]", to which an ORDER BY can be appended;
        // other text is taken as a query already.
        const CString query = text.GetLength() > 0 && text[0] == '[' ? "SELECT * FROM " + text : text;
        if (!CADORecordset::Open(GetConnection(), query, 0)) return FALSE;
        if (!IsBOF() && !IsEOF()) m_bOrderedByLayer = OrderRows(columns) != FALSE;
        // The flag is also FALSE for an empty result, so the position is tested again to spare it
        // a second query. Columns A and B append " ORDER BY A, B".
        if (!IsBOF() && !IsEOF() && !m_bOrderedByLayer) {
            CString ordered = query;
            const char* separator = " ORDER BY ";
            for (const char* column : columns) {
                ordered += separator;
                ordered += column;
                separator = ", ";
            }
            if (!CADORecordset::Open(GetConnection(), ordered, 0)) return FALSE;
        }
        if (IsBOF() || IsEOF()) {
            Close();
            return FALSE;
        }
        DoFieldExchange();
        return TRUE;
    });
}

void CTableRecordset::MoveFirst()
{
    ReadingItsTable([this] {
        CADORecordset::MoveFirst();
        if (!IsBOF() && !IsEOF()) DoFieldExchange();
    });
}

void CTableRecordset::MoveLast()
{
    ReadingItsTable([this] {
        CADORecordset::MoveLast();
        if (!IsBOF() && !IsEOF()) DoFieldExchange();
    });
}

void CTableRecordset::MoveNext()
{
    ReadingItsTable([this] {
        CADORecordset::MoveNext();
        // Moving forward can run off only the end, so the other mark needs no test; MovePrevious
        // mirrors this.
        if (!IsEOF()) DoFieldExchange();
    });
}

void CTableRecordset::MovePrevious()
{
    ReadingItsTable([this] {
        CADORecordset::MovePrevious();
        if (!IsBOF()) DoFieldExchange();
    });
}

void CTableRecordset::ExchangeFields(const CTableLayout& layout, std::initializer_list<CFieldTarget> targets)
{
    if (targets.size() != layout.columns.size())
        throw std::logic_error(std::string("row class members do not match the columns of ") + layout.rowClass);
    // Layouts are compared by address, so a row class should pass the same long-lived object each
    // time. A new serial drops the positions because another result may order its columns
    // differently; -1 marks one not yet looked up.
    if (m_pExchangeLayout != &layout || m_nExchangeSerial != GetOpenSerial()) {
        m_pExchangeLayout = &layout;
        m_nExchangeSerial = GetOpenSerial();
        m_exchangeColumns.assign(layout.columns.size(), -1);
    }
    auto column = layout.columns.begin();
    int* position = m_exchangeColumns.data();
    for (const CFieldTarget& target : targets) {
        if (target.GetType() != column->type)
            throw std::logic_error(std::string("member type differs from column ") + column->name + " of " + layout.rowClass);
        // A column that the result lacks raises here, leaving the later members unread.
        if (*position < 0) *position = FindColumn(column->name);
        BOOL read = TRUE;
        switch (target.GetType()) {
        case CTableColumnType::Text: read = GetFieldValueAt(*position, *target.Text()); break;
        case CTableColumnType::Single: read = GetFieldValueAt(*position, *target.Single()); break;
        case CTableColumnType::Long: read = GetFieldValueAt(*position, *target.Long()); break;
        case CTableColumnType::Double: read = GetFieldValueAt(*position, *target.Double()); break;
        }
        // A failed read does not end the loop: the remaining members are still filled from this
        // row.
        if (!read) RecordFailedRead(layout, *column, *position);
        ++column;
        ++position;
    }
}

void CTableRecordset::RecordFailedRead(const CTableLayout& layout, const CTableColumn& column, int position)
{
    CFieldReadFailure failure;
    failure.table = layout.table[0] ? BracketedTable(layout) : CString(layout.rowClass);
    failure.column = column.name;
    DescribeFailedReadAt(position, column.type == CTableColumnType::Single, failure.storedType, failure.notANumber);
    GetConnection()->RecordFieldReadFailure(failure);
}

CString CTableRecordset::BracketedTable(const CTableLayout& layout)
{
    // Without this an empty name would give "[]", which OpenInOrder would take for a table.
    if (!layout.table[0]) return CString();
    return CString("[") + layout.table + "]";
}
