// CControlParametersSet: row class of "[Control Parameters]":
// program name, version, units and merge tolerance of the export. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CControlParametersSet : public CTableRecordset
{
public:
    explicit CControlParametersSet(CADODataBase* pDatabase);
    ~CControlParametersSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString ProgramName;
    CString Version;
    CString CurrUnits;
    float MergeTol = 0.0f;
    CString UxDOF;
    CString UyDOF;
    CString UzDOF;
    CString RxDOF;
    CString RyDOF;
    CString RzDOF;
};
