// The supports of a beam group's spans: the support points a span lists, a support added inside a
// span of pieces (the span is cut in two and the new span named), and a support removed between two
// spans (they become one) or at an end of the chain.
#include "tests/model/BeamGroupFixture.h"

namespace {

class BeamSpanSupportsTest : public BeamGroupFixture
{
protected:
    // Span 12 from node 1 to node 4 cut at nodes 2 and 3, in group 1; a column at node 1.
    RbBeamSpan* Build(const char* name, std::vector<const char*> before = {})
    {
        story.reset(new RbStory(&structure));
        for (int i = 1; i <= 4; ++i)
            NodeAt(i, 6000.0 * (i - 1), 0.0);
        NodeAt(9, 0.0, 9000.0);
        int id = 100;
        for (const char* other : before)
            AddSpan(other, id++, 9, 1);
        RbBeamSpan* span = AddSpan(name, 12, 1, 4);
        Divide(*span, {2, 3});
        AddColumn(1, 400, 400);
        group = AddGroup(1, {12});
        return span;
    }

    static std::vector<int> PosIds(const CQuilArray<RbBeamSustain*, RbBeamSustain*>& points)
    {
        std::vector<int> ids;
        for (int i = 0; i < points.GetSize(); ++i)
            ids.push_back(points[i]->GetPosID());
        return ids;
    }

    static std::vector<int> Flags(const CQuilArray<RbBeamSustain*, RbBeamSustain*>& points, bool has)
    {
        std::vector<int> flags;
        for (int i = 0; i < points.GetSize(); ++i)
            flags.push_back(has ? points[i]->GetHas() : points[i]->GetModifyStatus());
        return flags;
    }

    RbBeamGroup* group = nullptr;
};

TEST_F(BeamSpanSupportsTest, EndsFirstThenInnerJunctions)
{
    RbBeamSpan* span = Build("B12");
    span->SetType(0x21);
    CQuilArray<RbBeamSustain*, RbBeamSustain*> points;
    span->GetSustains(points, 0.5, group);
    EXPECT_EQ((std::vector<int>{1, 4, 2, 3}), PosIds(points));
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), Flags(points, true));
    EXPECT_EQ((std::vector<int>{0, 1, 1, 1}), Flags(points, false));
    EXPECT_EQ(12000.0, points[3]->GetPos().x);
    EXPECT_EQ(0.5, points[2]->GetAngle());
    EXPECT_EQ(group, points[2]->GetBeamGroup());
    EXPECT_EQ(1, points[2]->GetDrawStatus());
    for (int i = 0; i < points.GetSize(); ++i)
        delete points[i];
}

// A junction counts once: a piece end within 0.0001 of a point already listed adds nothing.
TEST_F(BeamSpanSupportsTest, JunctionsWithinTheToleranceCountOnce)
{
    for (double gap : {0.00005, 0.0002}) {
        SCOPED_TRACE(gap);
        RbBeamSpan* span = Build("B12");
        NodeAt(7, 6000.0 + gap, 0.0);
        Container(*span)->GetPieces()[0]->SetEndNode(7);
        CQuilArray<RbBeamSustain*, RbBeamSustain*> points;
        span->GetSustains(points, 0.0, group);
        EXPECT_EQ((gap < 0.0001 ? std::vector<int>{1, 4, 7, 3} : std::vector<int>{1, 4, 7, 2, 3}), PosIds(points));
        for (int i = 0; i < points.GetSize(); ++i)
            delete points[i];
    }
}

// The story owns the points; collecting them again replaces this group's points instead of piling
// them up, and the points of other groups stay.
TEST_F(BeamSpanSupportsTest, CollectingAgainReplacesTheGroupsPoints)
{
    Build("B12");
    NodeAt(20, 0.0, -6000.0);
    AddSpan("B2", 20, 20, 1);
    RbBeamGroup* other = AddGroup(2, {20});
    CQuilArray<RbBeamSustain*, RbBeamSustain*> out, otherOut;
    other->GetBeamsSustain(otherOut);
    group->GetBeamsSustain(out);
    group->GetBeamsSustain(out);
    EXPECT_EQ(4, out.GetSize());
    EXPECT_EQ(6, story->GetBeamSustainArray().GetSize());
    EXPECT_EQ(otherOut[0], story->GetBeamSustainArray()[0]);

    // A deleted group takes its points along: none is left naming it.
    story->GetBeamGroupArray().RemoveAt(story->GetBeamGroupArray().FindElement(other));
    delete other;
    EXPECT_EQ(4, story->GetBeamSustainArray().GetSize());
    for (int i = 0; i < story->GetBeamSustainArray().GetSize(); ++i)
        EXPECT_EQ(group, story->GetBeamSustainArray()[i]->GetBeamGroup());
}

TEST_F(BeamSpanSupportsTest, AddingAtAnEndFreesOnlyTheEndFlag)
{
    RbBeamSpan* span = Build("B12");
    span->SetType(0x61);
    EXPECT_EQ(1, span->ChangeBeamSpanForAddSustain(1, group));
    EXPECT_EQ(0x41, span->GetType());
    EXPECT_EQ(1, span->ChangeBeamSpanForAddSustain(4, group));
    EXPECT_EQ(0x01, span->GetType());
    EXPECT_EQ(0, span->ChangeBeamSpanForAddSustain(9, group));
    EXPECT_EQ(1, story->GetBeamSpanArray().GetSize());
}

TEST_F(BeamSpanSupportsTest, AddingInsideCutsTheSpanInTwo)
{
    RbBeamSpan* span = Build("B12", {"X"});
    group->ChangeBeamSustain(1, 2);
    ASSERT_EQ(3, story->GetBeamSpanArray().GetSize());
    RbBeamSpan* cut = story->GetBeamSpanArray()[1];
    EXPECT_EQ("B12-1", std::string(cut->GetName().c_str()));
    EXPECT_EQ(101, cut->GetID());
    EXPECT_EQ(span, story->GetBeamSpanArray()[2]);
    EXPECT_EQ(1, cut->GetStartNode());
    EXPECT_EQ(2, cut->GetEndNode());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}}), PieceNodes(*cut));
    EXPECT_EQ(2, span->GetStartNode());
    EXPECT_EQ(4, span->GetEndNode());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 3}, {3, 4}}), PieceNodes(*span));
    EXPECT_EQ(1, Container(*cut)->GetSplitFlag());
    EXPECT_EQ(cut->GetID(), Container(*cut)->GetPieces()[0]->GetParentID());
    EXPECT_EQ((std::vector<int>{101, 12}), Ids(*group));
    EXPECT_EQ(2, group->GetSpan());
}

// Names are how members are found again: the span cut off never takes a name the story holds.
TEST_F(BeamSpanSupportsTest, SplitNamesAreUnique)
{
    struct Case { const char* name; std::vector<const char*> before; const char* expected; };
    const std::vector<Case> cases = {
        {"B12", {}, "B12-1"},
        {"B12", {"B12-1"}, "B12-2"},
        {"B12", {"B12-1", "B12-2"}, "B12-3"},
        {"B12", {"B12-10"}, "B12-11"},
        {"B12-3", {}, "B12-4"},
        {"B7-10", {}, "B7-11"},
        {"B7-10", {"B7-11"}, "B7-12"},
        {"KL-A", {}, "KL-A-1"},
        {"KL-A", {"KL-A-1"}, "KL-A-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " with " << c.before.size() << " other names");
        Build(c.name, c.before);
        group->ChangeBeamSustain(1, 3);
        std::vector<std::string> names = SpanNames();
        ASSERT_EQ(c.before.size() + 2, names.size());
        EXPECT_EQ(c.expected, names[c.before.size()]);
        EXPECT_EQ(c.name, names.back());
    }
}

// At an inner node the two spans become one, holding the pieces of both in order and taking the
// second's name; at an end of the chain the span's end is marked as free.
TEST_F(BeamSpanSupportsTest, RemovingAtAnInnerNodeJoinsTheTwoSpans)
{
    story.reset(new RbStory(&structure));
    for (int i = 1; i <= 4; ++i)
        NodeAt(i, 6000.0 * (i - 1), 0.0);
    RbBeamSpan* first = AddSpan("B11", 11, 1, 3);
    Divide(*first, {2});
    AddSpan("B12", 12, 3, 4);
    RbBeamGroup* chain = AddGroup(1, {11, 12});
    chain->ChangeBeamSustain(0, 3);
    ASSERT_EQ(1, story->GetBeamSpanArray().GetSize());
    EXPECT_EQ(first, story->GetBeamSpanArray()[0]);
    EXPECT_EQ("B12", std::string(first->GetName().c_str()));
    EXPECT_EQ(1, first->GetStartNode());
    EXPECT_EQ(4, first->GetEndNode());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}), PieceNodes(*first));
    EXPECT_EQ((std::vector<int>{11}), Ids(*chain));
    EXPECT_EQ(1, chain->GetSpan());
}

TEST_F(BeamSpanSupportsTest, RemovingAtAnEndMarksItFree)
{
    Build("B12");
    NodeAt(5, 24000.0, 0.0);
    RbBeamSpan* last = AddSpan("B13", 13, 4, 5);
    group->GetBeamIds().Add(13);
    group->ChangeBeamSustain(0, 1);
    group->ChangeBeamSustain(0, 5);
    group->ChangeBeamSustain(0, 9);
    EXPECT_EQ(0x20, Span(12)->GetType());
    EXPECT_EQ(0x40, last->GetType());
    EXPECT_EQ(2, story->GetBeamSpanArray().GetSize());
}

// The span from C to D joins other (A to C, pieces A-B and B-C) at C: other's pieces come first.
// Only the copies are freed: both spans stay whole.
TEST_F(BeamSpanSupportsTest, CombiningPutsThePiecesInOrderAlongTheJoinedBeam)
{
    story.reset(new RbStory(&structure));
    for (int i = 1; i <= 4; ++i)
        NodeAt(i, 6000.0 * (i - 1), 0.0);
    RbBeamSpan* other = AddSpan("AC", 11, 1, 3);
    Divide(*other, {2});
    RbBeamSpan* span = AddSpan("CD", 12, 3, 4);
    span->CombinMiniBeams(other, 3);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}), PieceNodes(*span));
    EXPECT_EQ(3, span->GetStartNode());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}), PieceNodes(*other));
    EXPECT_EQ(12, Container(*span)->GetPieces()[2]->GetParentID());
}

TEST(BeamSustainTest, EqualityAndAssignmentLeaveThePositionIdAlone)
{
    RbBeamSustain a, b;
    a.SetPosID(1);
    a.SetName("A");
    b.SetPosID(2);
    b.SetPos(CPoint2d(0.0, 20.0));
    b.SetAngle(0.25);
    b.SetHas(1);
    b.SetModifyStatus(1);
    EXPECT_FALSE(a == &b);
    a.SetPos(CPoint2d(5.0, 5.0));
    RbBeamSustain copy = (a = &b);
    EXPECT_TRUE(a == &b);
    EXPECT_EQ(1, a.GetPosID());
    EXPECT_EQ(1, copy.GetPosID());
    EXPECT_EQ(0.25, copy.GetAngle());
    b.SetPos(CPoint2d(0.00009, 20.0));
    EXPECT_TRUE(a == &b);
    b.SetPos(CPoint2d(0.0001, 20.0));
    EXPECT_FALSE(a == &b);
}

}  // namespace
