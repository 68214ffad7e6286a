/*
 * Loads distributed load rows by handing member addresses to the base class together with the
 * layout that also names the table.
 */
#include "import/tables/CFrameDistributedLoadsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameDistributedLoadsSet");
    return layout;
}
}  // namespace

CFrameDistributedLoadsSet::CFrameDistributedLoadsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameDistributedLoadsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Each distance or load pair runs A then B, relative distances before absolute ones; swapped
// floats would still compile.
void CFrameDistributedLoadsSet::DoFieldExchange() { ExchangeFields(Layout(), {&Case, &Story, &Line, &Type, &Direction, &RelDistA, &RelDistB, &AbsDistA, &AbsDistB, &LoadPerLenA, &LoadPerLenB}); }

CString CFrameDistributedLoadsSet::GetDefaultConnect() { return Layout().defaultConnect; }
