/*
 * Reads the general information as item and value rows, so one row holds one setting rather than
 * the whole record.
 */
#include "import/tables/CGeneralStructuralInfoSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CGeneralStructuralInfoSet");
    return layout;
}
}  // namespace

CGeneralStructuralInfoSet::CGeneralStructuralInfoSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

// The brackets are needed because the table name contains spaces and a hyphen.
CString CGeneralStructuralInfoSet::GetDefaultSQL() { return BracketedTable(Layout()); }

void CGeneralStructuralInfoSet::DoFieldExchange() { ExchangeFields(Layout(), {&Item, &Data}); }

CString CGeneralStructuralInfoSet::GetDefaultConnect() { return Layout().defaultConnect; }
