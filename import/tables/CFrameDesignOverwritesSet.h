// CFrameDesignOverwritesSet: row class of "[Overwrites - Concrete Frame Design - Chinese 2002]":
// the concrete frame design overwrites in the layout of version 9.1.6 and later. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CFrameDesignOverwritesSet : public CTableRecordset
{
public:
    explicit CFrameDesignOverwritesSet(CADODataBase* pDatabase);
    ~CFrameDesignOverwritesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Story;
    CString Line;
    CString LineType;
    CString DesignSec;
    CString SDGrade;
    float DualSMF = 0.0f;
    float MMF = 0.0f;
    float SMF = 0.0f;
    float AFMF = 0.0f;
    CString ColLoc;
    CString TransObj;
    CString CornerCol;
    float BmGravFact = 0.0f;
    float LMajor = 0.0f;
    float LMinor = 0.0f;
    float KMajor = 0.0f;
    float KMinor = 0.0f;
    float KMajorGrav = 0.0f;
    float KMinorGrav = 0.0f;
    float TorsionMF = 0.0f;
    float TorsZeta = 0.0f;
    float TorsCover = 0.0f;
};
