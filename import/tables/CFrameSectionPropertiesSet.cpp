/*
 * Loads a frame section's shape, dimensions, properties and modifiers into 36 members, matched to
 * the columns of one layout.
 */
#include "import/tables/CFrameSectionPropertiesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameSectionPropertiesSet");
    return layout;
}
}  // namespace

CFrameSectionPropertiesSet::CFrameSectionPropertiesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameSectionPropertiesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The axis order changes within the list: I33 comes before I22, but I2MOD comes before I3MOD. Do
// not sort it, because position decides which column fills which member.
void CFrameSectionPropertiesSet::DoFieldExchange() { ExchangeFields(Layout(), {&SectionName, &Material, &FromFile, &FileName, &SectInFile, &Shape, &Depth, &WidthTop, &ThickTop, &WebThick, &WidthBot, &ThickBot, &Area, &TorsionConst, &I33, &I22, &A2, &A3, &S33, &S22, &Z33, &Z22, &R33, &R22, &TotalWt, &TotalMass, &ConcCol, &ConcBeam, &AMOD, &A2MOD, &A3MOD, &JMOD, &I2MOD, &I3MOD, &MMOD, &WMOD}); }

CString CFrameSectionPropertiesSet::GetDefaultConnect() { return Layout().defaultConnect; }
