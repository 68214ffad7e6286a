// CSpandrelShearDataSet: row class of "[Shearwalls - Spandrel Shear Data - Chinese 2002]":
// the spandrel shear results of every station. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CSpandrelShearDataSet : public CTableRecordset
{
public:
    explicit CSpandrelShearDataSet(CADODataBase* pDatabase);
    ~CSpandrelShearDataSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString SpandLbl;
    CString StnLoc;
    float AVert = 0.0f;
    float AHorz = 0.0f;
    CString ShearCombo;
    float Vu = 0.0f;
    float CapVc = 0.0f;
    float CapVs = 0.0f;
    float CapVn = 0.0f;
    CString Message;
};
