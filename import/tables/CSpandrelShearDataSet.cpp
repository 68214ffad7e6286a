/*
 * Loads the shear results of one spandrel station from the 11 columns of its layout.
 */
#include "import/tables/CSpandrelShearDataSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CSpandrelShearDataSet");
    return layout;
}
}  // namespace

CSpandrelShearDataSet::CSpandrelShearDataSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CSpandrelShearDataSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// StnLoc is a text here, while the column and beam summary layouts read a column of that name as
// Single.
void CSpandrelShearDataSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &SpandLbl, &StnLoc, &AVert, &AHorz, &ShearCombo, &Vu, &CapVc, &CapVs, &CapVn, &Message}); }

CString CSpandrelShearDataSet::GetDefaultConnect() { return Layout().defaultConnect; }
