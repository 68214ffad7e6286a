// CDistributedLoadData: one distributed load on a frame member, as the analysis model gives it
// (texts as spelled there, numbers in database units), kept by its story and carried through the archive.
#pragma once

#include "model/members/RbBasic.h"

class CDistributedLoadData : public RbBasic
{
public:
    CDistributedLoadData();
    CDistributedLoadData(const CDistributedLoadData& other) = default;
    CDistributedLoadData& operator=(const CDistributedLoadData& other) = default;
    ~CDistributedLoadData() override {}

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
    float m_fRelDistA;
    float m_fRelDistB;
    float m_fLoadA;
    float m_fLoadB;
    float m_fAxisAngle;       // local-axis angle of the beam when the model gives one, else 0
};
