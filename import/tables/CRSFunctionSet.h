// CRSFunctionSet: row class of "[RS Function Chinese 2002]":
// the response-spectrum functions. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CRSFunctionSet : public CTableRecordset
{
public:
    explicit CRSFunctionSet(CADODataBase* pDatabase);
    ~CRSFunctionSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    float Alpha = 0.0f;
    float AlphaMax = 0.0f;
    float DampRatio = 0.0f;
    CString Name;
    float Period = 0.0f;
    float PTDF = 0.0f;
    CString SI;
    LONG SortID = 0;
    float Tg = 0.0f;
};
