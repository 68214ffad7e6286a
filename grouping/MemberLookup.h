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

// The first beam group of the story with that id.
inline RbBeamGroup* BeamGroupIn(RbStructure& structure, int story, int id)
{
    RbStory* s = StoryOfIndex(structure, story);
    const int index = s != nullptr ? s->FindBeamGroupIndex(id) : -1;
    return index >= 0 ? s->GetBeamGroupArray()[index] : nullptr;
}

// The first column of the story with that id (its node).
inline RbColumn* ColumnIn(RbStructure& structure, int story, int id)
{
    RbStory* s = StoryOfIndex(structure, story);
    const int index = s != nullptr ? s->FindColumnIndex(id) : -1;
    return index >= 0 ? s->GetColumnArray()[index] : nullptr;
}
