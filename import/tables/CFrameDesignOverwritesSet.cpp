/*
 * Reads the newer column set of the concrete overwrites table, with a layout separate from the one
 * CFrameDesignOverwritesOldSet uses.
 */
#include "import/tables/CFrameDesignOverwritesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameDesignOverwritesSet");
    return layout;
}
}  // namespace

CFrameDesignOverwritesSet::CFrameDesignOverwritesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameDesignOverwritesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The 22 addresses include KMajorGrav and KMinorGrav, which the older class lacks, so neither list
// can stand in for the other layout.
void CFrameDesignOverwritesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Line, &LineType, &DesignSec, &SDGrade, &DualSMF, &MMF, &SMF, &AFMF, &ColLoc, &TransObj, &CornerCol, &BmGravFact, &LMajor, &LMinor, &KMajor, &KMinor, &KMajorGrav, &KMinorGrav, &TorsionMF, &TorsZeta, &TorsCover}); }

CString CFrameDesignOverwritesSet::GetDefaultConnect() { return Layout().defaultConnect; }
