// Fixtures for the building-model tests: a data object whose process-wide state is put back after
// each case, and builders that place stories and members in a building as the import leaves them.
#pragma once

#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <gtest/gtest.h>

class ModelTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetModelState(); }
};

// Appends a story named name, of height mm, numbered and linked to the story below it.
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

// The id of the building's node at (x, y), made when there is none.
inline int Node(RbStructure& building, double x, double y)
{
    return building.m_mapAxisNode.Add(CPoint2d(x, y));
}

inline CPoint2d PointOf(const RbStructure& building, int node)
{
    CPoint2d pt;
    building.m_mapAxisNode.GetPointOfId(node, &pt);
    return pt;
}

// A column standing on node (its id) whose top is upperNode, of own size x × y (y 0: square).
inline RbColumn* AddColumn(RbStory& story, int node, int upperNode, int x, int y = 0)
{
    RbColumn* column = new RbColumn;
    column->SetOwner(&story);
    column->SetNode(node);
    column->SetUpperNode(upperNode);
    column->SetSize((static_cast<DWORD>(y) << 16) | static_cast<DWORD>(x));
    story.GetColumnArray().Add(column);
    return column;
}

// A wall between two nodes, with its end points taken from the building's map.
inline RbWall* AddWall(RbStory& story, int id, int start, int end, int thickness = 200)
{
    RbWall* wall = new RbWall;
    wall->SetOwner(&story);
    wall->SetID(id);
    wall->SetWallData(start, end, thickness);
    wall->m_ptStart = PointOf(*story.GetOwner(), start);
    wall->m_ptEnd = PointOf(*story.GetOwner(), end);
    wall->SetPosPoint();
    story.GetWallArray().Add(wall);
    return wall;
}

inline RbSpandrel* AddSpandrel(RbStory& story, int id, int start, int end)
{
    RbSpandrel* spandrel = new RbSpandrel;
    spandrel->SetOwner(&story);
    spandrel->SetID(id);
    spandrel->SetStartNode(start);
    spandrel->SetEndNode(end);
    story.GetSpandrelArray().Add(spandrel);
    return spandrel;
}

inline RbBeamSpan* NewSpan(RbStory& story, const char* name, int id, int start, int end)
{
    RbBeamSpan* span = new RbBeamSpan;
    span->SetOwner(&story);
    span->SetName(name);
    span->SetID(id);
    span->SetStartNode(start);
    span->SetEndNode(end);
    span->SetSize((600u << 16) | 300u);
    return span;
}
