/*
 * Serves two tables with one set of members, the flag choosing the layout anew on each call.
 */
#include "import/tables/CColumnBraceConnectivitySet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout(int isColumn)
{
    // Both layouts are looked up on the first call, whichever is wanted; flag 1 then gives columns
    // and 0 braces.
    static const CTableLayout& columns = EtabsTableLayout("CColumnBraceConnectivitySet");
    static const CTableLayout& braces = EtabsTableLayout("CColumnBraceConnectivitySet:Brace");
    return isColumn ? columns : braces;
}
}  // namespace

CColumnBraceConnectivitySet::CColumnBraceConnectivitySet(int isColumn, CADODataBase* pDatabase)
    : CTableRecordset(pDatabase), m_bIsColumn(isColumn)
{
}

CString CColumnBraceConnectivitySet::GetDefaultSQL() { return BracketedTable(Layout(m_bIsColumn)); }

void CColumnBraceConnectivitySet::DoFieldExchange()
{
    // Changing the flag after GetDefaultSQL would pair one table's SQL with the other's layout.
    ExchangeFields(Layout(m_bIsColumn), {&Column, &IEndPt, &JEndPt, &IEndStory});
}

CString CColumnBraceConnectivitySet::GetDefaultConnect() { return Layout(m_bIsColumn).defaultConnect; }
