/*
 * Loads one shell section row of 18 columns: four texts first, then fourteen floats.
 */
#include "import/tables/CShellSectionPropertiesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CShellSectionPropertiesSet");
    return layout;
}
}  // namespace

CShellSectionPropertiesSet::CShellSectionPropertiesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CShellSectionPropertiesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The direction order is 11, 22, 12 for both the F and the M factors; sorting them as 11, 12, 22
// would mix up values of the same type.
void CShellSectionPropertiesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Section, &Material, &Type, &OneWay, &MembThick, &BendThick, &TotalWt, &TotalMass, &F11MOD, &F22MOD, &F12MOD, &M11MOD, &M22MOD, &M12MOD, &V13MOD, &V23MOD, &MMOD, &WMOD}); }

CString CShellSectionPropertiesSet::GetDefaultConnect() { return Layout().defaultConnect; }
