// CFrameDesignOverwritesOldSet: row class of "[Overwrites - Concrete Frame Design - Chinese 2002]":
// the concrete frame design overwrites in the layout of versions below 9.1.6. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameDesignOverwritesOldSet : public CTableRecordset
{
public:
    explicit CFrameDesignOverwritesOldSet(CADODataBase* pDatabase);
    ~CFrameDesignOverwritesOldSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    float AFMF = 0.0f;
    float BmGravFact = 0.0f;
    CString ColLoc;
    CString CornerCol;
    CString DesignSec;
    float DualSMF = 0.0f;
    CString Line;
    CString LineType;
    float MMF = 0.0f;
    CString SDGrade;
    float SMF = 0.0f;
    CString Story;
    float TorsCover = 0.0f;
    float TorsMod = 0.0f;
    float TorsZeta = 0.0f;
    CString TransObj;
    float XKMajor = 0.0f;
    float XKMinor = 0.0f;
    float XLMajor = 0.0f;
    float XLMinor = 0.0f;
};
