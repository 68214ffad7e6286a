/*
 * Joins a beam, its story and a force value to the named layout that also provides the default SQL
 * and connect text.
 */
#include "import/tables/CBeamDesignForcesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CBeamDesignForcesSet");
    return layout;
}
}  // namespace

CBeamDesignForcesSet::CBeamDesignForcesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CBeamDesignForcesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// max_v2 is a double, where the other row classes hold their fractional numbers as float.
void CBeamDesignForcesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Beam, &Story, &max_v2}); }

CString CBeamDesignForcesSet::GetDefaultConnect() { return Layout().defaultConnect; }
