// CSpandrelOverwritesSet: row class of "[Spandrel Overwrites - Chinese 2002]":
// the design overwrites (seismic grades) of the spandrels. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CSpandrelOverwritesSet : public CTableRecordset
{
public:
    explicit CSpandrelOverwritesSet(CADODataBase* pDatabase);
    ~CSpandrelOverwritesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString SpandLbl;
    CString DsgnActive;
    CString SeisGrade;
    float SMF = 0.0f;
    float Length = 0.0f;
    float ThkLeft = 0.0f;
    float DepthLeft = 0.0f;
    float ThkRt = 0.0f;
    float DepthRt = 0.0f;
    float CovBotLeft = 0.0f;
    float CovBotRt = 0.0f;
    float CovTopLeft = 0.0f;
    float CovTopRt = 0.0f;
};
