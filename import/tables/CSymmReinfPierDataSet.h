// CSymmReinfPierDataSet: row class of "[Shearwalls - UM/HC Symm Reinf Pier Data - Chinese 2002]":
// the pier reinforcement results of every leg and station. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CSymmReinfPierDataSet : public CTableRecordset
{
public:
    explicit CSymmReinfPierDataSet(CADODataBase* pDatabase);
    ~CSymmReinfPierDataSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString PierLbl;
    CString LegLbl;
    CString StnLoc;
    float LegX1 = 0.0f;
    float LegY1 = 0.0f;
    float LegX2 = 0.0f;
    float LegY2 = 0.0f;
    float EdgeMembLeft = 0.0f;
    float EdgeMembRt = 0.0f;
    float AsLeft = 0.0f;
    float AsRt = 0.0f;
    float AvShear = 0.0f;
    float Rho_vLeft = 0.0f;
    float Rho_vRt = 0.0f;
    float ShrZoneLeft = 0.0f;
    float ShrZoneRt = 0.0f;
    CString Message;
};
