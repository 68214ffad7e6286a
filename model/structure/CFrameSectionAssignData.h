// CFrameSectionAssignData: one row of the analysis model's frame-section assignments, carried by the
// structure through the model and its archive, with the end nodes of the beam of that label.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;

class CFrameSectionAssignData final
{
public:
    CFrameSectionAssignData() : m_nStartNode(0), m_nEndNode(0) {}
    CFrameSectionAssignData(const CFrameSectionAssignData& other) = default;
    CFrameSectionAssignData& operator=(const CFrameSectionAssignData& other) = default;
    ~CFrameSectionAssignData() {}

    // One layout for every version; a short archive throws and leaves the record as it was.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    CString m_strStory;
    CString m_strLine;
    CString m_strLineType;
    CString m_strSectionType;
    CString m_strAutoSelect;
    CString m_strAnalysisSect;
    CString m_strDesignProc;
    CString m_strDesignSect;
    int m_nStartNode;   // end node ids of the beam of that label, when the import finds one
    int m_nEndNode;

private:
    void LoadVersion1(CArchive& ar, WORD version);
};
