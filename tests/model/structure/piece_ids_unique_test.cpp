// The ids of the pieces of divided spans: a piece keeps the id its span's id gives it unless another
// member of the story holds that id, and then takes the next free piece id, so that the story's
// look-up by id answers every piece and no other member.
#include "tests/model/structure/StoryPlanFixture.h"

namespace {

class PieceIds : public StoryPlanFixture
{
protected:
    // Spans 5 and 6 side by side, 9 m each, over two columns each: three pieces apiece, whose
    // stated ids meet (piece 3 of span 5 and piece 2 of span 6 both state 8000006).
    void TwoNeighbouringSpansCutInThree()
    {
        SetMergeTol(1.0f);
        for (int row = 0; row < 2; ++row) {
            const int first = 10 * (row + 1);
            const double y = 6000.0 * row;
            NodeAt(first, 0.0, y);
            NodeAt(first + 1, 9000.0, y);
            Column(NodeAt(first + 2, 3000.0, y));
            Column(NodeAt(first + 3, 6000.0, y));
            AddSpan(row == 0 ? "B5" : "B6", 5 + row, first, first + 1);
        }
    }

    std::vector<int> PieceIdsOf(int spanId)
    {
        std::vector<int> ids;
        RbBeamSpan::SpanArray& pieces = Pieces(spanId)->GetPieces();
        for (int i = 0; i < pieces.GetSize(); ++i) ids.push_back(pieces[i]->GetID());
        return ids;
    }

    void ExpectEveryPieceFoundByItsId()
    {
        for (int spanId : {5, 6}) {
            RbBeamSpan::SpanArray& pieces = Pieces(spanId)->GetPieces();
            for (int i = 0; i < pieces.GetSize(); ++i)
                EXPECT_EQ(story->GetComponentPtr(pieces[i]->GetID(), COMPONENT_BEAMSPAN), pieces[i])
                    << pieces[i]->GetName().c_str() << " id " << pieces[i]->GetID();
        }
    }
};

TEST_F(PieceIds, PiecesOfNeighbouringSpansAreEachFoundByTheirIds)
{
    TwoNeighbouringSpansCutInThree();
    story->DivideBeamSpan();
    ASSERT_NE(Pieces(5), nullptr);
    ASSERT_NE(Pieces(6), nullptr);
    // The first span keeps its stated ids; the second's meet them and move up to free ones.
    EXPECT_EQ(PieceIdsOf(5), (std::vector<int>{5, 8000005, 8000006}));
    EXPECT_EQ(PieceIdsOf(6), (std::vector<int>{6, 8000007, 8000008}));
    ExpectEveryPieceFoundByItsId();
}

// A stated id that a member of another kind holds is skipped as well, and a division run again gives
// the pieces the same ids, not ones moved past the pieces it replaces.
TEST_F(PieceIds, IdsHeldByOtherMembersAreSkippedAndADivisionAgainKeepsTheIds)
{
    TwoNeighbouringSpansCutInThree();
    Column(NodeAt(8000007, 50000.0, 50000.0));   // far from both spans
    story->DivideBeamSpan();
    EXPECT_EQ(PieceIdsOf(5), (std::vector<int>{5, 8000005, 8000006}));
    EXPECT_EQ(PieceIdsOf(6), (std::vector<int>{6, 8000008, 8000009}));
    story->DivideBeamSpan();
    EXPECT_EQ(PieceIdsOf(5), (std::vector<int>{5, 8000005, 8000006}));
    EXPECT_EQ(PieceIdsOf(6), (std::vector<int>{6, 8000008, 8000009}));
    ExpectEveryPieceFoundByItsId();
}

}  // namespace
