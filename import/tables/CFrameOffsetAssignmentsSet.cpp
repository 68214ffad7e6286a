/*
 * Fills the offset row of a frame line from the table and columns that one layout describes.
 */
#include "import/tables/CFrameOffsetAssignmentsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameOffsetAssignmentsSet");
    return layout;
}
}  // namespace

CFrameOffsetAssignmentsSet::CFrameOffsetAssignmentsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameOffsetAssignmentsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Joint offsets are grouped by end, XI, YI, ZI and then XJ, YJ, ZJ; interleaving the ends would
// mix up coordinates without a compile error.
void CFrameOffsetAssignmentsSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Line, &LineType, &AlongLength, &LengthI, &LengthJ, &RZFactor, &CardinalPoint, &JtOffCSys, &JtOffsetXI, &JtOffsetYI, &JtOffsetZI, &JtOffsetXJ, &JtOffsetYJ, &JtOffsetZJ, &Mirror2, &TransStiff}); }

CString CFrameOffsetAssignmentsSet::GetDefaultConnect() { return Layout().defaultConnect; }
