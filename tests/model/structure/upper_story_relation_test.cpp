// Columns and walls against the story above: a column is continued when a column above holds its
// upper node (the search resuming at the last match, both arrays left in plan order), a wall when a
// wall above lies on its line within 1 mm.
#include "tests/model/structure/ModelFixture.h"

namespace {

class UpperStory : public ModelTest
{
protected:
    UpperStory() : lower(*AddStory(data, "1F", 3000)), upper(*AddStory(data, "2F", 3000)) {}

    // A column standing at (x, y) whose upper node is the same plan point.
    RbColumn* Column(RbStory& story, double x, double y, int size)
    {
        int n = Node(data, x, y);
        return AddColumn(story, n, n, size);
    }
    std::vector<int> RelOf(RbStory& story)
    {
        std::vector<int> rel;
        for (int i = 0; i < story.GetColumnArray().GetSize(); ++i)
            rel.push_back(story.GetColumnArray()[i]->GetRelToUp());
        return rel;
    }
    std::vector<int> Ids(RbStory& story)
    {
        std::vector<int> ids;
        for (int i = 0; i < story.GetColumnArray().GetSize(); ++i)
            ids.push_back(story.GetColumnArray()[i]->GetID());
        return ids;
    }

    RbDataObj data;
    RbStory& lower;
    RbStory& upper;
};

}  // namespace

TEST_F(UpperStory, ColumnsUnderColumnsAndBothArraysSorted)
{
    RbColumn* c3 = Column(lower, 6000, 0, 500);
    RbColumn* c1 = Column(lower, 0, 6000, 500);
    RbColumn* c2 = Column(lower, 0, 0, 500);
    RbColumn* u2 = Column(upper, 6000, 100, 400);   // holds c3's top
    RbColumn* u1 = Column(upper, 0, 0, 400);        // holds c2's top
    data.UpdateColumnInfo(0);

    // x first, then y.
    EXPECT_EQ(Ids(lower), (std::vector<int>{c2->GetID(), c1->GetID(), c3->GetID()}));
    EXPECT_EQ(Ids(upper), (std::vector<int>{u1->GetID(), u2->GetID()}));
    EXPECT_EQ(RelOf(lower), (std::vector<int>{0, 1, 0}));

    // The top story has nothing above it.
    data.UpdateColumnInfo(1);
    EXPECT_EQ(RelOf(upper), (std::vector<int>{1, 1}));
}

TEST_F(UpperStory, ColumnsUnderAnEmptyStoryAreNotContinued)
{
    Column(lower, 0, 0, 500);
    Column(lower, 1000, 0, 500);
    data.UpdateColumnInfo(0);
    EXPECT_EQ(RelOf(lower), (std::vector<int>{1, 1}));
}

// The search for each column resumes at the last match: a column above that comes earlier in plan
// order is not looked at again.
TEST_F(UpperStory, SearchResumesAtTheLastMatch)
{
    Column(lower, 0, 1000, 100);     // L1, under U2 only
    Column(lower, 100, 0, 100);      // L2, under U1 only
    Column(upper, 0, 0, 300);        // U1: x -150..150, y -150..150
    Column(upper, 50, 1000, 300);    // U2: x -100..200, y 850..1150
    data.UpdateColumnInfo(0);
    EXPECT_EQ(RelOf(lower), (std::vector<int>{0, 1}));
}

// A column whose upper node is missing from the map has nothing above it; it sorts as the origin.
TEST_F(UpperStory, ColumnWithoutUpperNodeIsNotContinued)
{
    int n = Node(data, 0, 0);
    AddColumn(lower, n, 999, 500);
    Column(upper, 0, 0, 400);
    data.UpdateColumnInfo(0);
    EXPECT_EQ(RelOf(lower), (std::vector<int>{1}));
}

TEST_F(UpperStory, WallsCollinearWithinOneMillimetre)
{
    int a = Node(data, 0, 0), b = Node(data, 3000, 0);
    RbWall* wall = AddWall(lower, 1, a, b);
    RbWall* offset = AddWall(lower, 2, Node(data, 0, 500), Node(data, 3000, 500));
    // Above: on the same line but beyond the lower wall's ends, and 1.0 mm off the second line.
    AddWall(upper, 11, Node(data, 5000, 0), Node(data, 9000, 0));
    AddWall(upper, 12, Node(data, 0, 501), Node(data, 3000, 501));

    data.UpdateWallInfo(0);
    EXPECT_EQ(wall->GetRelToUp(), 0);
    EXPECT_EQ(offset->GetRelToUp(), 1);

    data.UpdateWallInfo(1);
    for (int i = 0; i < upper.GetWallArray().GetSize(); ++i)
        EXPECT_EQ(upper.GetWallArray()[i]->GetRelToUp(), 1);

    upper.GetWallArray().DeleteAll();
    data.UpdateWallInfo(0);
    EXPECT_EQ(wall->GetRelToUp(), 1);
}
