// CGridLinesSet: row class of "[Grid Lines]":
// the grid lines of the coordinate systems. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CGridLinesSet : public CTableRecordset
{
public:
    explicit CGridLinesSet(CADODataBase* pDatabase);
    ~CGridLinesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString SysName;
    CString GridDir;
    CString GridID;
    float GridCoord = 0.0f;
    CString GridType;
    CString GridColor;
    CString GridHide;
    CString BubbleLoc;
    LONG SortID = 0;
};
