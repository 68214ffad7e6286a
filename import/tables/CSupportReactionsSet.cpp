/*
 * Loads the reactions of one point under one load: three texts, then six floats.
 */
#include "import/tables/CSupportReactionsSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CSupportReactionsSet");
    return layout;
}
}  // namespace

CSupportReactionsSet::CSupportReactionsSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CSupportReactionsSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The six floats run FX, FY, FZ, MX, MY, MZ; the types would not reveal a changed order.
void CSupportReactionsSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Point, &Load, &FX, &FY, &FZ, &MX, &MY, &MZ}); }

CString CSupportReactionsSet::GetDefaultConnect() { return Layout().defaultConnect; }
