/*
 * Binds the area assignments row class to a shared table layout, which supplies its default SQL,
 * its field exchange and its connect text.
 */
#include "import/tables/CAreaAssignmentsSummarySet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    // The static reference is bound on the first call, so the look-up by name runs once for all
    // instances of the class.
    static const CTableLayout& layout = EtabsTableLayout("CAreaAssignmentsSummarySet");
    return layout;
}
}  // namespace

CAreaAssignmentsSummarySet::CAreaAssignmentsSummarySet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CAreaAssignmentsSummarySet::GetDefaultSQL() { return BracketedTable(Layout()); }

void CAreaAssignmentsSummarySet::DoFieldExchange() { ExchangeFields(Layout(), {&Area, &AreaType, &AxisAngle, &CentroidX, &CentroidY, &CentroidZ, &Diaphragm, &MassPerArea, &MeshOption, &NumCorners, &ObjectArea, &Perimeter, &Pier, &PolarInertia, &Section, &SectionType, &Spandrel, &SpandStory, &Springs, &StiffMod, &Story, &TempLoad, &UnifLoad, &WindPress}); }

CString CAreaAssignmentsSummarySet::GetDefaultConnect() { return Layout().defaultConnect; }
