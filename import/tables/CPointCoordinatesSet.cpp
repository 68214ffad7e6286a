/*
 * Fills the coordinates of one point from the four columns of its shared layout.
 */
#include "import/tables/CPointCoordinatesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CPointCoordinatesSet");
    return layout;
}
}  // namespace

CPointCoordinatesSet::CPointCoordinatesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CPointCoordinatesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// X and Y are both float, so swapping them here would exchange the coordinates without any type
// mismatch.
void CPointCoordinatesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Point, &X, &Y, &DZBelow}); }

CString CPointCoordinatesSet::GetDefaultConnect() { return Layout().defaultConnect; }
