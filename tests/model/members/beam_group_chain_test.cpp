// A beam group's chain read through its story: node ids, end nodes, insertion of a span, free ids,
// the values answered from the first span, and ids that name no span any more.
#include "tests/model/BeamGroupFixture.h"

namespace {

// The tests build one chain of three spans along the x axis and query or change it through the
// group, which holds span ids and finds the spans through its owner. The ids 7, 3, 9 are out of
// numeric order, so a result in chain order cannot come from sorting. Nodes 9, 20 and 21 lie off
// the chain for spans added later.
class BeamGroupChainTest : public BeamGroupFixture
{
protected:
    RbBeamGroup* Build()
    {
        for (int i = 9; i <= 13; ++i)
            NodeAt(i, 1000.0 * i, 0.0);
        NodeAt(20, 0.0, 5000.0);
        NodeAt(21, 1000.0, 5000.0);
        AddSpan("S7", 7, 10, 11);
        AddSpan("S3", 3, 11, 12);
        AddSpan("S9", 9, 12, 13);
        Span(7)->SetV(1, 3.0);
        return AddGroup(1, {7, 3, 9});
    }
};

TEST_F(BeamGroupChainTest, NodesAndEnds)
{
    RbBeamGroup* group = Build();
    CArray<int, int> nodes;
    EXPECT_EQ(4, group->GetNodeIds(&nodes));
    EXPECT_EQ((std::vector<int>{10, 11, 12, 13}), (std::vector<int>(nodes.GetData(), nodes.GetData() + 4)));
    EXPECT_EQ(10, group->GetStartNode());
    EXPECT_EQ(13, group->GetEndNode());
    const RbBeamGroup& reading = *group;
    EXPECT_EQ(13, reading.GetColID(0));
    EXPECT_EQ(13, reading.GetColID(2));
    EXPECT_EQ(0.0, group->Direction());
    EXPECT_EQ(3.0, group->GetV(1));
    group->SetV(1, 4.0);
    // Setting the value on the group leaves the answer at 3.0, the value Build gave span 7.
    EXPECT_EQ(3.0, group->GetV(1));

    // Without an owner no span can be found, and each getter has its own answer for that: -1, 0 or
    // -1.0.
    RbBeamGroup orphan;
    EXPECT_EQ(-1, orphan.GetNodeIds(&nodes));
    EXPECT_EQ(0, orphan.GetStartNode());
    EXPECT_EQ(-1.0, orphan.GetV(1));
}

TEST_F(BeamGroupChainTest, InsertionBeforeTheSpanThatStartsAtTheNewEnd)
{
    RbBeamGroup* group = Build();
    // S1 ends at node 10, where span 7 starts, so it goes in front of 7. S2 below ends at node 21,
    // where no span of the chain starts, and is appended.
    RbBeamSpan* before = AddSpan("S1", 1, 9, 10);
    group->InsertToBeamIds(before);
    EXPECT_EQ((std::vector<int>{1, 7, 3, 9}), Ids(*group));
    RbBeamSpan* apart = AddSpan("S2", 2, 20, 21);
    group->InsertToBeamIds(apart);
    EXPECT_EQ((std::vector<int>{1, 7, 3, 9, 2}), Ids(*group));
    EXPECT_EQ(3, group->GetSpan());
}

TEST_F(BeamGroupChainTest, SmallestFreeIdForNewGroups)
{
    RbBeamGroup* group = Build();
    AddSpan("S5", 5, 20, 21);
    AddGroup(2, {5});
    AddGroup(4, {5});
    CArray<int, int> ids;
    ids.Add(9);
    ASSERT_EQ(1, group->Unmerge(ids));
    // Ids 1, 2 and 4 are taken, so the group split off with span 9 gets 3 and is placed right
    // after group 1.
    EXPECT_EQ((std::vector<int>{1, 3, 2, 4}), GroupIds());
}

// Ids that name a deleted span are left out of every answer drawn from the spans.
TEST_F(BeamGroupChainTest, IdsOfDeletedSpansArePassedOver)
{
    RbBeamGroup* group = Build();
    group->GetBeamIds().InsertAt(0, 99);
    group->GetBeamIds().Add(98);
    RbBeamGroup::SpanList spans;
    EXPECT_EQ(5, group->GetBeams(&spans));
    // GetBeams keeps a null slot for a missing span, so callers must check each entry.
    EXPECT_EQ(nullptr, spans[0]);
    CArray<int, int> nodes;
    EXPECT_EQ(4, group->GetNodeIds(&nodes));
    EXPECT_EQ(10, group->GetStartNode());
    EXPECT_EQ(13, group->GetEndNode());
    EXPECT_EQ(3.0, group->GetV(1));
    EXPECT_EQ(600, group->GetHeight(CPoint2d(11500.0, 0.0)));
    CQuilArray<RbBeamSustain*, RbBeamSustain*> out;
    group->GetBeamsSustain(out);
    EXPECT_EQ(6, out.GetSize());
    // Spans 3 and 9 meet at node 12. The call leaves one span there: id 9 drops out of the chain,
    // id 3 stays and now bears the name S9, while the dead ids 99 and 98 keep their places.
    group->ChangeBeamSustain(0, 12);
    EXPECT_EQ((std::vector<int>{99, 7, 3, 98}), Ids(*group));
    EXPECT_EQ("S9", std::string(Span(3)->GetName().c_str()));
}

}  // namespace
