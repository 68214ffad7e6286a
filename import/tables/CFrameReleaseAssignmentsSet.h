// CFrameReleaseAssignmentsSet: row class of "[Frame Release Assignments]":
// the end releases assigned to frame lines. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameReleaseAssignmentsSet : public CTableRecordset
{
public:
    explicit CFrameReleaseAssignmentsSet(CADODataBase* pDatabase);
    ~CFrameReleaseAssignmentsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Line;
    CString LineType;
    CString M2;
    CString M3;
    CString P;
    CString Story;
    CString T;
    CString V2;
    CString V3;
};
