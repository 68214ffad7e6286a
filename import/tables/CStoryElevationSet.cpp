/*
 * Loads just two columns of the table that CStoryDataSet reads with four.
 */
#include "import/tables/CStoryElevationSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    // The key must be this class's own: the CStoryDataSet entry would set four columns against two
    // addresses.
    static const CTableLayout& layout = EtabsTableLayout("CStoryElevationSet");
    return layout;
}
}  // namespace

CStoryElevationSet::CStoryElevationSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CStoryElevationSet::GetDefaultSQL() { return BracketedTable(Layout()); }

void CStoryElevationSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Elevation}); }

CString CStoryElevationSet::GetDefaultConnect() { return Layout().defaultConnect; }
