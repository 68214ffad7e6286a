/*
 * Holds a story and a name from a query result, in the order of its two layout columns.
 */
#include "import/tables/CStoryNameSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    // This entry is flagged as listing columns that are not a table's own.
    static const CTableLayout& layout = EtabsTableLayout("CStoryNameSet");
    return layout;
}
}  // namespace

CStoryNameSet::CStoryNameSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CStoryNameSet::GetDefaultSQL() { return BracketedTable(Layout()); }

void CStoryNameSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Name}); }

CString CStoryNameSet::GetDefaultConnect() { return Layout().defaultConnect; }
