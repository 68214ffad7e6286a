// CPointLoadsData: one point load on a frame member, as the analysis model gives it (texts as spelled
// there, numbers in database units), kept by its story and carried through the archive.
#pragma once

#include "model/members/RbBasic.h"

class CPointLoadsData : public RbBasic
{
public:
    CPointLoadsData();
    ~CPointLoadsData() override {}

    // The member base block, then the fields; one layout for every version. A short archive throws
    // and leaves the load as it was.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    CString m_strCase;
    CString m_strCaseType;    // empty when the case is not a static load case
    CString m_strStory;
    CString m_strLine;        // label of the loaded frame member
    int m_nLoadType;          // 0 "Force", 1 otherwise
    CString m_strDirection;
    float m_fRelDist;
    float m_fLoad;
    int m_nSpare;             // archived, set and read by nothing
};
