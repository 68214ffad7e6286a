// Joining beam groups end to end: the join mode and the chain order it gives, the refusals, the
// directions on either side of the +x axis, the type of the joined group, and the list form, whose
// joined groups are deleted and leave the caller's list.
#include "tests/model/BeamGroupFixture.h"

#include <cmath>

namespace {

class BeamGroupJoinTest : public BeamGroupFixture
{
protected:
    // Group 1: spans 11 (1 -> 2) and 12 (2 -> 3) along the x axis; nodes 0 and 4 lie beyond its ends.
    RbBeamGroup* Chain()
    {
        NodeAt(1, 0.0, 0.0);
        NodeAt(2, 6000.0, 0.0);
        NodeAt(3, 12000.0, 0.0);
        NodeAt(4, 18000.0, 0.0);
        NodeAt(5, 24000.0, 0.0);
        NodeAt(9, -6000.0, 0.0);
        NodeAt(8, -12000.0, 0.0);
        AddSpan("B11", 11, 1, 2);
        AddSpan("B12", 12, 2, 3);
        return AddGroup(1, {11, 12});
    }
};

struct JoinCase
{
    const char* what;
    std::vector<std::pair<int, int>> otherSpans;  // node pairs of spans 31, 32, ...
    int mode;
    std::vector<int> chain;
};

TEST_F(BeamGroupJoinTest, ModeTableAndResultingChainOrder)
{
    const std::vector<JoinCase> cases = {
        {"last to first: appended as it is", {{3, 4}, {4, 5}}, 3, {11, 12, 31, 32}},
        {"last to last: appended reversed", {{5, 4}, {4, 3}}, 4, {11, 12, 32, 31}},
        {"first to first: put in front reversed", {{1, 9}, {9, 8}}, 1, {32, 31, 11, 12}},
        {"first to last: put in front as it is", {{8, 9}, {9, 1}}, 2, {31, 32, 11, 12}},
        {"not touching", {{4, 5}}, 0, {11, 12}},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.what);
        story.reset(new RbStory(&structure));
        RbBeamGroup* a = Chain();
        std::vector<int> ids;
        for (size_t i = 0; i < c.otherSpans.size(); ++i) {
            AddSpan("B3", 31 + static_cast<int>(i), c.otherSpans[i].first, c.otherSpans[i].second);
            ids.push_back(31 + static_cast<int>(i));
        }
        RbBeamGroup* b = AddGroup(2, ids);
        EXPECT_EQ(c.mode, a->CanMergeByGeometry(b));
        EXPECT_EQ(c.mode != 0 ? 1 : 0, a->MergeWith(b));
        EXPECT_EQ(c.chain, Ids(*a));
        EXPECT_EQ((c.mode != 0 ? std::vector<int>{1} : std::vector<int>{1, 2}), GroupIds());
        if (c.mode != 0) {
            EXPECT_EQ(4, a->GetSpan());
            // The spans keep their own direction.
            EXPECT_EQ(c.otherSpans[0].first, Span(31)->GetStartNode());
        }
    }
}

TEST_F(BeamGroupJoinTest, DirectionsMustAgreeWithinOneThousandthOfARadian)
{
    RbBeamGroup* a = Chain();
    // 0.002 rad off the axis at node 3.
    NodeAt(20, 12000.0 + 6000.0 * std::cos(0.002), 6000.0 * std::sin(0.002));
    AddSpan("B3", 31, 3, 20);
    RbBeamGroup* b = AddGroup(2, {31});
    EXPECT_EQ(0, a->CanMergeByGeometry(b));
    EXPECT_EQ(0, a->MergeWith(b));
    EXPECT_EQ((std::vector<int>{1, 2}), GroupIds());
}

TEST_F(BeamGroupJoinTest, DifferentWidthsJoinOnlyWhenWidthsAreIgnored)
{
    RbBeamGroup* a = Chain();
    AddSpan("B3", 31, 3, 4, 600, 250);
    RbBeamGroup* b = AddGroup(2, {31});
    EXPECT_EQ(3, a->CanMergeByGeometry(b));
    structure.GetOptions()->m_bIgnoreWidth = 0;
    EXPECT_EQ(0, a->CanMergeByGeometry(b));
}

// A chain bent by 1 mm over 6 m at node 2: one direction lies just above 0, the other just below
// 2*pi. They differ by 0.00033 rad round the +x axis and must join, whichever side comes first.
TEST_F(BeamGroupJoinTest, CollinearGroupsOnEitherSideOfTheXAxisJoin)
{
    for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(side > 0 ? "first above 0, second below 2 pi" : "first below 2 pi, second above 0");
        story.reset(new RbStory(&structure));
        NodeAt(1, 0.0, 0.0);
        NodeAt(2, 6000.0, side);
        NodeAt(3, 12000.0, 0.0);
        AddSpan("B1", 11, 1, 2);
        AddSpan("B2", 12, 2, 3);
        RbBeamGroup* a = AddGroup(1, {11});
        RbBeamGroup* b = AddGroup(2, {12});
        EXPECT_EQ(3, a->CanMergeByGeometry(b));
        EXPECT_EQ(1, a->MergeWith(b));
        EXPECT_EQ((std::vector<int>{11, 12}), Ids(*a));
    }
}

// A frame beam joined with a non-frame beam stays a frame beam: the plain AND of the kinds (1 and 2)
// would be 0, the unknown kind. The end flags are ANDed.
TEST_F(BeamGroupJoinTest, JoinedGroupKeepsItsBeamKind)
{
    struct Case { BYTE mine, theirs, joined; };
    for (const Case& c : {Case{0x01, 0x02, 0x01}, Case{0x02, 0x01, 0x02}, Case{0x61, 0x21, 0x21}, Case{0x04, 0x04, 0x04}}) {
        SCOPED_TRACE(testing::Message() << int(c.mine) << " with " << int(c.theirs));
        story.reset(new RbStory(&structure));
        RbBeamGroup* a = Chain();
        a->SetType(c.mine);
        AddSpan("B3", 31, 3, 4);
        ASSERT_EQ(1, a->MergeWith(AddGroup(2, {31}, c.theirs)));
        EXPECT_EQ(c.joined, a->GetType());
    }
}

TEST_F(BeamGroupJoinTest, RefusesItselfAndGroupsOfAnotherStory)
{
    RbBeamGroup* a = Chain();
    EXPECT_EQ(0, a->MergeWith(a));
    EXPECT_EQ(0, a->MergeWith(1));
    RbStory other(&structure);
    RbBeamSpan* span = new RbBeamSpan;
    Place(*span, "B3", 31, 3, 4);
    span->SetOwner(&other);
    other.GetBeamSpanArray().Add(span);
    RbBeamGroup* stranger = AddGroup(7, {31}, 1, &other);
    ASSERT_EQ(3, a->CanMergeByGeometry(stranger));
    EXPECT_EQ(0, a->MergeWith(stranger));
    EXPECT_EQ((std::vector<int>{11, 12}), Ids(*a));
    EXPECT_EQ(1, other.GetBeamGroupArray().GetSize());
    EXPECT_EQ(0, a->MergeWith(99));
}

// Three groups in a row where only the middle one touches this group: the third is reached through
// the second. The caller's list loses every group that was joined and deleted.
TEST_F(BeamGroupJoinTest, ListFormReachesThroughNeighboursAndEmptiesTheCallersList)
{
    RbBeamGroup* a = Chain();
    AddSpan("B4", 41, 4, 5);
    AddSpan("B3", 31, 3, 4);
    RbBeamGroup* far = AddGroup(4, {41});
    RbBeamGroup* near = AddGroup(3, {31});
    RbBeamGroup::GroupList list;
    list.Add(far);
    list.Add(near);
    EXPECT_EQ(1, a->CanMerge(list));
    EXPECT_EQ(1, a->MergeWith(list));
    EXPECT_EQ(0, list.GetSize());
    EXPECT_EQ((std::vector<int>{11, 12, 31, 41}), Ids(*a));
    EXPECT_EQ((std::vector<int>{1}), GroupIds());
}

TEST_F(BeamGroupJoinTest, ListWithAnUnreachableGroupChangesNothing)
{
    RbBeamGroup* a = Chain();
    AddSpan("B3", 31, 3, 4);
    NodeAt(30, 0.0, 9000.0);
    NodeAt(31, 6000.0, 9000.0);
    AddSpan("B9", 51, 30, 31);
    RbBeamGroup::GroupList list;
    list.Add(AddGroup(3, {31}));
    list.Add(AddGroup(5, {51}));
    list.Add(list[0]);   // named twice
    EXPECT_EQ(0, a->CanMerge(list));
    EXPECT_EQ(0, a->MergeWith(list));
    EXPECT_EQ(3, list.GetSize());
    EXPECT_EQ((std::vector<int>{1, 3, 5}), GroupIds());

    list.RemoveAt(1);
    EXPECT_EQ(1, a->MergeWith(list));
    EXPECT_EQ(0, list.GetSize());
    EXPECT_EQ((std::vector<int>{1, 5}), GroupIds());
}

}  // namespace
