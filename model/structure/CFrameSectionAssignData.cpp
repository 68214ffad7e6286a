/*
 * Archives one record as eight strings and two ints. Load reads into a scratch record and assigns
 * it only after the last field.
 */
#include "model/structure/CFrameSectionAssignData.h"

#include "platform/CArchive.h"

void CFrameSectionAssignData::Save(CArchive& ar) const
{
    ar << m_strStory << m_strLine << m_strLineType << m_strSectionType << m_strAutoSelect
       << m_strAnalysisSect << m_strDesignProc << m_strDesignSect;
    ar << m_nStartNode << m_nEndNode;
}

void CFrameSectionAssignData::Load(CArchive& ar, WORD version)
{
    CFrameSectionAssignData loaded;
    loaded.LoadVersion1(ar, version);
    *this = loaded;
}

void CFrameSectionAssignData::LoadVersion1(CArchive& ar, WORD version)
{
    // The stream names no field, so this order must stay the same as in Save.
    ar >> m_strStory >> m_strLine >> m_strLineType >> m_strSectionType >> m_strAutoSelect
       >> m_strAnalysisSect >> m_strDesignProc >> m_strDesignSect;
    ar >> m_nStartNode >> m_nEndNode;
}
