/*
 * Reads one row of pier overwrites by pairing 25 members, in order, with the columns of the layout
 * filed under this class's name.
 */
#include "import/tables/CPierOverwritesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CPierOverwritesSet");
    return layout;
}
}  // namespace

CPierOverwritesSet::CPierOverwritesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CPierOverwritesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// The addresses carry no column names, so position alone pairs them: the 11th, Design_Check, takes
// "Design/Check".
void CPierOverwritesSet::DoFieldExchange() { ExchangeFields(Layout(), {&BotStrWall, &CompliShrWall, &DB1LeftBot, &DB1LeftTop, &DB1RtBot, &DB1RtTop, &DB2LeftBot, &DB2LeftTop, &DB2RtBot, &DB2RtTop, &Design_Check, &DsgnActive, &MMF, &MZRBarLayers, &MZVertRBarFy, &MZVertRBarSize, &MZVertRBarSpcng, &PierLbl, &PierSecBot, &PierSecTop, &PierSecType, &SeisGrade, &ShortLimbWall, &SMF, &Story}); }

CString CPierOverwritesSet::GetDefaultConnect() { return Layout().defaultConnect; }
