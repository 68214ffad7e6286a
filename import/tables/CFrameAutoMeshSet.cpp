/*
 * Maps the meshing option rows onto four text members, using the layout looked up under the class
 * name.
 */
#include "import/tables/CFrameAutoMeshSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
// Internal linkage lets the sibling row classes define their own Layout() without clashing at link
// time.
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameAutoMeshSet");
    return layout;
}
}  // namespace

CFrameAutoMeshSet::CFrameAutoMeshSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameAutoMeshSet::GetDefaultSQL() { return BracketedTable(Layout()); }

void CFrameAutoMeshSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Line, &LineType, &AutoMesh}); }

CString CFrameAutoMeshSet::GetDefaultConnect() { return Layout().defaultConnect; }
