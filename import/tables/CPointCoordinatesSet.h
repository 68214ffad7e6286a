// CPointCoordinatesSet: row class of "[Point Coordinates]":
// the plan coordinates of the points. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CPointCoordinatesSet : public CTableRecordset
{
public:
    explicit CPointCoordinatesSet(CADODataBase* pDatabase);
    ~CPointCoordinatesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Point;
    float X = 0.0f;
    float Y = 0.0f;
    float DZBelow = 0.0f;
};
