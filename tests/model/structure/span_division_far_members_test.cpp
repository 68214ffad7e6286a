// A span finds the members that cut it through a grid of their boxes: members standing anywhere
// along a span many cells long must cut it as they did when every member was tried, and a node
// made at a crossing that a member already names must be seen by the spans divided after it.
#include "tests/model/structure/StoryPlanFixture.h"

using NodePairs = std::vector<std::pair<int, int>>;

class SpanDivisionFarMembers : public StoryPlanFixture
{
};

TEST_F(SpanDivisionFarMembers, MembersAllAlongALongSpanCutIt)
{
    SetMergeTol(1.0f);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 60000.0, 0.0);
    AddSpan("B1", 1, 1, 2);
    Column(NodeAt(3, 13000.0, 0.0));
    Column(NodeAt(8, 25000.0, 300.0));                   // beside the span: no cut
    AddSpan("B2", 2, NodeAt(4, 47000.0, 6000.0), NodeAt(5, 47000.0, 0.0));
    AddWall(NodeAt(6, 30500.0, -3000.0), NodeAt(7, 30500.0, 3000.0), 200);
    story->DivideBeamSpan();

    const int crossing = structure.m_mapAxisNode.GetIdOfPoint(CPoint2d(30500.0, 0.0));
    ASSERT_NE(crossing, 0);
    EXPECT_EQ(PieceNodesOf(1), (NodePairs{{1, 3}, {3, crossing}, {crossing, 5}, {5, 2}}));
}

TEST_F(SpanDivisionFarMembers, ANodeMadeAtACrossingReachesTheMemberThatNamesIt)
{
    SetMergeTol(1.0f);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 1000.0, 0.0);
    NodeAt(3, 500.0, -500.0);
    NodeAt(4, 500.0, 500.0);
    AddSpan("BX", 1, 1, 2);
    AddSpan("BY", 2, 3, 4);
    // The column stands on node 5, which the map lacks until the crossing of BX and BY takes the
    // next free id, 5; its offset puts its top on BY, just off the crossing.
    RbColumn* column = Column(5);
    column->GetOffset(0) = CSize(0, 30);
    story->DivideBeamSpan();

    ASSERT_EQ(structure.m_mapAxisNode.GetIdOfPoint(CPoint2d(500.0, 0.0)), 5);
    EXPECT_EQ(PieceNodesOf(1), (NodePairs{{1, 5}, {5, 2}}));
    EXPECT_EQ(PieceNodesOf(2), (NodePairs{{3, 5}, {5, 4}}));
    // BX was divided before the node existed: its cut is the crossing's. BY meets the column first.
    EXPECT_EQ(Pieces(1)->GetPieces()[0]->GetOffset(1), CSize(0, 0));
    EXPECT_EQ(Pieces(2)->GetPieces()[0]->GetOffset(1), CSize(0, 30));
    EXPECT_EQ(Pieces(2)->GetPieces()[1]->GetOffset(0), CSize(0, 30));
}
