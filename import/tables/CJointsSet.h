// CJointsSet: row class of "[Objects and Elements - Joints]":
// the analysis joints with their global coordinates. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CJointsSet : public CTableRecordset
{
public:
    explicit CJointsSet(CADODataBase* pDatabase);
    ~CJointsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString JointElem;
    CString JointObject;
    CString Story;
    float GlobalX = 0.0f;
    float GlobalY = 0.0f;
    float GlobalZ = 0.0f;
};
