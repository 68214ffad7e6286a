// CShellSectionPropertiesSet: row class of "[Shell Section Properties]":
// the wall, slab and deck sections with their thicknesses. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CShellSectionPropertiesSet : public CTableRecordset
{
public:
    explicit CShellSectionPropertiesSet(CADODataBase* pDatabase);
    ~CShellSectionPropertiesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Section;
    CString Material;
    CString Type;
    CString OneWay;
    float MembThick = 0.0f;
    float BendThick = 0.0f;
    float TotalWt = 0.0f;
    float TotalMass = 0.0f;
    float F11MOD = 0.0f;
    float F22MOD = 0.0f;
    float F12MOD = 0.0f;
    float M11MOD = 0.0f;
    float M22MOD = 0.0f;
    float M12MOD = 0.0f;
    float V13MOD = 0.0f;
    float V23MOD = 0.0f;
    float MMOD = 0.0f;
    float WMOD = 0.0f;
};
