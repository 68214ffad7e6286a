// CSpandrelSectionPropertiesSet: row class of "[Spandrel Section Properties]":
// the depths and thicknesses of the spandrel sections. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CSpandrelSectionPropertiesSet : public CTableRecordset
{
public:
    explicit CSpandrelSectionPropertiesSet(CADODataBase* pDatabase);
    ~CSpandrelSectionPropertiesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Spandrel;
    LONG NumAreaObj = 0;
    LONG NumLineObj = 0;
    float Length = 0.0f;
    float DepthLeft = 0.0f;
    float ThickLeft = 0.0f;
    float DepthRight = 0.0f;
    float ThickRight = 0.0f;
    CString Material;
    float CGLeftX = 0.0f;
    float CGLeftY = 0.0f;
    float CGLeftZ = 0.0f;
    float CGRightX = 0.0f;
    float CGRightY = 0.0f;
    float CGRightZ = 0.0f;
};
