#include "import/StoryLookup.h"

#include "platform/CacheCheck.h"

#include <cassert>

LONG CStoryLookup::IndexOf(const CString& name)
{
    if (m_asked && name == m_lastName) {
        RC_CHECK_CACHE("importer story of the last name", m_lastIndex == m_structure.GetStoryIndexByName(name));
        return m_lastIndex;
    }
    m_lastIndex = m_structure.GetStoryIndexByName(name);
    m_lastName = name;
    m_asked = true;
    return m_lastIndex;
}

RbStory* CStoryLookup::Find(const CString& name)
{
    const LONG index = IndexOf(name);
    assert(index == RbStructure::kNoStory || (index >= 0 && index < m_structure.m_arStories.GetSize()));
    return index == RbStructure::kNoStory ? nullptr : m_structure.m_arStories[index];
}
