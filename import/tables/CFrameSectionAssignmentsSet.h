// CFrameSectionAssignmentsSet: row class of "[Frame Section Assignments]":
// the analysis and design sections of frame lines. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameSectionAssignmentsSet : public CTableRecordset
{
public:
    explicit CFrameSectionAssignmentsSet(CADODataBase* pDatabase);
    ~CFrameSectionAssignmentsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Line;
    CString LineType;
    CString SectionType;
    CString AutoSelect;
    CString AnalysisSect;
    CString DesignProc;
    CString DesignSect;
};
