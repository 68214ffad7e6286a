// CFrameDistributedLoadsSet: row class of "[Frame Distributed Loads]":
// the distributed loads on frame lines. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameDistributedLoadsSet : public CTableRecordset
{
public:
    explicit CFrameDistributedLoadsSet(CADODataBase* pDatabase);
    ~CFrameDistributedLoadsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Case;
    CString Story;
    CString Line;
    CString Type;
    CString Direction;
    float RelDistA = 0.0f;
    float RelDistB = 0.0f;
    float AbsDistA = 0.0f;
    float AbsDistB = 0.0f;
    float LoadPerLenA = 0.0f;
    float LoadPerLenB = 0.0f;
};
