// Beam spans cut at the columns under them and at the beams and walls that land on them or cross
// them: the pieces, their names and ids, the nodes made at crossings and the cuts merged or ordered.
#include "tests/model/structure/StoryPlanFixture.h"

using NodePairs = std::vector<std::pair<int, int>>;

class SpanDivisionTest : public StoryPlanFixture
{
protected:
    // A 9 m span from node 1 (0, 0) to node 2 (9000, 0).
    RbBeamSpan* NineMetreSpan()
    {
        NodeAt(1, 0.0, 0.0);
        NodeAt(2, 9000.0, 0.0);
        return AddSpan("B1", 5, 1, 2);
    }
};

TEST_F(SpanDivisionTest, NineMetreSpanOverTwoInnerColumnsGivesThreePieces)
{
    SetMergeTol(1.0f);
    RbBeamSpan* span = NineMetreSpan();
    Column(NodeAt(3, 6000.0, 0.0));
    Column(NodeAt(4, 3000.0, 0.0));
    EXPECT_EQ(story->DivideBeamSpan(), 0);

    ASSERT_EQ(story->GetBeamSpanArray().GetSize(), 1);
    EXPECT_EQ(span->GetStartNode(), 1);
    EXPECT_EQ(span->GetEndNode(), 2);
    EXPECT_EQ(PieceNodesOf(5), (NodePairs{{1, 4}, {4, 3}, {3, 2}}));
    RbBeamSpan::SpanArray& pieces = Pieces(5)->GetPieces();
    EXPECT_EQ(pieces[0]->GetName(), CString("B1"));
    EXPECT_EQ(pieces[1]->GetName(), CString("B1(2)"));
    EXPECT_EQ(pieces[2]->GetName(), CString("B1(3)"));
    EXPECT_EQ(pieces[0]->GetID(), 5);
    EXPECT_EQ(pieces[1]->GetID(), (5 + 0) | 8000000);
    EXPECT_EQ(pieces[2]->GetID(), (5 + 1) | 8000000);
    EXPECT_EQ(pieces[1]->GetParentID(), 5);
    // The story's look-up by id finds the pieces, not the span.
    EXPECT_EQ(story->GetComponentPtr(8000005, COMPONENT_BEAMSPAN), pieces[1]);
}

TEST_F(SpanDivisionTest, SpanWithNothingOnItKeepsNoContainer)
{
    SetMergeTol(1.0f);
    RbBeamSpan* span = NineMetreSpan();
    Column(NodeAt(3, 3000.0, 800.0));   // beside the span
    story->DivideBeamSpan();
    EXPECT_EQ(Pieces(5), nullptr);
    EXPECT_EQ(story->GetComponentPtr(5, COMPONENT_BEAMSPAN), span);
}

// Columns at the span's own ends never cut it: within the merge tolerance, and with the tolerance
// still 0 (before an import), where the fine point test does not tell an end from the inside.
TEST_F(SpanDivisionTest, ColumnsAtTheSpanEndsDoNotCutIt)
{
    const struct { float tol; double x; } cases[] = {{10.0f, 5.0}, {10.0f, 8995.0}, {0.0f, 0.0}, {0.0f, 9000.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        story->GetBeamSpanArray().DeleteAll();
        story->GetColumnArray().DeleteAll();
        SetMergeTol(c.tol);
        NineMetreSpan();
        Column(NodeAt(3, c.x, 0.0));
        story->DivideBeamSpan();
        EXPECT_EQ(Pieces(5), nullptr);
    }
}

TEST_F(SpanDivisionTest, CrossingBeamsCutEachOtherAtOneNewNode)
{
    SetMergeTol(1.0f);
    NodeAt(1, 0.0, 200.2);
    NodeAt(2, 1000.0, 200.2);
    NodeAt(3, 450.7, -300.0);
    NodeAt(4, 450.7, 700.0);
    AddSpan("BX", 1, 1, 2);
    AddSpan("BY", 2, 3, 4);
    const int before = MapSize();
    story->DivideBeamSpan();

    ASSERT_EQ(MapSize(), before + 1);
    const int crossing = structure.m_mapAxisNode.GetIdOfPoint(CPoint2d(450.0, 200.0));
    ASSERT_NE(crossing, 0);
    EXPECT_EQ(PieceNodesOf(1), (NodePairs{{1, crossing}, {crossing, 2}}));
    EXPECT_EQ(PieceNodesOf(2), (NodePairs{{3, crossing}, {crossing, 4}}));
}

TEST_F(SpanDivisionTest, CrossingTakesANodeWithin100mm)
{
    SetMergeTol(1.0f);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 1000.0, 0.0);
    NodeAt(3, 500.0, -500.0);
    NodeAt(4, 500.0, 500.0);
    NodeAt(9, 530.0, 60.0);   // 67 mm from the crossing, on neither beam
    AddSpan("BX", 1, 1, 2);
    AddSpan("BY", 2, 3, 4);
    story->DivideBeamSpan();
    EXPECT_EQ(MapSize(), 5);
    EXPECT_EQ(PieceNodesOf(1), (NodePairs{{1, 9}, {9, 2}}));
}

// Segments that pass the side tests but whose lines the intersection takes for parallel have no
// crossing point: they give no cut and no node.
TEST_F(SpanDivisionTest, GrazingBeamWithoutACrossingPointGivesNoCut)
{
    SetMergeTol(0.0f);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 10000.0, 0.0);
    NodeAt(3, 0.0, -0.001);
    NodeAt(4, 10000.0, 0.001);
    AddSpan("B1", 1, 1, 2);
    AddSpan("B2", 2, 3, 4);
    story->DivideBeamSpan();
    EXPECT_EQ(MapSize(), 4);
    EXPECT_EQ(Pieces(1), nullptr);
}

TEST_F(SpanDivisionTest, ColumnAndBeamEndWithin100mmGiveOneCut)
{
    SetMergeTol(1.0f);
    NineMetreSpan();
    Column(NodeAt(3, 3000.0, 0.0));
    NodeAt(4, 3060.0, 0.0);
    NodeAt(5, 3060.0, 5000.0);
    AddSpan("B2", 7, 5, 4);   // a secondary beam ending on the span 60 mm from the column
    story->DivideBeamSpan();
    EXPECT_EQ(PieceNodesOf(5), (NodePairs{{1, 3}, {3, 2}}));
}

TEST_F(SpanDivisionTest, BeamEndingInsideCutsAtItsEndNodeWithItsOffset)
{
    SetMergeTol(1.0f);
    NineMetreSpan();
    NodeAt(3, 4000.0, 0.0);
    NodeAt(4, 4000.0, 5000.0);
    NodeAt(6, 0.0, 5000.0);
    RbBeamSpan* tee = AddSpan("B2", 7, 4, 3);
    tee->GetOffset(1) = CSize(25, 0);
    AddSpan("B3", 8, 1, 6);   // meets the span only at its start node: an L-corner
    story->DivideBeamSpan();
    EXPECT_EQ(PieceNodesOf(5), (NodePairs{{1, 3}, {3, 2}}));
    RbBeamSpan::SpanArray& pieces = Pieces(5)->GetPieces();
    EXPECT_EQ(pieces[0]->GetOffset(1), CSize(25, 0));
    EXPECT_EQ(pieces[1]->GetOffset(0), CSize(25, 0));
    EXPECT_EQ(Pieces(8), nullptr);
}

TEST_F(SpanDivisionTest, CutsAreAppliedInOrderAlongTheSpan)
{
    SetMergeTol(1.0f);
    RbBeamSpan* span = NineMetreSpan();
    span->GetOffset(0) = CSize(0, 11);
    span->GetOffset(1) = CSize(0, 22);
    RbColumn* column = Column(NodeAt(3, 6000.0, 0.0));
    column->GetOffset(0) = CSize(5, 0);
    NodeAt(4, 3000.0, 0.0);
    NodeAt(6, 3000.0, -4000.0);
    RbBeamSpan* beam = AddSpan("B2", 7, 6, 4);
    beam->GetOffset(1) = CSize(-7, 0);
    story->DivideBeamSpan();

    EXPECT_EQ(PieceNodesOf(5), (NodePairs{{1, 4}, {4, 3}, {3, 2}}));
    RbBeamSpan::SpanArray& pieces = Pieces(5)->GetPieces();
    EXPECT_EQ(pieces[0]->GetOffset(0), CSize(0, 11));
    EXPECT_EQ(pieces[0]->GetOffset(1), CSize(-7, 0));
    EXPECT_EQ(pieces[1]->GetOffset(0), CSize(-7, 0));
    EXPECT_EQ(pieces[1]->GetOffset(1), CSize(5, 0));
    EXPECT_EQ(pieces[2]->GetOffset(0), CSize(5, 0));
    EXPECT_EQ(pieces[2]->GetOffset(1), CSize(0, 22));
}

TEST_F(SpanDivisionTest, WallCrossingTheSpanCutsIt)
{
    SetMergeTol(1.0f);
    NineMetreSpan();
    NodeAt(3, 5000.0, -2000.0);
    NodeAt(4, 5000.0, 2000.0);
    AddWall(3, 4, 200);
    story->DivideBeamSpan();
    const int crossing = structure.m_mapAxisNode.GetIdOfPoint(CPoint2d(5000.0, 0.0));
    ASSERT_NE(crossing, 0);
    EXPECT_EQ(PieceNodesOf(5), (NodePairs{{1, crossing}, {crossing, 2}}));
}
