/*
 * Loads one story row with all four columns that its layout lists.
 */
#include "import/tables/CStoryDataSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    // The search runs at the first call; if it throws, the reference stays unset and the next call
    // searches again.
    static const CTableLayout& layout = EtabsTableLayout("CStoryDataSet");
    return layout;
}
}  // namespace

CStoryDataSet::CStoryDataSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CStoryDataSet::GetDefaultSQL() { return BracketedTable(Layout()); }

void CStoryDataSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Height, &Elevation, &SimilarTo}); }

CString CStoryDataSet::GetDefaultConnect() { return Layout().defaultConnect; }
