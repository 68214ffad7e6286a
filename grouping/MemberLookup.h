// How the merges find their members in the building: a story by index, a beam group or a column by
// id in a story; null wherever the index or the id leads nowhere.
#pragma once

#include "model/members/RbBeamGroup.h"
#include "model/members/RbColumn.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

inline RbStory* StoryOfIndex(RbStructure& structure, int index)
{
    CMyArray<RbStory*, RbStory*>& stories = structure.m_arStories;
    return index >= 0 && index < stories.GetSize() ? stories[index] : nullptr;
}

template <class T>
T* MemberOfId(CMyArray<T*, T*>& members, int id)
{
    const int index = members.FindIndexByID(id);
    return index >= 0 ? members[index] : nullptr;
}

// The first beam group of the story with that id.
inline RbBeamGroup* BeamGroupIn(RbStructure& structure, int story, int id)
{
    RbStory* s = StoryOfIndex(structure, story);
    return s != nullptr ? MemberOfId(s->GetBeamGroupArray(), id) : nullptr;
}

// The first column of the story with that id (its node).
inline RbColumn* ColumnIn(RbStructure& structure, int story, int id)
{
    RbStory* s = StoryOfIndex(structure, story);
    return s != nullptr ? MemberOfId(s->GetColumnArray(), id) : nullptr;
}
