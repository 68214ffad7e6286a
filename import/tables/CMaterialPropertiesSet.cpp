/*
 * Loads a material's general, steel, concrete and rebar values into a single row, whatever its
 * design type, through one layout.
 */
#include "import/tables/CMaterialPropertiesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CMaterialPropertiesSet");
    return layout;
}
}  // namespace

CMaterialPropertiesSet::CMaterialPropertiesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CMaterialPropertiesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The similar names RebarFy and RebarFys are adjacent floats, while LtWtConc is a text and
// LtWtFact a number.
void CMaterialPropertiesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Material, &Type, &Mass, &Weight, &Dir, &Plane, &E, &Poisson, &ThermCoeff, &G, &DesignType, &SteelFy, &SteelFu, &SteelCost, &ConcFc, &RebarFy, &RebarFys, &LtWtConc, &LtWtFact}); }

CString CMaterialPropertiesSet::GetDefaultConnect() { return Layout().defaultConnect; }
