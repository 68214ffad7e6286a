// CColumnBraceConnectivitySet: one row class for two tables of one layout: "[Column Connectivity
// Data]" while the flag is non-zero, "[Brace Connectivity Data]" while it is 0.
#pragma once

#include "import/db/CTableRecordset.h"

class CColumnBraceConnectivitySet : public CTableRecordset
{
public:
    CColumnBraceConnectivitySet(int isColumn, CADODataBase* pDatabase);
    ~CColumnBraceConnectivitySet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();
    // Takes effect at the next GetDefaultSQL and the next row load.
    void SetIsColumn(int isColumn) { m_bIsColumn = isColumn; }

    int m_bIsColumn;
    CString Column;  // "Column", or "Brace" in brace mode
    CString IEndPt;
    CString JEndPt;
    CString IEndStory;
};
