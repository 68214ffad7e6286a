// CMaterialPropertiesSet: row class of "[Material Properties]":
// the materials with their design types and strengths. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CMaterialPropertiesSet : public CTableRecordset
{
public:
    explicit CMaterialPropertiesSet(CADODataBase* pDatabase);
    ~CMaterialPropertiesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Material;
    CString Type;
    float Mass = 0.0f;
    float Weight = 0.0f;
    CString Dir;
    CString Plane;
    float E = 0.0f;
    float Poisson = 0.0f;
    float ThermCoeff = 0.0f;
    float G = 0.0f;
    CString DesignType;
    float SteelFy = 0.0f;
    float SteelFu = 0.0f;
    float SteelCost = 0.0f;
    float ConcFc = 0.0f;
    float RebarFy = 0.0f;
    float RebarFys = 0.0f;
    CString LtWtConc;
    float LtWtFact = 0.0f;
};
