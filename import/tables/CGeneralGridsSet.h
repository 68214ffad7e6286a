// CGeneralGridsSet: row class of "[General Grids]":
// the general (two-point) grid lines. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CGeneralGridsSet : public CTableRecordset
{
public:
    explicit CGeneralGridsSet(CADODataBase* pDatabase);
    ~CGeneralGridsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString SysName;
    CString GridID;
    CString LineType;
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;
    CString GridType;
    CString GridColor;
    CString GridHide;
    float BubbleSize = 0.0f;
    CString BubbleLoc;
};
