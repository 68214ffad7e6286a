// CBeamDesignForcesSet: row class of the grouping query over "[Beam Design Forces]":
// a row of the grouping query over the beam design forces: the largest |V2| of a story's beam. One public member per column, named after it; texts empty, numbers 0 until a row loads.
#pragma once

#include "import/db/CTableRecordset.h"

class CBeamDesignForcesSet : public CTableRecordset
{
public:
    explicit CBeamDesignForcesSet(CADODataBase* pDatabase);
    ~CBeamDesignForcesSet() override {}

    CString GetDefaultSQL() override;
    void DoFieldExchange() override;
    // A fixed text that nothing calls: every row set works on its database's connection.
    virtual CString GetDefaultConnect();

    CString Beam;
    CString Story;
    double max_v2 = 0.0;
};
