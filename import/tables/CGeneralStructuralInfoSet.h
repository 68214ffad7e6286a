// CGeneralStructuralInfoSet: row class of "[Preferences - General Structural Information]":
// the items of the general structural information (ground story, transfer story, tall building). One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CGeneralStructuralInfoSet : public CTableRecordset
{
public:
    explicit CGeneralStructuralInfoSet(CADODataBase* pDatabase);
    ~CGeneralStructuralInfoSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Item;
    CString Data;
};
