// CFrameOffsetAssignmentsSet: row class of "[Frame Offset Assignments]":
// the end offsets assigned to frame lines. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameOffsetAssignmentsSet : public CTableRecordset
{
public:
    explicit CFrameOffsetAssignmentsSet(CADODataBase* pDatabase);
    ~CFrameOffsetAssignmentsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Line;
    CString LineType;
    CString AlongLength;
    float LengthI = 0.0f;
    float LengthJ = 0.0f;
    float RZFactor = 0.0f;
    float CardinalPoint = 0.0f;
    CString JtOffCSys;
    float JtOffsetXI = 0.0f;
    float JtOffsetYI = 0.0f;
    float JtOffsetZI = 0.0f;
    float JtOffsetXJ = 0.0f;
    float JtOffsetYJ = 0.0f;
    float JtOffsetZJ = 0.0f;
    CString Mirror2;
    CString TransStiff;
};
