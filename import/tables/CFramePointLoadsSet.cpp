/*
 * Exposes point load rows as plain members, with table name and column mapping drawn from the same
 * layout.
 */
#include "import/tables/CFramePointLoadsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFramePointLoadsSet");
    return layout;
}
}  // namespace

CFramePointLoadsSet::CFramePointLoadsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFramePointLoadsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// RelDist precedes AbsDist; both are floats, so only this order tells them apart.
void CFramePointLoadsSet::DoFieldExchange() { ExchangeFields(Layout(), {&Case, &Story, &Line, &Type, &Direction, &RelDist, &AbsDist, &Load}); }

CString CFramePointLoadsSet::GetDefaultConnect() { return Layout().defaultConnect; }
