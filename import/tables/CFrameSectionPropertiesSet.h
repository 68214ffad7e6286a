// CFrameSectionPropertiesSet: row class of "[Frame Section Properties]":
// the frame sections with their shapes and dimensions. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameSectionPropertiesSet : public CTableRecordset
{
public:
    explicit CFrameSectionPropertiesSet(CADODataBase* pDatabase);
    ~CFrameSectionPropertiesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString SectionName;
    CString Material;
    CString FromFile;
    CString FileName;
    CString SectInFile;
    CString Shape;
    float Depth = 0.0f;
    float WidthTop = 0.0f;
    float ThickTop = 0.0f;
    float WebThick = 0.0f;
    float WidthBot = 0.0f;
    float ThickBot = 0.0f;
    float Area = 0.0f;
    float TorsionConst = 0.0f;
    float I33 = 0.0f;
    float I22 = 0.0f;
    float A2 = 0.0f;
    float A3 = 0.0f;
    float S33 = 0.0f;
    float S22 = 0.0f;
    float Z33 = 0.0f;
    float Z22 = 0.0f;
    float R33 = 0.0f;
    float R22 = 0.0f;
    float TotalWt = 0.0f;
    float TotalMass = 0.0f;
    CString ConcCol;
    CString ConcBeam;
    float AMOD = 0.0f;
    float A2MOD = 0.0f;
    float A3MOD = 0.0f;
    float JMOD = 0.0f;
    float I2MOD = 0.0f;
    float I3MOD = 0.0f;
    float MMOD = 0.0f;
    float WMOD = 0.0f;
};
