/*
 * Reads the grid lines that belong to a named coordinate system, through one layout looked up by
 * class name.
 */
#include "import/tables/CGridLinesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CGridLinesSet");
    return layout;
}
}  // namespace

CGridLinesSet::CGridLinesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CGridLinesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// GridCoord is a float and SortID a LONG; the other seven members are texts.
void CGridLinesSet::DoFieldExchange() { ExchangeFields(Layout(), {&SysName, &GridDir, &GridID, &GridCoord, &GridType, &GridColor, &GridHide, &BubbleLoc, &SortID}); }

CString CGridLinesSet::GetDefaultConnect() { return Layout().defaultConnect; }
