// Fixtures for the overlap-group tests: boundary elements built directly on the small story of
// WallColumnTest and grouped by hand, the way the story's grouping makes its groups.
#pragma once

#include "tests/wallcolumns/WallColumnFixture.h"

#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"

class OverlapGroupTest : public WallColumnTest
{
protected:
    // Two Rects facing each other on one wall of length wallLength (200 thick), at its two ends:
    // "YAZ<1>" (constrained) at the start, "GAZ<2>" (constructional) at the end.
    void BuildTwoRects(double wallLength)
    {
        wall = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(wallLength, 0));
        start = builder.BuildRectWallColumn(1, wall, EDGE_CONSTRAINED, "1F", CPoint2d(0, 0), 1);
        end = builder.BuildRectWallColumn(0, wall, EDGE_CONSTRUCTIONAL, "1F", CPoint2d(wallLength, 0), 1);
    }

    // A 500 x 500 column at (0, 3000) with wall Q2 running 900 east and Q3 900 north from it: a
    // constrained One on Q2, a constructional One on Q3 (only the column's square) and a Rect at
    // Q2's far end.
    void BuildColumnChain()
    {
        column = AddNamedColumn(*story, "KZ1", CPoint2d(0, 3000), 500, 500, 0);
        east = AddBriefWall(*story, "Q2", CPoint2d(0, 3000), CPoint2d(900, 3000));
        north = AddBriefWall(*story, "Q3", CPoint2d(0, 3000), CPoint2d(0, 3900));
        oneEast = builder.BuildOneWallColumn(east, column, 1, EDGE_CONSTRAINED, "1F", CPoint2d(0, 3000), 1);
        oneNorth = builder.BuildOneWallColumn(north, column, 1, EDGE_CONSTRUCTIONAL, "1F", CPoint2d(0, 3000), 1);
        farEnd = builder.BuildRectWallColumn(0, east, EDGE_CONSTRAINED, "1F", CPoint2d(900, 3000), 1);
    }

    // A group of the members with these free walls, id 5, held by the story.
    RbOverlappedWallColumn* Group(std::initializer_list<RbWallColumn*> members,
                                  std::initializer_list<tagFREE_WALL_INFO> freeWalls = {})
    {
        CWallColList elems;
        for (RbWallColumn* member : members)
            elems.Add(member);
        CFreeWallList frees;
        for (tagFREE_WALL_INFO record : freeWalls)
            frees.Add(record);
        RbOverlappedWallColumn* group = new RbOverlappedWallColumn(elems, frees);
        group->SetOwner(story);
        group->SetID(5);
        group->InitName();
        group->SetWallColType(WALLCOL_OVERLAPPED);
        group->Overlapped();
        RbOverlappedWallColumn* held = group;
        story->GetOverlappedWallColArray().Add(held);
        return group;
    }

    RbWallColumnBuilder builder{&data, 0};
    RbWall* wall = nullptr;
    RbRectWallColumn* start = nullptr;
    RbRectWallColumn* end = nullptr;
    RbColumn* column = nullptr;
    RbWall* east = nullptr;
    RbWall* north = nullptr;
    RbOneWallColumn* oneEast = nullptr;
    RbOneWallColumn* oneNorth = nullptr;
    RbRectWallColumn* farEnd = nullptr;
};
