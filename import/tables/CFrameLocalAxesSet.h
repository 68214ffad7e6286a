// CFrameLocalAxesSet: row class of "[Frame Local Axes]":
// the local-axis angle of frame lines. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameLocalAxesSet : public CTableRecordset
{
public:
    explicit CFrameLocalAxesSet(CADODataBase* pDatabase);
    ~CFrameLocalAxesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Line;
    CString LineType;
    float Angle = 0.0f;
};
