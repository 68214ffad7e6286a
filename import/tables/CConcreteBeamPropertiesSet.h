// CConcreteBeamPropertiesSet: row class of "[Concrete Beam Properties]":
// the covers and reinforcement areas of the concrete beam sections. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CConcreteBeamPropertiesSet : public CTableRecordset
{
public:
    explicit CConcreteBeamPropertiesSet(CADODataBase* pDatabase);
    ~CConcreteBeamPropertiesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    float TopCover = 0.0f;
    float BotCover = 0.0f;
    float TopLeftArea = 0.0f;
    float TopRightArea = 0.0f;
    float BotLeftArea = 0.0f;
    float BotRightArea = 0.0f;
};
