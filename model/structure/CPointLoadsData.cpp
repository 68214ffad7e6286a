/*
 * Archives a point load behind its base class's block, with Load reading the sequence that Save
 * writes and assigning the result last.
 */
#include "model/structure/CPointLoadsData.h"

#include "platform/CArchive.h"

CPointLoadsData::CPointLoadsData() : RbBasic(0), m_nLoadType(0), m_fRelDist(0.0f), m_fLoad(0.0f), m_nSpare(0)
{
}

void CPointLoadsData::Save(CArchive& ar) const
{
    RbBasic::Save(ar);
    ar << m_strCase << m_strCaseType << m_strStory << m_strLine << m_nLoadType << m_strDirection;
    ar << m_fRelDist << m_fLoad << m_nSpare;
}

void CPointLoadsData::Load(CArchive& ar, WORD version)
{
    CPointLoadsData loaded(*this);
    // Qualified so that it reads just the base block; a plain Load would call this override again
    // without end.
    loaded.RbBasic::Load(ar, version);
    ar >> loaded.m_strCase >> loaded.m_strCaseType >> loaded.m_strStory >> loaded.m_strLine
       >> loaded.m_nLoadType >> loaded.m_strDirection;
    ar >> loaded.m_fRelDist >> loaded.m_fLoad >> loaded.m_nSpare;
    *this = loaded;
}
