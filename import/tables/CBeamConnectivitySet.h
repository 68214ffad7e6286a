// CBeamConnectivitySet: row class of "[Beam Connectivity Data]":
// the end points of each beam line. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CBeamConnectivitySet : public CTableRecordset
{
public:
    explicit CBeamConnectivitySet(CADODataBase* pDatabase);
    ~CBeamConnectivitySet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Beam;
    CString IEndPt;
    CString JEndPt;
};
