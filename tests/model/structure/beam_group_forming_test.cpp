// Beam groups formed from a story's spans: chains across supports, group order and direction,
// beam types, span counts and end flags, and the support points rebuilt with the groups.
#include "tests/model/structure/StoryPlanFixture.h"

#include "model/kit/COptions.h"

class BeamGroupFormingTest : public StoryPlanFixture
{
protected:
    // Spans 11, 12, 13 from node 1 to node 4 along y = 0, 6 m each.
    void ThreeSpanLine(BYTE type = 0)
    {
        for (int i = 1; i <= 4; ++i)
            NodeAt(i, 6000.0 * (i - 1), 0.0);
        for (int i = 1; i <= 3; ++i)
            AddSpan("B", 10 + i, i, i + 1)->SetType(type);
    }

    RbBeamGroup* OnlyGroup()
    {
        EXPECT_EQ(story->GetBeamGroupArray().GetSize(), 1);
        return story->GetBeamGroupArray().GetSize() > 0 ? story->GetBeamGroupArray()[0] : nullptr;
    }
};

TEST_F(BeamGroupFormingTest, FrameBeamRunsAcrossItsColumns)
{
    SetMergeTol(1.0f);
    ThreeSpanLine();
    for (int node = 1; node <= 4; ++node)
        Column(node);
    EXPECT_EQ(story->MergeBeamSpan(), 1);
    RbBeamGroup* group = OnlyGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetID(), 1);
    EXPECT_EQ(group->GetOwner(), story.get());
    EXPECT_EQ(Ids(*group), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(group->GetType(), 0x01);
    EXPECT_EQ(group->GetSpan(), 3);
    EXPECT_EQ(story->GetBeamSustainArray().GetSize(), 6);
}

// The held supports give the span count; an end that is not held gets its end flag.
TEST_F(BeamGroupFormingTest, SpanCountAndEndFlagsFollowTheHeldSupports)
{
    const struct { BYTE lastType; int span; BYTE type; } cases[] = {
        {0x00, 3, 0x01},   // held at all four nodes
        {0x40, 2, 0x41},   // the last span's end is free: three positions
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        story.reset(new RbStory(&structure));
        SetMergeTol(1.0f);
        ThreeSpanLine();
        Span(13)->SetType(c.lastType);
        Column(1);
        story->MergeBeamSpan();
        RbBeamGroup* group = OnlyGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetSpan(), c.span);
        // The AND of the span types leaves no flag; the end flag comes from the missing position.
        EXPECT_EQ(group->GetType(), c.type);
    }
}

TEST_F(BeamGroupFormingTest, GroupWithoutColumnOrWallIsANonFrameBeam)
{
    SetMergeTol(1.0f);
    ThreeSpanLine(0x21);
    Span(12)->SetType(0x61);
    story->MergeBeamSpan();
    RbBeamGroup* group = OnlyGroup();
    ASSERT_NE(group, nullptr);
    // The flag bits from the AND of the spans: 0x40 of the middle span goes.
    EXPECT_EQ(group->GetType(), 0x22);
}

TEST_F(BeamGroupFormingTest, OneSpanWithAFreeEndIsACantilever)
{
    SetMergeTol(1.0f);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 2000.0, 0.0);
    AddSpan("C1", 1, 1, 2)->SetType(0x20);
    Column(2);
    story->MergeBeamSpan();
    RbBeamGroup* group = OnlyGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetType(), 0x26);
    EXPECT_EQ(group->GetSpan(), 1);
}

// A frame beam held at none of its points is no frame beam, not a roof frame beam (kind 3).
TEST_F(BeamGroupFormingTest, FrameBeamHeldNowhereBecomesNonFrame)
{
    SetMergeTol(1.0f);
    ThreeSpanLine(0x61);
    Column(2);
    story->MergeBeamSpan();
    RbBeamGroup* group = OnlyGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetType(), 0x62);
    EXPECT_EQ(group->GetSpan(), 1);
}

TEST_F(BeamGroupFormingTest, ArcSpanFormsAGroupOfItsOwn)
{
    SetMergeTol(1.0f);
    ThreeSpanLine();
    Span(11)->SetType(0x80);
    story->MergeBeamSpan();
    EXPECT_EQ(GroupChains(), (std::vector<std::vector<int>>{{11}, {12, 13}}));
    EXPECT_EQ(GroupIds(), (std::vector<int>{1, 2}));
}

TEST_F(BeamGroupFormingTest, WidthSplitsGroupsOnlyWhenTheOptionsAskForIt)
{
    SetMergeTol(1.0f);
    ThreeSpanLine();
    Span(12)->SetSize((600u << 16) | 250u);
    story->MergeBeamSpan();
    EXPECT_EQ(GroupChains().size(), 1u);

    structure.GetOptions()->m_bIgnoreWidth = 0;
    story->MergeBeamSpan();
    EXPECT_EQ(GroupChains(), (std::vector<std::vector<int>>{{11}, {12}, {13}}));
}

TEST_F(BeamGroupFormingTest, DirectionAndGradesDecideTheChain)
{
    SetMergeTol(1.0f);
    ThreeSpanLine();
    // Node 4 moved so that span 13 turns 1.5 degrees away from the line.
    NodeAt(4, 12000.0 + 6000.0 * 0.99966, 6000.0 * 0.02618);
    Span(12)->SetV(1, 2.0);   // another seismic grade
    story->MergeBeamSpan();
    EXPECT_EQ(GroupChains(), (std::vector<std::vector<int>>{{11}, {12}, {13}}));
}

// Spans given running westward make a group whose ids and spans are turned to run eastward.
TEST_F(BeamGroupFormingTest, WestwardGroupIsTurnedHeadToTail)
{
    SetMergeTol(1.0f);
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 6000.0, 0.0);
    NodeAt(3, 12000.0, 0.0);
    AddSpan("A", 1, 3, 2);
    AddSpan("B", 2, 2, 1);
    story->MergeBeamSpan();
    RbBeamGroup* group = OnlyGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Ids(*group), (std::vector<int>{2, 1}));
    EXPECT_EQ(Span(2)->GetStartNode(), 1);
    EXPECT_EQ(Span(2)->GetEndNode(), 2);
    EXPECT_EQ(Span(1)->GetStartNode(), 2);
    EXPECT_EQ(Span(1)->GetEndNode(), 3);
}

// A wall along a one-span beam, pointing either way, does not hold it; a wall across it does.
TEST_F(BeamGroupFormingTest, WallAlongASingleSpanDoesNotHoldIt)
{
    const struct { int start, end; BYTE type; } cases[] = {{2, 3, 0x02}, {3, 2, 0x02}, {4, 5, 0x01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        story.reset(new RbStory(&structure));
        SetMergeTol(1.0f);
        NodeAt(1, 0.0, 0.0);
        NodeAt(2, 5000.0, 0.0);
        NodeAt(3, 8000.0, 0.0);
        NodeAt(4, 5000.0, 3000.0);
        NodeAt(5, 5000.0, -3000.0);
        AddSpan("B1", 1, 1, 2);
        AddWall(c.start, c.end, 200);
        story->MergeBeamSpan();
        RbBeamGroup* group = OnlyGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetType(), c.type);
    }
}

// Rebuilding the groups rebuilds their support points: none is left pointing at a deleted group.
TEST_F(BeamGroupFormingTest, SupportPointsAreRebuiltWithTheGroups)
{
    SetMergeTol(1.0f);
    ThreeSpanLine();
    Column(1);
    story->MergeBeamSpan();
    const int first = story->GetBeamSustainArray().GetSize();
    story->MergeBeamSpan();
    CQuilArray<RbBeamSustain*, RbBeamSustain*>& points = story->GetBeamSustainArray();
    EXPECT_EQ(points.GetSize(), first);
    for (int i = 0; i < points.GetSize(); ++i)
        EXPECT_EQ(points[i]->GetBeamGroup(), story->GetBeamGroupArray()[0]);
}

TEST_F(BeamGroupFormingTest, StructureNotMarkedOkLeavesTheStory)
{
    ThreeSpanLine();
    AddGroup(7, {11});
    structure.SetOk(0);
    EXPECT_EQ(story->MergeBeamSpan(), -1);
    EXPECT_EQ(GroupIds(), std::vector<int>{7});
}

// A group walks the later spans once, in list order, each tested against the chain as it stands
// when the walk reaches it: a span passed before the chain grew to meet it starts a group of its
// own, a later one joins; the chain grows at either end. The lists hold the three spans of a line
// (11: nodes 1-2, 12: 2-3, 13: 3-4) in the order of the case.
TEST_F(BeamGroupFormingTest, GroupsWalkTheLaterSpansOnceInListOrder)
{
    const struct { std::vector<int> order; std::vector<std::vector<int>> chains; } cases[] = {
        {{11, 12, 13}, {{11, 12, 13}}},
        {{11, 13, 12}, {{11, 12}, {13}}},
        {{12, 11, 13}, {{11, 12, 13}}},
        {{13, 11, 12}, {{12, 13}, {11}}},
        {{12, 13, 11}, {{11, 12, 13}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order[0] * 10000 + c.order[1] * 100 + c.order[2]);
        story.reset(new RbStory(&structure));
        SetMergeTol(1.0f);
        for (int i = 1; i <= 4; ++i)
            NodeAt(i, 6000.0 * (i - 1), 0.0);
        for (int id : c.order)
            AddSpan("B", id, id - 10, id - 9);
        story->MergeBeamSpan();
        EXPECT_EQ(GroupChains(), c.chains);
    }
}
