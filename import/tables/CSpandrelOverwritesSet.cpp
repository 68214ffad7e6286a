/*
 * Loads one row of spandrel overwrites by handing 14 member addresses to the base class in layout
 * order.
 */
#include "import/tables/CSpandrelOverwritesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CSpandrelOverwritesSet");
    return layout;
}
}  // namespace

CSpandrelOverwritesSet::CSpandrelOverwritesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CSpandrelOverwritesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Thickness comes before depth at each end here, the reverse of the spandrel section properties,
// so the two lists cannot be copied from each other.
void CSpandrelOverwritesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &SpandLbl, &DsgnActive, &SeisGrade, &SMF, &Length, &ThkLeft, &DepthLeft, &ThkRt, &DepthRt, &CovBotLeft, &CovBotRt, &CovTopLeft, &CovTopRt}); }

CString CSpandrelOverwritesSet::GetDefaultConnect() { return Layout().defaultConnect; }
