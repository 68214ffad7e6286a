// CFrameAssignmentsSummarySet: row class of "[Frame Assignments Summary]":
// the sections and assignments of every frame line on every story. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameAssignmentsSummarySet : public CTableRecordset
{
public:
    explicit CFrameAssignmentsSummarySet(CADODataBase* pDatabase);
    ~CFrameAssignmentsSummarySet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Line;
    CString AnalysisSect;
    CString AutoMesh;
    CString AutoSelect;
    float AxisAngle = 0.0f;
    CString DesignSect;
    float Length = 0.0f;
    CString LineType;
    CString Springs;
    CString TCLimits;
    CString TempLoads;
    CString UserOffsets;
    CString DistLoads;
    CString Hinges;
    CString Link;
    float MassPerLen = 0.0f;
    float MaxStaSpcg = 0.0f;
    LONG MinNumSta = 0;
    CString Pier;
    CString PointLoads;
    CString PropMods;
    CString Releases;
    CString Spandrel;
};
