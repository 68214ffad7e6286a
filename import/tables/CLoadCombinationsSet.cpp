/*
 * Reads load combinations as one row per member case, so a combination with three cases spans
 * three rows.
 */
#include "import/tables/CLoadCombinationsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CLoadCombinationsSet");
    return layout;
}
}  // namespace

CLoadCombinationsSet::CLoadCombinationsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CLoadCombinationsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Type and CaseType are both texts and easily confused; their positions keep them apart.
void CLoadCombinationsSet::DoFieldExchange() { ExchangeFields(Layout(), {&Case, &Type, &Combo, &CaseType}); }

CString CLoadCombinationsSet::GetDefaultConnect() { return Layout().defaultConnect; }
