/*
 * Streams a message's four texts; loading fills a local message and assigns it only after the last
 * read succeeds.
 */
#include "model/structure/CDesignOutputMsg.h"

#include "platform/CArchive.h"

void CDesignOutputMsg::Save(CArchive& ar) const
{
    ar << m_strMember << m_strError << m_strStory << m_strWarning;
}

void CDesignOutputMsg::Load(CArchive& ar, WORD version)
{
    CDesignOutputMsg loaded;
    ar >> loaded.m_strMember >> loaded.m_strError >> loaded.m_strStory >> loaded.m_strWarning;
    *this = loaded;
}
