/*
 * Loads one area's section assignment as five texts in layout order.
 */
#include "import/tables/CWallAssignsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CWallAssignsSet");
    return layout;
}
}  // namespace

CWallAssignsSet::CWallAssignsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CWallAssignsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Story comes first here but last among the declared members, so the declaration order must not be
// copied into this list.
void CWallAssignsSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Area, &AreaType, &SectionType, &Section}); }

CString CWallAssignsSet::GetDefaultConnect() { return Layout().defaultConnect; }
