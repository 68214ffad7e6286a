// CWallAssignsSet: row class of "[Wall/Slab/Deck/Opening Assigns]":
// the section assigned to each wall, slab, deck and opening area. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CWallAssignsSet : public CTableRecordset
{
public:
    explicit CWallAssignsSet(CADODataBase* pDatabase);
    ~CWallAssignsSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Area;
    CString AreaType;
    CString Section;
    CString SectionType;
    CString Story;
};
