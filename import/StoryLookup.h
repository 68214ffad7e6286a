// CStoryLookup: the story that a table row names, found as the model finds it (the first story
// whose name equals the name without ASCII case, RbStructure::GetStoryIndexByName), for the steps
// that ask for the story of every row. The tables list their rows story by story, so the last name
// asked is kept with its answer; the structure's stories must stay as they are while it is in use
// (checked in builds with the cache checks on, platform/CacheCheck.h).
#pragma once

#include "model/structure/RbStructure.h"
#include "platform/CString.h"

class RbStory;

class CStoryLookup
{
public:
    // structure must outlive the lookup.
    explicit CStoryLookup(const RbStructure& structure) : m_structure(structure) {}

    // The index of the story of that name, or RbStructure::kNoStory.
    LONG IndexOf(const CString& name);
    // The story of that name, or null.
    RbStory* Find(const CString& name);

private:
    const RbStructure& m_structure;
    bool m_asked = false;
    CString m_lastName;  // byte for byte as last asked
    LONG m_lastIndex = RbStructure::kNoStory;
};
