// Spans linked into one span between supports: collinear neighbours joined where nothing holds the
// beam, kept apart by a column, a wall or a deeper beam; directions turned; reinforcement turned once.
#include "tests/model/structure/StoryPlanFixture.h"

#include "model/structure/CSectionRecord.h"
#include "tests/support/ArchiveBytes.h"

#include <cmath>

class SpanLinkingTest : public StoryPlanFixture
{
protected:
    // Two collinear spans 1 -> 2 -> 3 along y = 0, 6 m each, and a node 4 above node 2.
    void TwoCollinearSpans()
    {
        NodeAt(1, 0.0, 0.0);
        NodeAt(2, 6000.0, 0.0);
        NodeAt(3, 12000.0, 0.0);
        NodeAt(4, 6000.0, 5000.0);
        NodeAt(5, 6000.0, -5000.0);
        AddSpan("B1", 1, 1, 2);
        AddSpan("B2", 2, 2, 3);
    }

    // A span of direction degrees from node 1 at the origin, 5 m long.
    RbBeamSpan* SpanAt(double degrees, int id = 1)
    {
        const double a = degrees * 3.14159265358979323846 / 180.0;
        NodeAt(1, 0.0, 0.0);
        NodeAt(id + 10, 5000.0 * std::cos(a), 5000.0 * std::sin(a));
        return AddSpan("B", id, 1, id + 10);
    }

    static void SetEndRein(RbBeamSpan& span, double i, double j)
    {
        span.SetRein(0, i);
        span.SetRein(3, j);
    }
};

TEST_F(SpanLinkingTest, CollinearSpansWithNothingAtTheJointBecomeOne)
{
    SetMergeTol(1.0f);
    TwoCollinearSpans();
    Span(2)->SetErrMsg("E2");
    EXPECT_EQ(story->LinkBeamSpan(), 0);

    ASSERT_EQ(SpanIds(), std::vector<int>{1});
    RbBeamSpan* joined = Span(1);
    EXPECT_EQ(joined->GetStartNode(), 1);
    EXPECT_EQ(joined->GetEndNode(), 3);
    EXPECT_EQ(joined->GetErrMsg(), CString("E2"));
    RbBeamElements* container = Pieces(1);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetPieceClassFlag(), 1);
    EXPECT_EQ(PieceNodesOf(1), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    EXPECT_EQ(container->GetPieces()[1]->GetName(), CString("B2"));
}

// What stands at the joint decides. The deeper beam is also given through a section record, whose
// depth the size word does not hold itself.
TEST_F(SpanLinkingTest, WhatStandsAtTheJointKeepsSpansApart)
{
    enum Joint { kNothing, kColumn, kWall, kDeeperBeam, kDeeperSectionBeam, kEqualBeam };
    const struct { Joint joint; size_t spans; } cases[] = {
        {kNothing, 1}, {kColumn, 2}, {kWall, 2}, {kDeeperBeam, 2}, {kDeeperSectionBeam, 2}, {kEqualBeam, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joint);
        story.reset(new RbStory(&structure));
        structure.m_arSections.DeleteAll();
        SetMergeTol(1.0f);
        TwoCollinearSpans();
        switch (c.joint) {
        case kColumn:
            Column(2);
            break;
        case kWall:
            AddWall(4, 5, 200);
            break;
        case kDeeperBeam:
            AddSpan("B3", 3, 4, 2, 800);
            break;
        case kDeeperSectionBeam: {
            CSectionRecord* record = new CSectionRecord;
            record->SetShape(CSectionRecord::kindRectangle, 300, 800);
            structure.m_arSections.Add(record);
            AddSpan("B3", 3, 4, 2)->SetSize(0);   // refers to record 0
            ASSERT_EQ(Span(3)->GetSize() >> 16, 800u);
            break;
        }
        case kEqualBeam:
            AddSpan("B3", 3, 4, 2, 600);
            break;
        default:
            break;
        }
        story->LinkBeamSpan();
        const size_t along = c.joint == kDeeperBeam || c.joint == kDeeperSectionBeam || c.joint == kEqualBeam ? 1 : 0;
        EXPECT_EQ(SpanIds().size(), c.spans + along);
    }
}

TEST_F(SpanLinkingTest, SpansOfDifferentSectionOrDirectionStayApart)
{
    SetMergeTol(1.0f);
    TwoCollinearSpans();
    Span(2)->SetSize((600u << 16) | 250u);
    story->LinkBeamSpan();
    EXPECT_EQ(SpanIds().size(), 2u);

    story.reset(new RbStory(&structure));
    SpanAt(0.0, 1);
    // 1.5 degrees off the first span, from its end.
    NodeAt(21, 5000.0 + 5000.0 * std::cos(0.0261799), 5000.0 * std::sin(0.0261799));
    AddSpan("B2", 2, 11, 21);
    story->LinkBeamSpan();
    EXPECT_EQ(SpanIds().size(), 2u);
}

// Spans just above and just below the x axis continue each other.
TEST_F(SpanLinkingTest, DirectionsNearZeroAndFullTurnAreNeighbours)
{
    SetMergeTol(1.0f);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 5000.0, 17.45);     // about 0.2 degrees
    NodeAt(3, 10000.0, 8.72);     // about 359.9 degrees from node 2
    AddSpan("B1", 1, 1, 2);
    AddSpan("B2", 2, 2, 3);
    story->LinkBeamSpan();
    EXPECT_EQ(SpanIds(), std::vector<int>{1});
    EXPECT_EQ(Span(1)->GetEndNode(), 3);
}

TEST_F(SpanLinkingTest, WestwardSpansAreTurnedRound)
{
    SetMergeTol(1.0f);
    const struct { double degrees; bool turned; } cases[] = {
        {180.0, true}, {92.0, false}, {96.0, true}, {270.0, true}, {276.0, false}, {0.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        story.reset(new RbStory(&structure));
        RbBeamSpan* span = SpanAt(c.degrees);
        SetEndRein(*span, 1.0, 2.0);
        story->LinkBeamSpan();
        EXPECT_EQ(span->GetStartNode(), c.turned ? 11 : 1);
        EXPECT_EQ(span->GetRein(0), c.turned ? 2.0 : 1.0);
    }
}

// Spans just past the north or the south keep their direction; their reinforcement is turned by
// a linking after the import has finished, once, however often the host links again, and also
// after the model has been saved and loaded.
TEST_F(SpanLinkingTest, NearNorthReinforcementTurnsOnceAfterTheImport)
{
    SetMergeTol(1.0f);
    RbBeamSpan* north = SpanAt(92.0);
    SetEndRein(*north, 1.0, 2.0);
    story->LinkBeamSpan();   // the import's own linking
    EXPECT_EQ(north->GetRein(0), 1.0);

    ModelState().byImportDone = 1;
    story->LinkBeamSpan();
    EXPECT_EQ(north->GetStartNode(), 1);
    EXPECT_EQ(north->GetRein(0), 2.0);
    EXPECT_EQ(north->GetRein(3), 1.0);
    story->LinkBeamSpan();
    EXPECT_EQ(north->GetRein(0), 2.0);

    RbStory loaded(&structure);
    LoadFromBytes(loaded, SavedBytes(*story));
    loaded.LinkBeamSpan();
    EXPECT_EQ(loaded.GetBeamSpanArray()[0]->GetRein(0), 2.0);
}

TEST_F(SpanLinkingTest, FilterMovesNonprismaticSpansLastFirst)
{
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 1000.0, 0.0);
    AddSpan("A", 1, 1, 2)->SetNonprismatic(1);
    AddSpan("B", 2, 1, 2);
    AddSpan("C", 3, 1, 2)->SetNonprismatic(1);
    EXPECT_EQ(story->FilterNonprismaticBeamspan(), 2);
    EXPECT_EQ(SpanIds(), std::vector<int>{2});
    CMyArray<RbBeamSpan*, RbBeamSpan*>& moved = story->GetNonsprisematicBeamArray();
    EXPECT_EQ(moved[0]->GetID(), 3);
    EXPECT_EQ(moved[1]->GetID(), 1);
}

// A deeper beam that was itself linked earlier holds the joint where its whole span passes, though
// the piece it began as does not reach the joint and the piece that did has left the list.
TEST_F(SpanLinkingTest, ADeeperBeamLinkedEarlierHoldsTheJointAlongItsWholeSpan)
{
    SetMergeTol(1.0f);
    NodeAt(6, 6000.0, -5000.0);
    NodeAt(7, 6000.0, -3000.0);
    NodeAt(8, 6000.0, 5000.0);
    AddSpan("D1", 1, 6, 7, 800);
    AddSpan("D2", 2, 7, 8, 800);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 6000.0, 0.0);
    NodeAt(3, 12000.0, 0.0);
    AddSpan("B1", 3, 1, 2);
    AddSpan("B2", 4, 2, 3);
    story->LinkBeamSpan();
    EXPECT_EQ(SpanIds(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Span(1)->GetEndNode(), 8);
}

// A run takes the first span in list order that continues it, whichever end it meets, and never a
// span listed before it: that one has taken the run in already.
TEST_F(SpanLinkingTest, RunsTakeTheirContinuationsInListOrder)
{
    SetMergeTol(1.0f);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 6000.0, 0.0);
    NodeAt(3, 12000.0, 0.0);
    NodeAt(4, 18000.0, 0.0);
    AddSpan("B3", 3, 3, 4);
    AddSpan("B2", 2, 2, 3);
    AddSpan("B1", 1, 1, 2);
    story->LinkBeamSpan();
    ASSERT_EQ(SpanIds(), std::vector<int>{3});
    EXPECT_EQ(Span(3)->GetStartNode(), 1);
    EXPECT_EQ(Span(3)->GetEndNode(), 4);
    EXPECT_EQ(PieceNodesOf(3), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}));

    // Two spans that could continue the run at the same joint: the one listed first joins.
    story.reset(new RbStory(&structure));
    NodeAt(5, 12000.0, 0.0);
    AddSpan("A", 1, 1, 2);
    AddSpan("C2", 2, 2, 5);
    AddSpan("C1", 3, 2, 3);
    story->LinkBeamSpan();
    ASSERT_FALSE(SpanIds().empty());
    EXPECT_EQ(PieceNodesOf(1).at(1), std::make_pair(2, 5));
}
