/*
 * Loads one spectrum function row, nine columns wide, through the layout filed under its class
 * name.
 */
#include "import/tables/CRSFunctionSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CRSFunctionSet");
    return layout;
}
}  // namespace

CRSFunctionSet::CRSFunctionSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CRSFunctionSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// SortID, the eighth address, is a LONG because its column is the only Long one in this layout.
void CRSFunctionSet::DoFieldExchange() { ExchangeFields(Layout(), {&Alpha, &AlphaMax, &DampRatio, &Name, &Period, &PTDF, &SI, &SortID, &Tg}); }

CString CRSFunctionSet::GetDefaultConnect() { return Layout().defaultConnect; }
