/*
 * Binds the summary row of a frame line to its table through one shared layout, which every method
 * except the constructor reads.
 */
#include "import/tables/CFrameAssignmentsSummarySet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameAssignmentsSummarySet");
    return layout;
}
}  // namespace

CFrameAssignmentsSummarySet::CFrameAssignmentsSummarySet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameAssignmentsSummarySet::GetDefaultSQL() { return BracketedTable(Layout()); }

// MinNumSta is the one LONG among floats and texts; its place, 19th of 24, has to stay in step
// with the layout's columns.
void CFrameAssignmentsSummarySet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Line, &AnalysisSect, &AutoMesh, &AutoSelect, &AxisAngle, &DesignSect, &Length, &LineType, &Springs, &TCLimits, &TempLoads, &UserOffsets, &DistLoads, &Hinges, &Link, &MassPerLen, &MaxStaSpcg, &MinNumSta, &Pier, &PointLoads, &PropMods, &Releases, &Spandrel}); }

CString CFrameAssignmentsSummarySet::GetDefaultConnect() { return Layout().defaultConnect; }
