// CStoryDataSet: row class of "[Story Data]":
// the stories with their heights, elevations and similar stories. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CStoryDataSet : public CTableRecordset
{
public:
    explicit CStoryDataSet(CADODataBase* pDatabase);
    ~CStoryDataSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    float Height = 0.0f;
    float Elevation = 0.0f;
    CString SimilarTo;
};
