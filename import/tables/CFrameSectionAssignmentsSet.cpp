/*
 * Delivers the section assignment of a frame line as eight texts, using one layout for both the
 * query and the field mapping.
 */
#include "import/tables/CFrameSectionAssignmentsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameSectionAssignmentsSet");
    return layout;
}
}  // namespace

CFrameSectionAssignmentsSet::CFrameSectionAssignmentsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameSectionAssignmentsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// AnalysisSect and DesignSect are separated by DesignProc; keep that order, since the types cannot
// reveal a swap.
void CFrameSectionAssignmentsSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Line, &LineType, &SectionType, &AutoSelect, &AnalysisSect, &DesignProc, &DesignSect}); }

CString CFrameSectionAssignmentsSet::GetDefaultConnect() { return Layout().defaultConnect; }
