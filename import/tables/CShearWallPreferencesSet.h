// CShearWallPreferencesSet: row class of "[Preferences - Shear Wall Design - Chinese 2002]":
// the shear-wall design preferences. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CShearWallPreferencesSet : public CTableRecordset
{
public:
    explicit CShearWallPreferencesSet(CADODataBase* pDatabase);
    ~CShearWallPreferencesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    float ImpFactor = 0.0f;
    CString SeisGrade;
    float VDRebarRatio = 0.0f;
    CString VDBarSize;
    float IP_Max = 0.0f;  // "IP-Max"
    float IP_Min = 0.0f;  // "IP-Min"
    float EdMbPT_Max = 0.0f;  // "EdMbPT-Max"
    float EdMbPC_Max = 0.0f;  // "EdMbPC-Max"
    CString RebarAUnits;
    CString RebarA_LUnits;  // "RebarA/LUnits"
    CString THDesign;
    LONG NumCurves = 0;
    LONG NumPoints = 0;
    CString minEcc;
    float UFLimit = 0.0f;
};
