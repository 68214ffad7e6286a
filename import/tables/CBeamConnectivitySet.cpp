/*
 * Connects the three beam connectivity members to their named layout, which also gives the default
 * SQL and connect text.
 */
#include "import/tables/CBeamConnectivitySet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CBeamConnectivitySet");
    return layout;
}
}  // namespace

CBeamConnectivitySet::CBeamConnectivitySet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CBeamConnectivitySet::GetDefaultSQL() { return BracketedTable(Layout()); }

// All three members are CString, so swapping IEndPt and JEndPt would still compile.
void CBeamConnectivitySet::DoFieldExchange() { ExchangeFields(Layout(), {&Beam, &IEndPt, &JEndPt}); }

CString CBeamConnectivitySet::GetDefaultConnect() { return Layout().defaultConnect; }
