// The story's look-ups by name that relink boundary elements: case rules per look-up, empty names
// finding nothing, the order of the element arrays, and overlap groups never found.
#include "tests/wallcolumns/WallColumnFixture.h"

#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbXLWallColumn.h"

namespace {

template <class T>
T* Named(const char* name)
{
    T* element = new T;
    element->SetName(name);
    return element;
}

}  // namespace

TEST_F(WallColumnTest, WallLookupsDifferInCaseOnly)
{
    RbWall* wall = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(1000, 0));
    AddBriefWall(*story, "", CPoint2d(0, 0), CPoint2d(1000, 0));
    EXPECT_EQ(story->GetWallReifBriefByName("q1"), wall);
    EXPECT_EQ(story->GetWallForReifBriefByName("q1"), nullptr);
    EXPECT_EQ(story->GetWallForReifBriefByName("Q1"), wall);
    EXPECT_EQ(story->GetWallReifBriefByName(""), nullptr);
    EXPECT_EQ(story->GetWallForReifBriefByName(""), nullptr);
    EXPECT_EQ(story->GetColumnByName(""), nullptr);
    EXPECT_EQ(story->GetWallColByName(""), nullptr);
    // The story's own walls are not the brief's.
    RbWall* plain = new RbWall;
    plain->SetName("W9");
    story->GetWallArray().Add(plain);
    EXPECT_EQ(story->GetWallReifBriefByName("W9"), nullptr);
}

TEST_F(WallColumnTest, ElementLookupSearchesTheShapesInOrder)
{
    RbXLWallColumn* xl = Named<RbXLWallColumn>("E1");
    story->GetXLWallColumnArray().Add(xl);
    RbTWallColumn* t = Named<RbTWallColumn>("E1");
    story->GetTWallColumnArray().Add(t);
    EXPECT_EQ(story->GetWallColByName("e1"), t);   // T comes before XL
    RbRectWallColumn* rect = Named<RbRectWallColumn>("E1");
    story->GetRectWallColumnArray().Add(rect);
    EXPECT_EQ(story->GetWallColByName("E1"), rect);
    rect->SetDeleted(1);
    EXPECT_EQ(story->GetWallColByName("E1"), rect);   // deleted elements are found too

    RbOverlappedWallColumn* group = Named<RbOverlappedWallColumn>("G1");
    story->GetOverlappedWallColArray().Add(group);
    EXPECT_EQ(story->GetWallColByName("G1"), nullptr);
    story->GetWallColumnArray().Add(Named<RbWallColumn>("P1"));
    EXPECT_EQ(story->GetWallColByName("P1"), nullptr);   // nor the generic elements
}
