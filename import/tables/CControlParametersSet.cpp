/*
 * One layout, looked up by class name, supplies the table to select, the connection text and the
 * columns that DoFieldExchange pairs with the members.
 */
#include "import/tables/CControlParametersSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    // The static reference limits the lookup to the first call; later calls reuse it.
    static const CTableLayout& layout = EtabsTableLayout("CControlParametersSet");
    return layout;
}
}  // namespace

CControlParametersSet::CControlParametersSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CControlParametersSet::GetDefaultSQL() { return BracketedTable(Layout()); }

void CControlParametersSet::DoFieldExchange() { ExchangeFields(Layout(), {&ProgramName, &Version, &CurrUnits, &MergeTol, &UxDOF, &UyDOF, &UzDOF, &RxDOF, &RyDOF, &RzDOF}); }

CString CControlParametersSet::GetDefaultConnect() { return Layout().defaultConnect; }
