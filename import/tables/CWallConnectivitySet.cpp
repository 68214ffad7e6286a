/*
 * Loads one wall with up to four corner points and the story text of each.
 */
#include "import/tables/CWallConnectivitySet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CWallConnectivitySet");
    return layout;
}
}  // namespace

CWallConnectivitySet::CWallConnectivitySet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CWallConnectivitySet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Corner n is split over positions n + 2 and n + 6: for corner 1, Point1 is third and Pt1Story
// seventh.
void CWallConnectivitySet::DoFieldExchange() { ExchangeFields(Layout(), {&Wall, &NumPoints, &Point1, &Point2, &Point3, &Point4, &Pt1Story, &Pt2Story, &Pt3Story, &Pt4Story}); }

CString CWallConnectivitySet::GetDefaultConnect() { return Layout().defaultConnect; }
