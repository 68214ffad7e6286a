/*
 * Loads one pier reinforcement row of 18 columns: four texts, thirteen floats and a closing text.
 */
#include "import/tables/CSymmReinfPierDataSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CSymmReinfPierDataSet");
    return layout;
}
}  // namespace

CSymmReinfPierDataSet::CSymmReinfPierDataSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CSymmReinfPierDataSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The leg ends go point by point, X1, Y1, X2, Y2, not both X first; later pairs go left before
// right, with AvShear alone at position 13.
void CSymmReinfPierDataSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &PierLbl, &LegLbl, &StnLoc, &LegX1, &LegY1, &LegX2, &LegY2, &EdgeMembLeft, &EdgeMembRt, &AsLeft, &AsRt, &AvShear, &Rho_vLeft, &Rho_vRt, &ShrZoneLeft, &ShrZoneRt, &Message}); }

CString CSymmReinfPierDataSet::GetDefaultConnect() { return Layout().defaultConnect; }
