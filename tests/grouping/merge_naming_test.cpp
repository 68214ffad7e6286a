// The drawing labels of beam and column merges, their numbering per label class, the order in which
// merges are read on a floor (rows from the bottom up, each from left to right) and by lowest floor.
#include "grouping/MergeNaming.h"
#include "tests/grouping/GroupingFixture.h"

namespace {

// Builds merges by hand on three stories, so that each test picks the floors, positions and types
// and the order in the list.
class MergeNaming : public GroupingTest
{
protected:
    MergeNaming()
    {
        // The stories must exist before Merge runs, since it looks them up by index.
        for (int s = 0; s < 3; ++s)
            AddStory(std::to_string(s + 1).append("F").c_str());
    }

    // A merge of one-span groups, one per (story, x, y), of that type; owned by the list.
    RbBeamMerge* Merge(std::vector<std::tuple<int, double, double>> members, BYTE type = 1)
    {
        RbBeamMerge* merge = new RbBeamMerge(&set);
        owned.Add(merge);
        for (auto& m : members) {
            RbStory& story = *data.m_arStories[std::get<0>(m)];
            // The counter runs across stories and merges, so no two groups of a test share an id.
            const int id = ++lastGroup;
            AddChain(story, id, std::get<2>(m), 1, type, 600, std::get<1>(m));
            merge->AddMerge(id, static_cast<short>(std::get<0>(m)));
        }
        return merge;
    }

    // Copies the pointers, so an order is compared by the identity of the merges and not by their
    // contents.
    static std::vector<RbBeamMerge*> Order(const CArray<RbBeamMerge*, RbBeamMerge*>& list)
    {
        return std::vector<RbBeamMerge*>(list.GetData(), list.GetData() + list.GetSize());
    }

    // Holds merges that are not in the set. One that is handed to the set must be taken out of
    // here first, or both would hold it.
    RbBeamMergeArray owned;
    int lastGroup = 0;
};

}  // namespace

TEST(MergeNames, BeamLabelsCarryTheSpanSuffixOfTheirEndMarks)
{
    struct Case { int number; BYTE type; int spans; const char* name; };
    // The low bits give the kind; 0x20 and 0x40 each mark an end. One mark adds A and both add B,
    // so 0x61 with two spans gives KL3(2B). With zero spans the brackets stay only when both ends
    // are marked, and XL takes no suffix at all.
    const Case cases[] = {
        {3, 1, 2, "KL3(2)"}, {3, 0x21, 2, "KL3(2A)"}, {3, 0x41, 2, "KL3(2A)"}, {3, 0x61, 2, "KL3(2B)"},
        {1, 0x41, 0, "KL1"}, {1, 0x61, 0, "KL1(0B)"}, {1, 6, 3, "XL1"}, {2, 0x66, 1, "XL2"},
        {4, 2, 1, "L4(1)"}, {1, 3, 1, "WKL1(1)"}, {1, 4, 2, "KZL1(2)"}, {1, 0, 1, "UNKNOWN1(1)"},
        {1, 5, 1, "UNKNOWN1(1)"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(MakeBeamMergeName(c.number, c.type, c.spans).c_str(), c.name) << int(c.type);
}

TEST(MergeNames, ColumnLabelsGoByTheWholeTypeByte)
{
    // Nothing is masked off: 0x14 has the low bits of 4 but is labelled KZ, not LZ.
    const std::pair<BYTE, const char*> cases[] = {
        {1, "KZ7"}, {2, "KZZ7"}, {4, "LZ7"}, {5, "QZ7"}, {0, "KZ7"}, {0x14, "KZ7"}, {0x12, "KZ7"}};
    for (auto& c : cases)
        EXPECT_STREQ(MakeColumnMergeName(7, c.first).c_str(), c.second) << int(c.first);
}

TEST_F(MergeNaming, BeamMergesAreNumberedPerKindClassInArrayOrder)
{
    CArray<RbBeamMerge*, RbBeamMerge*> list;
    // Kinds 2 and 3 share one counter, so the WKL merge follows L1 as WKL2, while XL and KZL start
    // at 1. Ids ignore the kind and simply run from 1 to 7.
    const BYTE kinds[] = {1, 2, 1, 3, 6, 4, 0};
    double x = 0.0;
    for (BYTE kind : kinds) {
        list.Add(Merge({{0, x, 0.0}}, kind));
        x += 20000.0;
    }
    set.SetMergeBeamName1ton(list);
    std::vector<std::string> names;
    for (int i = 0; i < list.GetSize(); ++i) {
        names.push_back(list[i]->GetName().c_str());
        EXPECT_EQ(list[i]->GetID(), i + 1);
        EXPECT_EQ(list[i]->GetReinValueCount(), 11);   // the envelope was built
    }
    EXPECT_EQ(names, (std::vector<std::string>{"KL1(1)", "L1(1)", "KL2(1)", "WKL2(1)", "XL1", "KZL1(1)",
                                               "UNKNOWN3(1)"}));
}

TEST_F(MergeNaming, MergesWithinARowAreOrderedByXAndRowsFromTheBottomUp)
{
    RbBeamMerge* right = Merge({{0, 20000.0, 0.0}});
    RbBeamMerge* left = Merge({{0, 0.0, 2400.0}});
    RbBeamMerge* above = Merge({{0, 0.0, 5000.0}});
    RbBeamMerge* elsewhere = Merge({{1, 0.0, 0.0}});   // no member on the floor: after the rows
    CArray<RbBeamMerge*, RbBeamMerge*> list;
    for (RbBeamMerge* m : {elsewhere, above, right, left})
        list.Add(m);
    // The y values 0 and 2400 fall in one row, so x decides and left comes first although it lies
    // higher. 5000 starts the next row.
    SortMergesInRows(list, 0, true);
    EXPECT_EQ(Order(list), (std::vector<RbBeamMerge*>{left, right, above, elsewhere}));

    // 2600 mm apart: two rows, the lower first.
    RbBeamMerge* low = Merge({{2, 20000.0, 0.0}});
    RbBeamMerge* high = Merge({{2, 0.0, 2600.0}});
    list.RemoveAll();
    list.Add(high);
    list.Add(low);
    SortMergesInRows(list, 2, true);
    EXPECT_EQ(Order(list), (std::vector<RbBeamMerge*>{low, high}));
}

TEST_F(MergeNaming, EachMergeIsPlacedWithItsLowestFloor)
{
    RbBeamMerge* upper = Merge({{2, 0.0, 0.0}});
    RbBeamMerge* both = Merge({{1, 6000.0, 0.0}, {2, 6000.0, 0.0}});
    RbBeamMerge* lower = Merge({{0, 30000.0, 0.0}});
    RbBeamMerge* empty = new RbBeamMerge(&set);
    owned.Add(empty);
    CArray<RbBeamMerge*, RbBeamMerge*> list;
    for (RbBeamMerge* m : {empty, upper, both, lower})
        list.Add(m);
    // The lowest floors are 0 for lower, 1 for both and 2 for upper. Floor outranks x, so lower
    // leads despite its x of 30000, and the merge without members goes last.
    SortMergesByFloor(list);
    EXPECT_EQ(Order(list), (std::vector<RbBeamMerge*>{lower, both, upper, empty}));
}

TEST_F(MergeNaming, StrictOrderFollowsTheLowestFloors)
{
    RbBeamMerge* a = Merge({{0, 0.0, 0.0}});
    RbBeamMerge* b = Merge({{2, 0.0, 0.0}});
    RbBeamMerge* c = Merge({{1, 0.0, 0.0}, {2, 20000.0, 0.0}});
    for (RbBeamMerge* m : {a, b, c}) {
        owned.RemoveAt(owned.FindElement(m));
        set.AddMerge(m);
    }
    // In the order a, b, c the lowest floors read 0, 2, 1, which is not ascending. Sorting gives
    // a, c, b with 0, 1, 2.
    EXPECT_EQ(set.IsStrictMergeBeamName(), 0);
    set.StrictMergeBeamName();
    EXPECT_EQ(Order(set.GetBeamMergeSet()), (std::vector<RbBeamMerge*>{a, c, b}));
    EXPECT_EQ(set.IsStrictMergeBeamName(), 1);
    EXPECT_EQ(b->GetID(), 2);   // ids and names stay
}

TEST_F(MergeNaming, PositionIsTheFirstSpanMidpointOnTheFloorWithinTheBand)
{
    // Spans are 6000 long, so the midpoints are (3000, 1000) on story 1, and (3000, 3000) and
    // (23000, 500) on story 0.
    RbBeamMerge* merge = Merge({{1, 0.0, 1000.0}, {0, 0.0, 3000.0}, {0, 20000.0, 500.0}});
    CPoint2d pt(-1.0, -1.0);
    RbBasic* element = nullptr;
    ASSERT_EQ(merge->GetPosition(pt, true, 0.0, 0.0, false, -1, &element), 1);   // item 0 alone
    EXPECT_EQ(pt, CPoint2d(3000.0, 1000.0));
    EXPECT_EQ(element, merge->GetMember(0));
    // Without a member on the floor the call returns 0 and also clears the element left from the
    // call before.
    EXPECT_EQ(merge->GetPosition(pt, true, 0.0, 0.0, false, 2, &element), 0);
    EXPECT_EQ(element, nullptr);
    // Along y without a band: the smallest y; in the band lo <= y < hi: the smallest x.
    ASSERT_EQ(merge->GetPosition(pt, true, 0.0, 0.0, false, 0, nullptr), 1);
    EXPECT_EQ(pt, CPoint2d(23000.0, 500.0));
    // The upper edge is exclusive: y = 3000 drops out and only the member at y = 500 is left.
    ASSERT_EQ(merge->GetPosition(pt, true, 500.0, 3000.0, true, 0, nullptr), 1);
    EXPECT_EQ(pt, CPoint2d(23000.0, 500.0));
    // Now both members of story 0 are in the band, and 3000 wins over 23000 by x although its y is
    // larger.
    ASSERT_EQ(merge->GetPosition(pt, true, 500.0, 3000.1, true, 0, nullptr), 1);
    EXPECT_EQ(pt, CPoint2d(3000.0, 3000.0));
}
