#include "import/StoryLookup.h"

LONG CStoryLookup::IndexOf(const CString& name)
{
    if (m_asked && name == m_lastName)
        return m_lastIndex;
    m_lastIndex = m_structure.GetStoryIndexByName(name);
    m_lastName = name;
    m_asked = true;
    return m_lastIndex;
}

RbStory* CStoryLookup::Find(const CString& name)
{
    const LONG index = IndexOf(name);
    return index == RbStructure::kNoStory ? nullptr : m_structure.m_arStories[index];
}
