// CSupportReactionsSet: row class of "[Support Reactions]":
// the reactions of every support point and load. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CSupportReactionsSet : public CTableRecordset
{
public:
    explicit CSupportReactionsSet(CADODataBase* pDatabase);
    ~CSupportReactionsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Point;
    CString Load;
    float FX = 0.0f;
    float FY = 0.0f;
    float FZ = 0.0f;
    float MX = 0.0f;
    float MY = 0.0f;
    float MZ = 0.0f;
};
