/*
 * Maps the beam design summary members onto a named layout, the same one that the SQL and connect
 * text come from.
 */
#include "import/tables/CBeamSummarySet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CBeamSummarySet");
    return layout;
}
}  // namespace

CBeamSummarySet::CBeamSummarySet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CBeamSummarySet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The order within pairs varies: TLngRebar comes before TLngCombo, but TTrnCombo before TTrnRebar.
void CBeamSummarySet::DoFieldExchange() { ExchangeFields(Layout(), {&AsBot, &AsBotCombo, &AsMinBot, &AsMinTop, &AsTop, &AsTopCombo, &BayID, &ErrMsg, &Lambda, &rhoV, &SecID, &Status, &StnLoc, &Story, &TLngRebar, &TLngCombo, &TTrnCombo, &TTrnRebar, &VCombo, &VRebar, &WarnMsg}); }

CString CBeamSummarySet::GetDefaultConnect() { return Layout().defaultConnect; }
