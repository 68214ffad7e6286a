// CAreaAssignmentsSummarySet: row class of "[Area Assignments Summary]":
// the sections, piers and spandrels assigned to every area. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CAreaAssignmentsSummarySet : public CTableRecordset
{
public:
    explicit CAreaAssignmentsSummarySet(CADODataBase* pDatabase);
    ~CAreaAssignmentsSummarySet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Area;
    CString AreaType;
    float AxisAngle = 0.0f;
    float CentroidX = 0.0f;
    float CentroidY = 0.0f;
    float CentroidZ = 0.0f;
    CString Diaphragm;
    float MassPerArea = 0.0f;
    CString MeshOption;
    float NumCorners = 0.0f;
    float ObjectArea = 0.0f;
    float Perimeter = 0.0f;
    CString Pier;
    float PolarInertia = 0.0f;
    CString Section;
    CString SectionType;
    CString Spandrel;
    CString SpandStory;
    CString Springs;
    CString StiffMod;
    CString Story;
    CString TempLoad;
    CString UnifLoad;
    CString WindPress;
};
