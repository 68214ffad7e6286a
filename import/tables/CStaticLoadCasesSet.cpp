/*
 * Loads one static load case as two texts, using the layout filed under its class name.
 */
#include "import/tables/CStaticLoadCasesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CStaticLoadCasesSet");
    return layout;
}
}  // namespace

CStaticLoadCasesSet::CStaticLoadCasesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CStaticLoadCasesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Both members are CString, so a swapped pair would still fit the column types and go unnoticed.
void CStaticLoadCasesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Case, &Type}); }

CString CStaticLoadCasesSet::GetDefaultConnect() { return Layout().defaultConnect; }
