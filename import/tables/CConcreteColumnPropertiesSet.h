// CConcreteColumnPropertiesSet: row class of "[Concrete Column Properties]":
// the reinforcement layout of the concrete column sections. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CConcreteColumnPropertiesSet : public CTableRecordset
{
public:
    explicit CConcreteColumnPropertiesSet(CADODataBase* pDatabase);
    ~CConcreteColumnPropertiesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString ReinfConfig;
    CString LatReinf;
    float Cover = 0.0f;
    LONG NumBars3Dir = 0;
    LONG NumBars2Dir = 0;
    LONG NumBarsCirc = 0;
    CString BarSize;
    CString CornerBarSize;
    CString ReinfType;
};
