// CFrameAutoMeshSet: row class of "[Frame Auto Mesh]":
// the automatic meshing option of frame lines. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameAutoMeshSet : public CTableRecordset
{
public:
    explicit CFrameAutoMeshSet(CADODataBase* pDatabase);
    ~CFrameAutoMeshSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Line;
    CString LineType;
    CString AutoMesh;
};
