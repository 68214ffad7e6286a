/*
 * Ties the seismic case members to one layout looked up by name, from which the SQL, field
 * exchange and connect text are all served.
 */
#include "import/tables/CAutoSeismicSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CAutoSeismicSet");
    return layout;
}
}  // namespace

CAutoSeismicSet::CAutoSeismicSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CAutoSeismicSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// TUsed, WeightUsed, BaseShear and FtUsed are passed as CString, unlike the float UserT1.
void CAutoSeismicSet::DoFieldExchange() { ExchangeFields(Layout(), {&Case, &Dir, &EccRatio, &EccOverrides, &PeriodCalc, &UserT1, &TopStory, &BotStory, &AlphaMax, &DampRatio, &Tg, &SI, &PTDF, &ENHANCEFAC, &TUsed, &WeightUsed, &BaseShear, &FtUsed}); }

CString CAutoSeismicSet::GetDefaultConnect() { return Layout().defaultConnect; }
