/*
 * Selects the coordinate system table and fills one row's members, both from a single layout found
 * by class name.
 */
#include "import/tables/CCoordinateSystemsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CCoordinateSystemsSet");
    return layout;
}
}  // namespace

CCoordinateSystemsSet::CCoordinateSystemsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CCoordinateSystemsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Addresses carry no column names, so their order alone ties them to the layout.
void CCoordinateSystemsSet::DoFieldExchange() { ExchangeFields(Layout(), {&BubbleSize, &Rotation, &SysName, &SysType, &X, &Y}); }

CString CCoordinateSystemsSet::GetDefaultConnect() { return Layout().defaultConnect; }
