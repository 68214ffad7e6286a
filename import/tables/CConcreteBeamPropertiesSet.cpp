/*
 * Attaches six cover and area members to a named layout that also yields the default SQL and
 * connect text.
 */
#include "import/tables/CConcreteBeamPropertiesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CConcreteBeamPropertiesSet");
    return layout;
}
}  // namespace

CConcreteBeamPropertiesSet::CConcreteBeamPropertiesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CConcreteBeamPropertiesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Every member here is a float, so the compiler cannot notice two exchanged entries; keep the
// order deliberate.
void CConcreteBeamPropertiesSet::DoFieldExchange() { ExchangeFields(Layout(), {&TopCover, &BotCover, &TopLeftArea, &TopRightArea, &BotLeftArea, &BotRightArea}); }

CString CConcreteBeamPropertiesSet::GetDefaultConnect() { return Layout().defaultConnect; }
