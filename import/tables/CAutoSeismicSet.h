// CAutoSeismicSet: row class of "[Auto Seismic Chinese 2002]":
// the automatic seismic load cases. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CAutoSeismicSet : public CTableRecordset
{
public:
    explicit CAutoSeismicSet(CADODataBase* pDatabase);
    ~CAutoSeismicSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Case;
    CString Dir;
    float EccRatio = 0.0f;
    CString EccOverrides;
    CString PeriodCalc;
    float UserT1 = 0.0f;
    CString TopStory;
    CString BotStory;
    float AlphaMax = 0.0f;
    float DampRatio = 0.0f;
    float Tg = 0.0f;
    CString SI;
    float PTDF = 0.0f;
    float ENHANCEFAC = 0.0f;
    CString TUsed;
    CString WeightUsed;
    CString BaseShear;
    CString FtUsed;
};
