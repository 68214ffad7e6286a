/*
 * Loads analysis joints and their positions from the table that the class's layout names.
 */
#include "import/tables/CJointsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CJointsSet");
    return layout;
}
}  // namespace

CJointsSet::CJointsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CJointsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Three texts come first, then the coordinates in X, Y, Z order to match the columns.
void CJointsSet::DoFieldExchange() { ExchangeFields(Layout(), {&JointElem, &JointObject, &Story, &GlobalX, &GlobalY, &GlobalZ}); }

CString CJointsSet::GetDefaultConnect() { return Layout().defaultConnect; }
