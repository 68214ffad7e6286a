// Fixtures for the building-model tests: a data object whose process-wide state is put back after
// each case, and small builders for stories placed in a building.
#pragma once

#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"

#include <gtest/gtest.h>

class ModelTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetModelState(); }
};

// Appends a story named name, of height mm, numbered and linked to the story below it as the
// import leaves them.
inline RbStory* AddStory(RbStructure& building, const char* name, int height)
{
    RbStory* story = new RbStory(&building);
    story->SetName(name);
    int index = building.m_arStories.Add(story);
    story->GetLevel().byNumber = static_cast<BYTE>(index + 1);
    story->GetLevel().wHeight = static_cast<WORD>(height);
    story->GetLevel().byBelow = static_cast<BYTE>(index);
    return story;
}
