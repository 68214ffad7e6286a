// CWallConnectivitySet: row class of "[Wall Connectivity Data]":
// the corner points of each wall area. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CWallConnectivitySet : public CTableRecordset
{
public:
    explicit CWallConnectivitySet(CADODataBase* pDatabase);
    ~CWallConnectivitySet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Wall;
    LONG NumPoints = 0;
    CString Point1;
    CString Point2;
    CString Point3;
    CString Point4;
    CString Pt1Story;
    CString Pt2Story;
    CString Pt3Story;
    CString Pt4Story;
};
