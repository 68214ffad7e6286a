// CSpandrelFlexureDataSet: row class of "[Shearwalls - Spandrel Flexure Data - Chinese 2002]":
// the spandrel flexure results of every station. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CSpandrelFlexureDataSet : public CTableRecordset
{
public:
    explicit CSpandrelFlexureDataSet(CADODataBase* pDatabase);
    ~CSpandrelFlexureDataSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString SpandLbl;
    CString StnLoc;
    float TopSteel = 0.0f;
    float TopStlRatio = 0.0f;
    CString TopStlCombo;
    float MuTop = 0.0f;
    float BotSteel = 0.0f;
    float BotStlRatio = 0.0f;
    CString BotStlCombo;
    float MuBot = 0.0f;
    CString Message;
};
