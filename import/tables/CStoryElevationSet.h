// CStoryElevationSet: row class of "[Story Data]":
// the story names and elevations, for the support reactions. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CStoryElevationSet : public CTableRecordset
{
public:
    explicit CStoryElevationSet(CADODataBase* pDatabase);
    ~CStoryElevationSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    float Elevation = 0.0f;
};
