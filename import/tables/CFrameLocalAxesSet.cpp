/*
 * Connects the local axes table to its row members through one layout, fetched on first use.
 */
#include "import/tables/CFrameLocalAxesSet.h"

#include "import/tables/EtabsTableLayouts.h"

namespace {
const CTableLayout& Layout()
{
    static const CTableLayout& layout = EtabsTableLayout("CFrameLocalAxesSet");
    return layout;
}
}  // namespace

CFrameLocalAxesSet::CFrameLocalAxesSet(CADODataBase* pDatabase) : CTableRecordset(pDatabase) {}

CString CFrameLocalAxesSet::GetDefaultSQL() { return BracketedTable(Layout()); }

// Angle is the only number and comes last, after the three texts that identify the line.
void CFrameLocalAxesSet::DoFieldExchange() { ExchangeFields(Layout(), {&Story, &Line, &LineType, &Angle}); }

CString CFrameLocalAxesSet::GetDefaultConnect() { return Layout().defaultConnect; }
