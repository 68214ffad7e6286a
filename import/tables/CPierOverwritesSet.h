// CPierOverwritesSet: row class of "[Pier Overwrites - Chinese 2002]":
// the design overwrites (seismic grades) of the piers. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CPierOverwritesSet : public CTableRecordset
{
public:
    explicit CPierOverwritesSet(CADODataBase* pDatabase);
    ~CPierOverwritesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString BotStrWall;  // "BotStrWall?"
    CString CompliShrWall;  // "CompliShrWall?"
    float DB1LeftBot = 0.0f;
    float DB1LeftTop = 0.0f;
    float DB1RtBot = 0.0f;
    float DB1RtTop = 0.0f;
    float DB2LeftBot = 0.0f;
    float DB2LeftTop = 0.0f;
    float DB2RtBot = 0.0f;
    float DB2RtTop = 0.0f;
    CString Design_Check;  // "Design/Check"
    CString DsgnActive;
    float MMF = 0.0f;
    CString MZRBarLayers;
    float MZVertRBarFy = 0.0f;
    CString MZVertRBarSize;
    float MZVertRBarSpcng = 0.0f;
    CString PierLbl;
    CString PierSecBot;
    CString PierSecTop;
    CString PierSecType;
    CString SeisGrade;
    CString ShortLimbWall;  // "ShortLimbWall?"
    float SMF = 0.0f;
    CString Story;
};
