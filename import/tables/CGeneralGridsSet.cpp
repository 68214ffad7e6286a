/*
 * Reads grid lines given by two end points, with the table and its columns taken from one layout.
 */
#include "import/tables/CGeneralGridsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CGeneralGridsSet");
    return layout;
}
}  // namespace

CGeneralGridsSet::CGeneralGridsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CGeneralGridsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Coordinates go point by point, X1, Y1, X2, Y2, not both X values first.
void CGeneralGridsSet::DoFieldExchange() { ExchangeFields(Layout(), {&SysName, &GridID, &LineType, &X1, &Y1, &X2, &Y2, &GridType, &GridColor, &GridHide, &BubbleSize, &BubbleLoc}); }

CString CGeneralGridsSet::GetDefaultConnect() { return Layout().defaultConnect; }
