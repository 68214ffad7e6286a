// CLoadCombinationsSet: row class of "[Load Combinations]":
// the load cases of each load combination. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CLoadCombinationsSet : public CTableRecordset
{
public:
    explicit CLoadCombinationsSet(CADODataBase* pDatabase);
    ~CLoadCombinationsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Case;
    CString Type;
    CString Combo;
    CString CaseType;
};
