// CCoordinateSystemsSet: row class of "[Coordinate Systems]":
// the grid coordinate systems with their origins and rotations. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CCoordinateSystemsSet : public CTableRecordset
{
public:
    explicit CCoordinateSystemsSet(CADODataBase* pDatabase);
    ~CCoordinateSystemsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    float BubbleSize = 0.0f;
    float Rotation = 0.0f;
    CString SysName;
    CString SysType;
    float X = 0.0f;
    float Y = 0.0f;
};
