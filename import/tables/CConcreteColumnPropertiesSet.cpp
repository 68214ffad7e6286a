/*
 * Couples the column reinforcement members with a named layout, which is also the source of the
 * default SQL and connect text.
 */
#include "import/tables/CConcreteColumnPropertiesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CConcreteColumnPropertiesSet");
    return layout;
}
}  // namespace

CConcreteColumnPropertiesSet::CConcreteColumnPropertiesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CConcreteColumnPropertiesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// CornerBarSize comes before BarSize here, the reverse of their declaration, so the header's order
// cannot be copied.
void CConcreteColumnPropertiesSet::DoFieldExchange() { ExchangeFields(Layout(), {&ReinfConfig, &LatReinf, &Cover, &NumBars3Dir, &NumBars2Dir, &NumBarsCirc, &CornerBarSize, &BarSize, &ReinfType}); }

CString CConcreteColumnPropertiesSet::GetDefaultConnect() { return Layout().defaultConnect; }
