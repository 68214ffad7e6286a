/*
 * Relates the column design summary members to a named layout, from which the default SQL and
 * connect text are taken too.
 */
#include "import/tables/CColumnSummarySet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CColumnSummarySet");
    return layout;
}
}  // namespace

CColumnSummarySet::CColumnSummarySet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CColumnSummarySet::GetDefaultSQL() { return BracketedTable(Layout()); }

// CornerRebarAs and MidRebarAs stand last, outside the alphabetical order of the rest, as in the
// class declaration.
void CColumnSummarySet::DoFieldExchange() { ExchangeFields(Layout(), {&As, &AsMin, &ColLine, &DesignOpt, &ErrMsg, &LambdaMajor, &LambdaMinor, &N_fc_A, &N_fc_AMsg, &PMMCombo, &PMMRatio, &rhoVMajor, &rhoVMinor, &SecID, &Status, &StnLoc, &Story, &VMajCombo, &VMajRebar, &VMinCombo, &VMinRebar, &WarnMsg, &CornerRebarAs, &MidRebarAs}); }

CString CColumnSummarySet::GetDefaultConnect() { return Layout().defaultConnect; }
