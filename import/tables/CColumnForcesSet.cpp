/*
 * Links the column force members to the named layout behind the default SQL, field exchange and
 * connect text.
 */
#include "import/tables/CColumnForcesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CColumnForcesSet");
    return layout;
}
}  // namespace

CColumnForcesSet::CColumnForcesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CColumnForcesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The seven members from Loc on are all float, so a swap among them compiles unnoticed.
void CColumnForcesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Column, &Load, &Loc, &P, &V2, &V3, &T, &M2, &M3}); }

CString CColumnForcesSet::GetDefaultConnect() { return Layout().defaultConnect; }
