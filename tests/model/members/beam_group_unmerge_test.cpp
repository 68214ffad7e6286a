// Splitting a beam group at the borders between listed and unlisted spans.
#include "tests/model/BeamGroupFixture.h"

namespace {

class BeamGroupUnmergeTest : public BeamGroupFixture
{
protected:
    // Chain [5, 6, 7, 8] over nodes 1 .. 5 along the x axis (group 1, type 0x21, with an error text);
    // group 2 lies far away. Columns at nodes 1 to 4 and a wall at node 5 when supported.
    RbBeamGroup* Build(bool supported)
    {
        story.reset(new RbStory(&structure));
        for (int i = 1; i <= 5; ++i)
            NodeAt(i, 6000.0 * (i - 1), 0.0);
        NodeAt(50, 24000.0, 3000.0);
        NodeAt(60, 0.0, 20000.0);
        NodeAt(61, 6000.0, 20000.0);
        for (int id = 5; id <= 8; ++id)
            AddSpan("B", id, id - 4, id - 3);
        AddSpan("C", 30, 60, 61);
        if (supported) {
            for (int node = 1; node <= 4; ++node)
                AddColumn(node, 500, 500);
            AddWall(5, 50, 200);
        }
        RbBeamGroup* chain = AddGroup(1, {5, 6, 7, 8}, 0x21);
        chain->SetError("E1");
        AddGroup(2, {30});
        return chain;
    }
};

TEST_F(BeamGroupUnmergeTest, ListedRunsBecomeNewGroupsAfterThisOne)
{
    RbBeamGroup* chain = Build(true);
    CArray<int, int> ids;
    ids.Add(6);
    ids.Add(7);
    ASSERT_EQ(1, chain->Unmerge(ids));
    EXPECT_EQ((std::vector<int>{1, 3, 4, 2}), GroupIds());
    EXPECT_EQ((std::vector<int>{5}), Ids(*chain));
    EXPECT_EQ((std::vector<int>{6, 7}), Ids(*Group(3)));
    EXPECT_EQ((std::vector<int>{8}), Ids(*Group(4)));
    EXPECT_EQ(1, chain->GetSpan());
    EXPECT_EQ(2, Group(3)->GetSpan());
    EXPECT_EQ(1, Group(4)->GetSpan());
    EXPECT_EQ(0x21, Group(3)->GetType());
    EXPECT_EQ(0, Group(3)->HasError());
    EXPECT_EQ(story.get(), Group(4)->GetOwner());
}

// A run that nothing holds has no supports at all: its span count is 1, never 0 or -1.
TEST_F(BeamGroupUnmergeTest, RunsWithoutSupportsCountOneSpan)
{
    RbBeamGroup* chain = Build(false);
    CArray<int, int> ids;
    ids.Add(8);
    ASSERT_EQ(1, chain->Unmerge(ids));
    EXPECT_EQ((std::vector<int>{5, 6, 7}), Ids(*chain));
    EXPECT_EQ(1, chain->GetSpan());
    EXPECT_EQ(1, Group(3)->GetSpan());
}

TEST_F(BeamGroupUnmergeTest, UnusableOrEmptyListsLeaveTheGroups)
{
    struct Case { const char* what; std::vector<int> ids; int result; };
    for (const Case& c : {Case{"the whole chain", {5, 6, 7, 8}, 0}, Case{"an id not in the chain", {9}, 0},
                          Case{"one id of the chain and one not", {6, 9}, 0}, Case{"an empty list", {}, 1}}) {
        SCOPED_TRACE(c.what);
        RbBeamGroup* chain = Build(true);
        chain->SetSpan(4);
        CArray<int, int> ids;
        for (int id : c.ids)
            ids.Add(id);
        EXPECT_EQ(c.result, chain->Unmerge(ids));
        EXPECT_EQ((std::vector<int>{1, 2}), GroupIds());
        EXPECT_EQ((std::vector<int>{5, 6, 7, 8}), Ids(*chain));
        EXPECT_EQ(4, chain->GetSpan());
    }
}

}  // namespace
