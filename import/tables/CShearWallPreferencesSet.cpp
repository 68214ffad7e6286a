/*
 * Loads one row of shear-wall preferences, 15 columns wide, and takes its query and connect text
 * from the same layout.
 */
#include "import/tables/CShearWallPreferencesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CShearWallPreferencesSet");
    return layout;
}
}  // namespace

CShearWallPreferencesSet::CShearWallPreferencesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CShearWallPreferencesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// NumCurves and NumPoints stand 12th and 13th, where the layout has its two Long columns; minEcc
// after them is text.
void CShearWallPreferencesSet::DoFieldExchange() { ExchangeFields(Layout(), {&ImpFactor, &SeisGrade, &VDRebarRatio, &VDBarSize, &IP_Max, &IP_Min, &EdMbPT_Max, &EdMbPC_Max, &RebarAUnits, &RebarA_LUnits, &THDesign, &NumCurves, &NumPoints, &minEcc, &UFLimit}); }

CString CShearWallPreferencesSet::GetDefaultConnect() { return Layout().defaultConnect; }
