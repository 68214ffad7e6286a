// Stacking the columns of the building into column merges: stacks over consecutive stories, cut
// where a column is missing or changes type, the support under each stack in its bottom type,
// identical stacks joined, the stacks named by type, and the design messages of a stack.
#include "tests/grouping/GroupingFixture.h"

namespace {

class ColumnMerging : public GroupingTest
{
protected:
    ColumnMerging()
    {
        for (int s = 0; s < 5; ++s)
            AddStory(std::to_string(s + 1).append("F").c_str());
    }
    RbStory& Story(int s) { return *data.m_arStories[s]; }
    // Columns at (x, y) on the stories listed.
    int Stack(double x, double y, std::vector<int> stories)
    {
        for (int s : stories)
            AddColumnAt(Story(s), x, y);
        return NodeAt(x, y);
    }
    RbColumnMerge* ColumnMerge(int i) { return set.GetColumnMergeSet()[i]; }
    std::vector<std::string> ColumnNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < set.GetColumnMergeSet().GetSize(); ++i)
            names.push_back(ColumnMerge(i)->GetName().c_str());
        return names;
    }
};

}  // namespace

TEST_F(ColumnMerging, AColumnOnEveryStoryIsOneStackWithSevenValuesPerStory)
{
    const int node = Stack(0.0, 0.0, {0, 1, 2, 3, 4});
    ASSERT_TRUE(set.MergeColumn(-1.0));
    ASSERT_EQ(set.GetColumnMergeSet().GetSize(), 1);
    RbColumnMerge& merge = *ColumnMerge(0);
    EXPECT_EQ(merge.GetID(), node);
    EXPECT_EQ(merge.From(), 0);
    EXPECT_EQ(merge.To(), 5);
    CUIntArray floors;
    merge.Floors(floors);
    ASSERT_EQ(floors.GetSize(), 5);
    EXPECT_EQ(floors[0], 1u);
    EXPECT_EQ(floors[4], 5u);
    EXPECT_EQ(merge.GetReinValueCount(), 35);
    EXPECT_EQ(merge.GetReinCount(), 5);
    EXPECT_STREQ(merge.GetName().c_str(), "KZ1");

    RbMerge* found = nullptr;
    EXPECT_EQ(set.GetMerge(MERGE_COLUMN, 4, node, found), 1);
    EXPECT_EQ(found, &merge);
    EXPECT_EQ(set.GetMerge(MERGE_COLUMN, 5, node, found), 0);
    EXPECT_EQ(set.GetMerge(MERGE_COLUMN, node, found), 1);
}

TEST_F(ColumnMerging, AStackIsCutWhereAColumnIsMissingOrChangesType)
{
    const int node = Stack(0.0, 0.0, {0, 1, 3, 4});
    const int other = Stack(6000.0, 0.0, {0, 1, 2, 3});
    Story(2).GetColumnArray()[Story(2).GetColumnArray().FindIndexByID(other)]->SetType(0x20);
    ASSERT_TRUE(set.MergeColumn(-1.0));
    // Stacks over the same stories with identical columns are joined: the items.
    std::vector<std::tuple<int, int, int>> stacks;
    for (int i = 0; i < set.GetColumnMergeSet().GetSize(); ++i)
        for (int k = 0; k < ColumnMerge(i)->Num(); ++k) {
            const WORD floor = static_cast<WORD>(ColumnMerge(i)->GetMerge(k).nFloor);
            stacks.emplace_back(ColumnMerge(i)->GetMerge(k).nID, floor & 0xFF, floor >> 8);
        }
    std::sort(stacks.begin(), stacks.end());
    EXPECT_EQ(stacks, (std::vector<std::tuple<int, int, int>>{
                          {node, 0, 2}, {node, 3, 5}, {other, 0, 2}, {other, 2, 3}, {other, 3, 4}}));
}

TEST_F(ColumnMerging, TheSupportUnderAStackGivesItsBottomTypeAndName)
{
    // On story 1 a beam along y = 6000 and a wall along y = 12000; stacks from story 2 up stand on
    // the beam, on the wall and on nothing; one from story 1 stands on a column.
    AddSpan(Story(1), 1, CPoint2d(-3000.0, 6000.0), CPoint2d(3000.0, 6000.0));
    RbWall* wall = new RbWall;
    wall->SetOwner(&Story(1));
    wall->SetWallData(NodeAt(-3000.0, 12000.0), NodeAt(3000.0, 12000.0), 200);
    wall->m_ptStart = CPoint2d(-3000.0, 12000.0);
    wall->m_ptEnd = CPoint2d(3000.0, 12000.0);
    wall->SetPosPoint();
    Story(1).GetWallArray().Add(wall);
    const int onBeam = Stack(0.0, 6000.0, {2, 3});
    const int onWall = Stack(0.0, 12000.0, {2, 3});
    const int onNothing = Stack(0.0, 18000.0, {2, 3});
    Stack(9000.0, 0.0, {1, 2, 3});
    Stack(9000.0, 0.0, {0});
    AddColumnAt(Story(1), 9000.0, 0.0)->SetType(0x21);   // the type cuts the stack at story 1

    ASSERT_TRUE(set.MergeColumn(-1.0));
    auto bottomType = [&](int node) { return Story(2).GetColumnArray()[Story(2).GetColumnArray().FindIndexByID(node)]->GetType(); };
    EXPECT_EQ(bottomType(onBeam), 4);
    EXPECT_EQ(bottomType(onWall), 5);
    EXPECT_EQ(bottomType(onNothing), 1);
    RbColumn* onColumn = Story(1).GetColumnArray()[Story(1).GetColumnArray().FindIndexByID(NodeAt(9000.0, 0.0))];
    EXPECT_EQ(onColumn->GetType(), 0x21);   // high bits kept, low bits: on a column
    // Type 1 first, then those on beams, then the rest (the story-0 stack of type 0, the stack of
    // type 0x21, the one on a wall); every type but 2, 4 and 5 counts as a KZ.
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"KZ1", "LZ1", "KZ2", "KZ3", "QZ1"}));
}

TEST_F(ColumnMerging, IdenticalStacksOverTheSameStoriesAreJoined)
{
    const int a = Stack(0.0, 0.0, {1, 2, 3});
    const int b = Stack(6000.0, 0.0, {1, 2, 3});
    const int c = Stack(12000.0, 0.0, {1, 2, 3, 4});
    // Frame columns, as the import leaves them: the bottom type written by a grouping changes
    // nothing, and a second grouping finds the same stacks.
    for (int s = 1; s < 5; ++s)
        for (int k = 0; k < Story(s).GetColumnArray().GetSize(); ++k)
            Story(s).GetColumnArray()[k]->SetType(1);
    ASSERT_TRUE(set.MergeColumn(-1.0));
    ASSERT_EQ(set.GetColumnMergeSet().GetSize(), 2);
    EXPECT_EQ(Items(*ColumnMerge(0)), (std::vector<std::pair<int, int>>{{(4 << 8) | 1, a}, {(4 << 8) | 1, b}}));
    EXPECT_EQ(ColumnMerge(1)->GetID(), c);

    // Reinforcement that disagrees divides the joined stack again, each part known by its first.
    Story(2).GetColumnArray()[Story(2).GetColumnArray().FindIndexByID(b)]->SetRein(0, 3000.0);
    Story(2).GetColumnArray()[Story(2).GetColumnArray().FindIndexByID(a)]->SetRein(0, 1000.0);
    ASSERT_TRUE(set.MergeColumn(0.1));
    ASSERT_EQ(set.GetColumnMergeSet().GetSize(), 3);
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(ColumnMerge(i)->Num(), 1);
        EXPECT_EQ(ColumnMerge(i)->GetID(), ColumnMerge(i)->GetMerge(0).nID);
        ids.push_back(ColumnMerge(i)->GetID());
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{a, b, c}));
}

TEST_F(ColumnMerging, WithoutStoriesOrConcreteColumnsNothingIsMerged)
{
    RbDataObj empty;
    EXPECT_FALSE(empty.GetMergeSet().MergeColumn(-1.0));

    Stack(0.0, 0.0, {0, 1});
    ASSERT_TRUE(set.MergeColumn(-1.0));
    for (int s = 0; s < 2; ++s)
        Story(s).GetColumnArray()[0]->SetSize(0);   // the steel section
    EXPECT_FALSE(set.MergeColumn(-1.0));
    EXPECT_EQ(set.GetColumnMergeSet().GetSize(), 0);
    EXPECT_EQ(set.GetNonConcreteColumnMerges().GetSize(), 2);   // never stacked
}

TEST_F(ColumnMerging, MessagesAreThoseWithAPieceOtherThanNoMessage)
{
    struct Case { const char* err; const char* warn; bool reported; };
    const Case cases[] = {
        {"", "No Message", true},
        {"No Message", "No Message@No Message", false},
        {"no message@@", "No Message", false},
        {"No Message", "O/S #45@", true},
        {"Shear@No Message", "", true},
    };
    for (const Case& c : cases) {
        RbDataObj model;
        RbStory* story = new RbStory(&model);
        story->SetName("1F");
        model.m_arStories.Add(story);
        RbColumn* column = new RbColumn;
        column->SetOwner(story);
        column->SetNode(model.m_mapAxisNode.Add(CPoint2d(0.0, 0.0)));
        column->SetName("C1");
        column->SetSize((500u << 16) | 500u);
        column->SetErrMsg(c.err);
        column->SetWarnMsg(c.warn);
        story->GetColumnArray().Add(column);
        ASSERT_TRUE(model.GetMergeSet().MergeColumn(-1.0));
        CArray<CDesignOutputMsg, CDesignOutputMsg&> msgs;
        model.GetMergeSet().GetColumnMergeSet()[0]->getMsg(msgs);
        ASSERT_EQ(msgs.GetSize(), c.reported ? 1 : 0) << c.err << " / " << c.warn;
        if (c.reported) {
            EXPECT_STREQ(msgs[0].m_strStory.c_str(), "1F");
            EXPECT_STREQ(msgs[0].m_strMember.c_str(), "C1");
        }
    }
}

namespace {

// Column merges filed by hand, as a host that joins two stacks has them: one item each.
class ColumnMergeJoining : public ColumnMerging
{
protected:
    RbColumnMerge* Filed(int node, int from, int to, const char* name)
    {
        RbColumnMerge* merge = new RbColumnMerge(&set);
        merge->AddMerge(node, RbColumnMerge::PackRange(from, to));
        set.AddMerge(merge);
        merge->SetName(name);
        return merge;
    }
    RbColumn* ColumnOf(int story, int node)
    {
        CMyArray<RbColumn*, RbColumn*>& columns = Story(story).GetColumnArray();
        return columns[columns.FindIndexByID(node)];
    }
};

}  // namespace

TEST_F(ColumnMergeJoining, StacksJoinOnlyOverTheSameStoriesWithIdenticalColumnsOnEach)
{
    const int a = Stack(0.0, 0.0, {1, 2, 3});
    const int b = Stack(6000.0, 0.0, {1, 2, 3});
    const int shorter = Stack(12000.0, 0.0, {1, 2});
    const int lower = Stack(18000.0, 0.0, {0, 1, 2});
    const int gap = Stack(24000.0, 0.0, {1, 3});
    const int wider = Stack(30000.0, 0.0, {1, 3});
    AddColumnAt(Story(2), 30000.0, 0.0, 600);
    const int moved = Stack(36000.0, 0.0, {1, 2, 3});
    ColumnOf(2, moved)->GetOffset(0) = CSize(100, 0);

    RbColumnMerge* mine = Filed(a, 1, 4, "KZ1");
    struct Case { const char* what; RbMerge* other; int joins; };
    RbBeamMerge* beams = new RbBeamMerge(&set);
    beams->AddMerge(1, 1);
    set.AddMerge(beams);
    const Case cases[] = {
        {"identical", Filed(b, 1, 4, "KZ2"), 1},
        {"fewer stories", Filed(shorter, 1, 3, "KZ3"), 0},
        {"other stories", Filed(lower, 0, 3, "KZ4"), 0},
        {"a column missing", Filed(gap, 1, 4, "KZ5"), 0},
        {"another size", Filed(wider, 1, 4, "KZ6"), 0},
        {"another offset", Filed(moved, 1, 4, "KZ7"), 0},
        {"a beam merge", beams, 0},
        {"none", nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mine->CanMergeByGeometry(c.other), c.joins) << c.what;
    RbColumnMerge empty(&set), alsoEmpty(&set);
    EXPECT_EQ(empty.CanMergeByGeometry(&alsoEmpty), 1);   // no stories to differ on

    // A refused join leaves both merges as they were.
    RbMerge* other = cases[4].other;
    RbMerge* result = nullptr;
    EXPECT_EQ(mine->MergeWith(other, result), 0);
    EXPECT_EQ(other, cases[4].other);
    EXPECT_EQ(set.GetColumnMergeSet().GetSize(), 7);
    EXPECT_EQ(Items(*mine), (std::vector<std::pair<int, int>>{{(4 << 8) | 1, a}}));
}

TEST_F(ColumnMergeJoining, TheStackWithTheSmallerNumberTakesTheOthersAndAllAreNamedAnew)
{
    struct Case { const char* caller; const char* given; bool firstSurvives; };
    const Case cases[] = {
        {"KZ2", "KZ12", true},    // the caller survives, the other's items after its own
        {"KZ12", "KZ2", false},   // the other survives, the caller's items after its own
        {"QZ", "KZ1", true},      // no number counts as 0
    };
    const int a = Stack(0.0, 0.0, {1, 2, 3});
    const int b = Stack(6000.0, 0.0, {1, 2, 3});
    const int c = Stack(12000.0, 0.0, {0});
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < Story(s).GetColumnArray().GetSize(); ++k)
            Story(s).GetColumnArray()[k]->SetType(1);
    for (const Case& t : cases) {
        set.Empty(MERGE_COLUMN);
        RbColumnMerge* untouched = Filed(c, 0, 1, "KZ9");
        RbColumnMerge* first = Filed(a, 1, 4, t.caller);
        RbColumnMerge* second = Filed(b, 1, 4, t.given);
        RbMerge* other = second;
        RbMerge* result = nullptr;
        ASSERT_EQ(first->MergeWith(other, result), 1) << t.caller;
        RbColumnMerge* kept = t.firstSurvives ? first : second;
        EXPECT_EQ(result, kept) << t.caller;
        EXPECT_EQ(other, t.firstSurvives ? nullptr : static_cast<RbMerge*>(second)) << t.caller;
        ASSERT_EQ(set.GetColumnMergeSet().GetSize(), 2) << t.caller;
        EXPECT_EQ(set.GetColumnMergeSet()[0], untouched);
        EXPECT_EQ(set.GetColumnMergeSet()[1], kept);
        const int range = (4 << 8) | 1;
        EXPECT_EQ(Items(*kept), (std::vector<std::pair<int, int>>{{range, t.firstSurvives ? a : b},
                                                                   {range, t.firstSurvives ? b : a}}))
            << t.caller;
        EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"KZ1", "KZ2"})) << t.caller;
    }
}

TEST_F(ColumnMergeJoining, StrictOrderFollowsTheLowestStories)
{
    const int a = Stack(0.0, 0.0, {0});
    const int b = Stack(6000.0, 0.0, {2, 3});
    const int c = Stack(12000.0, 0.0, {1});
    RbColumnMerge* first = Filed(a, 0, 1, "KZ1");
    RbColumnMerge* high = Filed(b, 2, 4, "KZ2");
    RbColumnMerge* middle = Filed(c, 1, 2, "KZ3");
    EXPECT_EQ(set.IsStrictMergeColumnName(), 0);   // the last pair goes down
    set.StrictMergeColumnName();
    const CMyArray<RbColumnMerge*, RbColumnMerge*>& merges = set.GetColumnMergeSet();
    ASSERT_EQ(merges.GetSize(), 3);
    EXPECT_EQ(std::vector<RbColumnMerge*>(merges.GetData(), merges.GetData() + 3),
              (std::vector<RbColumnMerge*>{first, middle, high}));
    EXPECT_EQ(set.IsStrictMergeColumnName(), 1);
    EXPECT_EQ(high->GetID(), b);   // ids and names stay
    EXPECT_STREQ(high->GetName().c_str(), "KZ2");

    // Equal lowest stories are in order already and keep their order.
    set.Empty(MERGE_COLUMN);
    RbColumnMerge* one = Filed(a, 0, 1, "KZ1");
    RbColumnMerge* two = Filed(c, 0, 2, "KZ2");
    RbColumnMerge* three = Filed(b, 1, 4, "KZ3");
    EXPECT_EQ(set.IsStrictMergeColumnName(), 1);
    set.StrictMergeColumnName();
    EXPECT_EQ(std::vector<RbColumnMerge*>(merges.GetData(), merges.GetData() + 3),
              (std::vector<RbColumnMerge*>{one, two, three}));
}
