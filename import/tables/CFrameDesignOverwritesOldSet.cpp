/*
 * Reads the older column set of the concrete overwrites table: its own layout key keeps it apart
 * from CFrameDesignOverwritesSet, whose table has the same name.
 */
#include "import/tables/CFrameDesignOverwritesOldSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameDesignOverwritesOldSet");
    return layout;
}
}  // namespace

CFrameDesignOverwritesOldSet::CFrameDesignOverwritesOldSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameDesignOverwritesOldSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// These 20 addresses differ from the newer class in order and in names, such as XKMajor for
// KMajor.
void CFrameDesignOverwritesOldSet::DoFieldExchange() { ExchangeFields(Layout(), {&AFMF, &BmGravFact, &ColLoc, &CornerCol, &DesignSec, &DualSMF, &Line, &LineType, &MMF, &SDGrade, &SMF, &Story, &TorsCover, &TorsMod, &TorsZeta, &TransObj, &XKMajor, &XKMinor, &XLMajor, &XLMinor}); }

CString CFrameDesignOverwritesOldSet::GetDefaultConnect() { return Layout().defaultConnect; }
