// CFramePointLoadsSet: row class of "[Frame Point Loads]":
// the point loads on frame lines. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFramePointLoadsSet : public CTableRecordset
{
public:
    explicit CFramePointLoadsSet(CADODataBase* pDatabase);
    ~CFramePointLoadsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Case;
    CString Story;
    CString Line;
    CString Type;
    CString Direction;
    float RelDist = 0.0f;
    float AbsDist = 0.0f;
    float Load = 0.0f;
};
