// CColumnSummarySet: row class of "[Concrete Design 1 - Column Summary Data - Chinese2002]":
// the concrete column design summary of every station. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CColumnSummarySet : public CTableRecordset
{
public:
    explicit CColumnSummarySet(CADODataBase* pDatabase);
    ~CColumnSummarySet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    float As = 0.0f;
    float AsMin = 0.0f;
    CString ColLine;
    CString DesignOpt;
    CString ErrMsg;
    float LambdaMajor = 0.0f;
    float LambdaMinor = 0.0f;
    float N_fc_A = 0.0f;  // "N/fc*A"
    CString N_fc_AMsg;  // "N/fc*AMsg"
    CString PMMCombo;
    float PMMRatio = 0.0f;
    float rhoVMajor = 0.0f;
    float rhoVMinor = 0.0f;
    CString SecID;
    CString Status;
    float StnLoc = 0.0f;
    CString Story;
    CString VMajCombo;
    float VMajRebar = 0.0f;
    CString VMinCombo;
    float VMinRebar = 0.0f;
    CString WarnMsg;
    float CornerRebarAs = 0.0f;
    float MidRebarAs = 0.0f;
};
