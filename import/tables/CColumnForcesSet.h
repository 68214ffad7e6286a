// CColumnForcesSet: row class of "[Column Forces]":
// the column forces of every load and station. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CColumnForcesSet : public CTableRecordset
{
public:
    explicit CColumnForcesSet(CADODataBase* pDatabase);
    ~CColumnForcesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Column;
    CString Load;
    float Loc = 0.0f;
    float P = 0.0f;
    float V2 = 0.0f;
    float V3 = 0.0f;
    float T = 0.0f;
    float M2 = 0.0f;
    float M3 = 0.0f;
};
