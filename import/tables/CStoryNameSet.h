// CStoryNameSet: row class without a table:
// a row of the non-prismatic join query (a story and a line name); it has no table. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CStoryNameSet : public CTableRecordset
{
public:
    explicit CStoryNameSet(CADODataBase* pDatabase);
    ~CStoryNameSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Name;
};
