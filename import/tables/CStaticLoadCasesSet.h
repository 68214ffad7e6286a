// CStaticLoadCasesSet: row class of "[Static Load Cases]":
// the static load cases with their types. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CStaticLoadCasesSet : public CTableRecordset
{
public:
    explicit CStaticLoadCasesSet(CADODataBase* pDatabase);
    ~CStaticLoadCasesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Case;
    CString Type;
};
