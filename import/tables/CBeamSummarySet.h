// CBeamSummarySet: row class of "[Concrete Design 2 - Beam Summary Data - Chinese2002]":
// the concrete beam design summary of every station. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CBeamSummarySet : public CTableRecordset
{
public:
    explicit CBeamSummarySet(CADODataBase* pDatabase);
    ~CBeamSummarySet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    float AsBot = 0.0f;
    CString AsBotCombo;
    float AsMinBot = 0.0f;
    float AsMinTop = 0.0f;
    float AsTop = 0.0f;
    CString AsTopCombo;
    CString BayID;
    CString ErrMsg;
    float Lambda = 0.0f;
    float rhoV = 0.0f;
    CString SecID;
    CString Status;
    float StnLoc = 0.0f;
    CString Story;
    float TLngRebar = 0.0f;
    CString TLngCombo;
    CString TTrnCombo;
    float TTrnRebar = 0.0f;
    CString VCombo;
    float VRebar = 0.0f;
    CString WarnMsg;
};
