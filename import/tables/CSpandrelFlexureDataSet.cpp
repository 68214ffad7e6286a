/*
 * Loads the flexure results of one spandrel station from the 12 columns of its layout.
 */
#include "import/tables/CSpandrelFlexureDataSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CSpandrelFlexureDataSet");
    return layout;
}
}  // namespace

CSpandrelFlexureDataSet::CSpandrelFlexureDataSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CSpandrelFlexureDataSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Positions 4 to 7 are the top values and 8 to 11 the bottom ones in the same sequence, so a
// shifted address would mix the two.
void CSpandrelFlexureDataSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &SpandLbl, &StnLoc, &TopSteel, &TopStlRatio, &TopStlCombo, &MuTop, &BotSteel, &BotStlRatio, &BotStlCombo, &MuBot, &Message}); }

CString CSpandrelFlexureDataSet::GetDefaultConnect() { return Layout().defaultConnect; }
