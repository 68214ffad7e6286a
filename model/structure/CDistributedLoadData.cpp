/*
 * Archives a distributed load as its member base block followed by its own texts and numbers, and
 * reads them back in the same order.
 */
#include "model/structure/CDistributedLoadData.h"

#include "platform/CArchive.h"

CDistributedLoadData::CDistributedLoadData()
    : RbBasic(0), m_nLoadType(0), m_fRelDistA(0.0f), m_fRelDistB(0.0f), m_fLoadA(0.0f), m_fLoadB(0.0f),
      m_fAxisAngle(0.0f)
{
}

void CDistributedLoadData::Save(CArchive& ar) const
{
    RbBasic::Save(ar);
    ar << m_strCase << m_strCaseType << m_strStory << m_strLine << m_nLoadType << m_strDirection;
    ar << m_fRelDistA << m_fRelDistB << m_fLoadA << m_fLoadB << m_fAxisAngle;
}

void CDistributedLoadData::Load(CArchive& ar, WORD version)
{
    // Starting from a copy means any base state that RbBasic::Load does not read survives the
    // final assignment.
    CDistributedLoadData loaded(*this);
    loaded.RbBasic::Load(ar, version);
    ar >> loaded.m_strCase >> loaded.m_strCaseType >> loaded.m_strStory >> loaded.m_strLine
       >> loaded.m_nLoadType >> loaded.m_strDirection;
    ar >> loaded.m_fRelDistA >> loaded.m_fRelDistB >> loaded.m_fLoadA >> loaded.m_fLoadB >> loaded.m_fAxisAngle;
    *this = loaded;
}
