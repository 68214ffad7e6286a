#include "import/db/CTableRecordset.h"

#include <stdexcept>

const char* DeclTypeOfColumnType(CTableColumnType type)
{
    switch (type) {
    case CTableColumnType::Text: return "TEXT";
    case CTableColumnType::Single: return "SINGLE";
    case CTableColumnType::Long: return "LONG";
    case CTableColumnType::Double: return "DOUBLE";
    }
    return "TEXT";
}

CTableRecordset::CTableRecordset(CADODataBase* pDatabase) : CADORecordset(pDatabase) {}

CTableRecordset::~CTableRecordset() {}

CString CTableRecordset::GetDefaultSQL() { return CString(); }

void CTableRecordset::DoFieldExchange() {}

BOOL CTableRecordset::Open(const CString& sql, int option)
{
    CString text = sql.IsEmpty() ? GetDefaultSQL() : sql;
    if (!CADORecordset::Open(GetConnection(), text, option)) return FALSE;
    long count = GetRecordCount();
    if (IsBOF() || IsEOF() || count <= 0) {
        Close();
        return FALSE;
    }
    DoFieldExchange();
    return TRUE;
}

void CTableRecordset::MoveFirst()
{
    CADORecordset::MoveFirst();
    if (!IsBOF() && !IsEOF()) DoFieldExchange();
}

void CTableRecordset::MoveLast()
{
    CADORecordset::MoveLast();
    if (!IsBOF() && !IsEOF()) DoFieldExchange();
}

void CTableRecordset::MoveNext()
{
    CADORecordset::MoveNext();
    if (!IsEOF()) DoFieldExchange();
}

void CTableRecordset::MovePrevious()
{
    CADORecordset::MovePrevious();
    if (!IsBOF()) DoFieldExchange();
}

void CTableRecordset::ExchangeFields(const CTableLayout& layout, std::initializer_list<CFieldTarget> targets)
{
    if (targets.size() != layout.columns.size())
        throw std::logic_error(std::string("row class members do not match the columns of ") + layout.rowClass);
    auto column = layout.columns.begin();
    for (const CFieldTarget& target : targets) {
        if (target.GetType() != column->type)
            throw std::logic_error(std::string("member type differs from column ") + column->name + " of " + layout.rowClass);
        switch (target.GetType()) {
        case CTableColumnType::Text: GetFieldValue(column->name, *target.Text()); break;
        case CTableColumnType::Single: GetFieldValue(column->name, *target.Single()); break;
        case CTableColumnType::Long: GetFieldValue(column->name, *target.Long()); break;
        case CTableColumnType::Double: GetFieldValue(column->name, *target.Double()); break;
        }
        ++column;
    }
}

CString CTableRecordset::BracketedTable(const CTableLayout& layout)
{
    if (!layout.table[0]) return CString();
    return CString("[") + layout.table + "]";
}
