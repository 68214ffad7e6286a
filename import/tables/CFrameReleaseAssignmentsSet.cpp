/*
 * Reads the release rows of frame lines as text, with one layout behind the query and the field
 * mapping.
 */
#include "import/tables/CFrameReleaseAssignmentsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameReleaseAssignmentsSet");
    return layout;
}
}  // namespace

CFrameReleaseAssignmentsSet::CFrameReleaseAssignmentsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameReleaseAssignmentsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// All nine members are texts, release columns included, so a caller has to interpret the stored
// words itself.
void CFrameReleaseAssignmentsSet::DoFieldExchange() { ExchangeFields(Layout(), {&Line, &LineType, &M2, &M3, &P, &Story, &T, &V2, &V3}); }

CString CFrameReleaseAssignmentsSet::GetDefaultConnect() { return Layout().defaultConnect; }
