/*
 * Loads one spandrel section row of 16 columns, using one layout for both the query and the field
 * exchange.
 */
#include "import/tables/CSpandrelSectionPropertiesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CSpandrelSectionPropertiesSet");
    return layout;
}
}  // namespace

CSpandrelSectionPropertiesSet::CSpandrelSectionPropertiesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CSpandrelSectionPropertiesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Depth comes before thickness at each end; all four are floats, so only this order keeps them
// apart. The two LONG counts stand third and fourth.
void CSpandrelSectionPropertiesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Spandrel, &NumAreaObj, &NumLineObj, &Length, &DepthLeft, &ThickLeft, &DepthRight, &ThickRight, &Material, &CGLeftX, &CGLeftY, &CGLeftZ, &CGRightX, &CGRightY, &CGRightZ}); }

CString CSpandrelSectionPropertiesSet::GetDefaultConnect() { return Layout().defaultConnect; }
