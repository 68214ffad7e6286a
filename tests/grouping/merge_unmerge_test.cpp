// Filing merges in the set (kinds, ids, lookups, iterators), joining two merges by their drawing
// numbers, splitting a subset of items off, and the refusals that leave both merges as they were.
#include "tests/grouping/GroupingFixture.h"

namespace {

// Two stories with the same two-span frame beam (group 1) and a different one-span beam (group 2).
class MergeUnmerge : public GroupingTest
{
protected:
    MergeUnmerge()
    {
        // The loop makes three stories, floors 0 to 2, all with the same two groups, so group 1
        // can be merged across three floors while group 2 never matches it.
        for (int s = 0; s < 3; ++s) {
            RbStory* story = AddStory(std::to_string(s + 1).append("F").c_str());
            AddChain(*story, 1, 0.0, 2);
            AddChain(*story, 2, 6000.0, 1);
        }
    }

    // A beam merge filed in the set, named name, with the items (floor, group id).
    RbBeamMerge* Filed(const char* name, std::vector<std::pair<int, int>> items)
    {
        // The set takes ownership when the merge is filed at the end, so tests delete only a merge
        // that was refused or removed again.
        RbBeamMerge* merge = new RbBeamMerge(&set);
        merge->SetName(name);
        // The pairs are written (floor, id), but AddMerge takes the id first, hence the swapped
        // order.
        for (auto& item : items)
            merge->AddMerge(item.second, static_cast<short>(item.first));
        set.AddMerge(merge);
        return merge;
    }

    // The items as Unmerge takes them; the array lives as long as the fixture.
    const MergeItemArray& ItemsOf(std::vector<std::pair<int, int>> items)
    {
        // Each array sits behind its own pointer, so the reference returned stays valid when a
        // later call makes the list grow.
        lists.emplace_back(new MergeItemArray);
        MergeItemArray& array = *lists.back();
        for (auto& item : items) {
            tagMerge m;
            m.nFloor = static_cast<short>(item.first);
            m.nID = item.second;
            array.Add(m);
        }
        return array;
    }

    std::vector<std::unique_ptr<MergeItemArray>> lists;
};

}  // namespace

TEST_F(MergeUnmerge, AnItemAlreadyHeldIsNotAddedAgain)
{
    RbBeamMerge merge(&set);
    // AddMerge returns the position of the item: 0 and 1 for the new ones, and 0 again for the
    // repeated one, which leaves the count at 2.
    EXPECT_EQ(merge.AddMerge(1, 0), 0);
    EXPECT_EQ(merge.AddMerge(1, 1), 1);
    EXPECT_EQ(merge.AddMerge(1, 0), 0);
    EXPECT_EQ(merge.Num(), 2);
    // The base class version looks up a group id and floor, the derived one a span id and floor,
    // so the base call has to be qualified.
    EXPECT_TRUE(merge.RbMerge::IsContain(1, 1));
    EXPECT_FALSE(merge.RbMerge::IsContain(1, 2));
    EXPECT_TRUE(merge.IsContain(101, 1));   // the beam span 101 of group 1 on floor 1
    EXPECT_FALSE(merge.IsContain(201, 1));
}

TEST_F(MergeUnmerge, TheMergeWithTheSmallerNumberSurvivesAndTakesTheOthersItems)
{
    struct Case { const char* kept; const char* given; bool keptCalls; };
    // The numbers are compared as numbers: 3 is below 12 although "KL12" sorts before "KL3" as
    // text. A name without a number ranks before KL1. The flag swaps the calling side, which must
    // not change the survivor.
    const Case cases[] = {{"KL3(2)", "KL12(2)", true}, {"KL3(2)", "KL12(2)", false}, {"KL", "KL1(2)", false}};
    for (const Case& c : cases) {
        // Without this the merges of the previous case would stay filed and break the size check
        // of 1 below.
        set.Empty(MERGE_ALL);
        RbBeamMerge* kept = Filed(c.kept, {{0, 1}});
        RbBeamMerge* given = Filed(c.given, {{1, 1}, {2, 1}});
        RbMerge* caller = c.keptCalls ? static_cast<RbMerge*>(kept) : given;
        RbMerge* other = c.keptCalls ? static_cast<RbMerge*>(given) : kept;
        RbMerge* result = nullptr;
        ASSERT_EQ(caller->MergeWith(other, result), 1) << c.kept;
        EXPECT_EQ(result, kept);
        ASSERT_EQ(set.GetBeamMergeSet().GetSize(), 1);
        EXPECT_EQ(set.GetBeamMergeSet()[0], kept);
        EXPECT_EQ(Items(*kept), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}}));
        EXPECT_STREQ(kept->GetName().c_str(), c.kept);
        // MergeWith takes the other merge by reference and clears the pointer when that merge is
        // the one absorbed, so the caller cannot go on using it.
        if (c.keptCalls) {
            EXPECT_EQ(other, nullptr);
        }
    }
}

TEST_F(MergeUnmerge, MergesThatDoNotMatchOrAreNotHeldTogetherAreNotJoined)
{
    RbBeamMerge* a = Filed("KL1(2)", {{0, 1}});
    RbBeamMerge* b = Filed("KL2(1)", {{1, 2}});
    RbMerge* other = b;
    RbMerge* result = nullptr;
    EXPECT_EQ(a->MergeWith(other, result), 0);   // different geometry
    other = a;
    EXPECT_EQ(a->MergeWith(other, result), 0);   // itself
    RbBeamMerge loose(&set);
    // Group 1 has the same geometry as the item of a, so only the missing filing can cause this
    // refusal.
    loose.AddMerge(1, 1);
    other = &loose;
    EXPECT_EQ(a->MergeWith(other, result), 0);   // not held by the set
    RbColumnMerge* column = new RbColumnMerge(&set);
    column->AddMerge(1, RbColumnMerge::PackRange(0, 1));
    set.AddMerge(column);
    other = column;
    EXPECT_EQ(a->MergeWith(other, result), 0);   // another kind
    EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 2);
    EXPECT_EQ(a->Num(), 1);

    RbWallColumnMerge* w1 = new RbWallColumnMerge(&set);
    RbWallColumnMerge* w2 = new RbWallColumnMerge(&set);
    w1->AddMerge(7, 0);
    w2->AddMerge(8, 0);
    set.AddMerge(w1);
    set.AddMerge(w2);
    other = w2;
    EXPECT_EQ(w1->MergeWith(other, result), 0);
    EXPECT_EQ(set.IsOK(MERGE_WALLCOLUMN), 1);
    // The automatic pass joins nothing either, and w2 must still be found under 8, the id of its
    // only member.
    EXPECT_FALSE(set.MergeWallColumns(0, 2, 0.1));
    RbMerge* found = nullptr;
    EXPECT_EQ(set.GetMerge(MERGE_WALLCOLUMN, 8, found), 1);
    EXPECT_EQ(found, w2);
}

TEST_F(MergeUnmerge, ASubsetOfItemsMovesIntoANewMergeFiledAfterIt)
{
    RbBeamMerge* first = Filed("KL1(2)", {{0, 1}, {1, 1}, {2, 1}});
    RbBeamMerge* last = Filed("KL2(1)", {{0, 2}});
    // Only floor 2 gets a value, so the envelopes at the end show which merge holds that floor.
    SetSpanRein(*data.m_arStories[2]->GetBeamGroupArray()[0], 0, 70.0);
    RbMerge* split = nullptr;
    ASSERT_EQ(first->Unmerge(ItemsOf({{2, 1}}), &split), 1);
    ASSERT_NE(split, nullptr);
    EXPECT_TRUE(split->IsKindOf(RUNTIME_CLASS(RbBeamMerge)));
    EXPECT_EQ(split->GetOwner(), &set);
    // Ids 1 and 2 are taken, so the new merge gets 3 even though it is filed between the two. Id
    // and position are independent.
    EXPECT_EQ(split->GetID(), 3);
    EXPECT_STREQ(split->GetName().c_str(), "KL1(2)");
    EXPECT_EQ(Items(*first), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(Items(*split), (std::vector<std::pair<int, int>>{{2, 1}}));
    // The three pointers are copied out of the array to compare the whole order at once: the split
    // part stands directly behind its source and pushes last back.
    EXPECT_EQ(std::vector<RbBeamMerge*>(set.GetBeamMergeSet().GetData(), set.GetBeamMergeSet().GetData() + 3),
              (std::vector<RbBeamMerge*>{first, static_cast<RbBeamMerge*>(split), last}));
    // Both got their envelopes.
    EXPECT_EQ(first->GetRein(0), 0.0);
    // Nothing here calls for an update, so Unmerge itself has rebuilt both: floor 2 alone gives
    // 70.0, and floors 0 and 1 give 0.0.
    EXPECT_EQ(split->GetRein(0), 70.0);
}

TEST_F(MergeUnmerge, UnmergeRefusesAllNoneForeignAndRepeatedItems)
{
    RbBeamMerge* merge = Filed("KL1(2)", {{0, 1}, {1, 1}, {2, 1}});
    // In order: no item, all three items, a group the merge does not hold, and one item twice. The
    // last list is shorter than the merge, so a check of the count alone would let it pass.
    const std::vector<std::vector<std::pair<int, int>>> refused = {
        {}, {{0, 1}, {1, 1}, {2, 1}}, {{0, 2}}, {{0, 1}, {0, 1}}};
    for (auto& items : refused) {
        RbMerge* split = nullptr;
        EXPECT_EQ(merge->Unmerge(ItemsOf(items), &split), 0);
        EXPECT_EQ(split, nullptr);
        EXPECT_EQ(merge->Num(), 3);
        EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 1);
    }
    RbBeamMerge loose;   // no set to file the new merge in
    loose.AddMerge(1, 0);
    loose.AddMerge(1, 1);
    EXPECT_EQ(loose.Unmerge(ItemsOf({{0, 1}}), nullptr), 0);
    EXPECT_EQ(loose.Num(), 2);
}

TEST_F(MergeUnmerge, FilingGivesIdsByKindAndLookupsAndIteratorsServeTheirKinds)
{
    RbBeamMerge* b1 = Filed("a", {{0, 1}});
    RbBeamMerge* b2 = Filed("b", {{1, 1}});
    RbBeamMerge* b4 = Filed("c", {{2, 1}});
    // Moving the third merge from id 3 to 4 leaves a gap, which the next filing fills: with 1, 2
    // and 4 in use, b3 gets 3, not 5.
    b4->SetID(4);
    EXPECT_EQ(b2->GetID(), 2);
    EXPECT_EQ(set.AddMerge(b2), 2);   // already held: stays where it is
    RbBeamMerge* b3 = new RbBeamMerge(&set);
    EXPECT_EQ(set.AddMerge(b3), 3);
    EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 4);

    RbColumnMerge* column = new RbColumnMerge;
    // The upper end of the range is exclusive: the lookups below find column 42 on floor 4 but not
    // on floor 5. Its id comes from the member, not from a running number.
    column->AddMerge(42, RbColumnMerge::PackRange(2, 5));
    EXPECT_EQ(set.AddMerge(column), 42);
    // The merge was built without an owner; filing sets it.
    EXPECT_EQ(column->GetOwner(), &set);
    RbColumnMerge* empty = new RbColumnMerge(&set);
    EXPECT_EQ(set.AddMerge(empty), 0);   // a stack without a member has no id: not filed
    delete empty;
    EXPECT_EQ(set.AddMerge(nullptr), 0);

    RbMerge* found = nullptr;
    EXPECT_EQ(set.GetMerge(MERGE_BEAM, 4, found), 1);
    EXPECT_EQ(found, b4);
    EXPECT_EQ(set.GetMerge(MERGE_COLUMN, 4, 42, found), 1);
    EXPECT_EQ(set.GetMerge(MERGE_COLUMN, 5, 42, found), 0);
    EXPECT_EQ(set.GetMerge(9, 1, found), 0);
    EXPECT_EQ(set.IsOK(MERGE_ALL), 0);   // no wall-column merge

    struct Case { BYTE kind; int count; };
    for (Case c : {Case{MERGE_BEAM, 4}, Case{MERGE_COLUMN, 1}, Case{MERGE_WALLCOLUMN, 0}, Case{MERGE_SPANDREL, 0}}) {
        // The caller owns the iterator. A kind with no merges still yields one, which is done at
        // once, and Item is null past the end.
        std::unique_ptr<RbMergeIterator> it(set.NewIterator(c.kind));
        EXPECT_EQ(it->Count(), c.count);
        std::vector<RbMerge*> seen;
        for (it->Start(); !it->Done(); it->Next())
            seen.push_back(it->Item());
        EXPECT_EQ(static_cast<int>(seen.size()), c.count);
        EXPECT_EQ(it->Item(), nullptr);
    }
    std::unique_ptr<RbMergeIterator> beams(set.NewIterator(MERGE_BEAM));
    beams->Start();
    EXPECT_EQ(beams->Item(), b1);
    std::unique_ptr<RbMergeDataIterator> ranges(set.NewMergeDataIterator(MERGE_COLUMN));
    ranges->Start();
    EXPECT_EQ(ranges->Done(), 1);

    // Removing only takes the merge out of the set, so a second removal finds nothing and the test
    // has to delete it.
    EXPECT_TRUE(set.RemoveMerge(b3));
    EXPECT_FALSE(set.RemoveMerge(b3));
    delete b3;
    // The merges on floors 1 and 2 go and b1 on floor 0 stays. Read as ids, 1 and 2 would have
    // removed b1 and kept b4.
    set.EmptyBeam(MERGE_BEAM, 1, 2);
    ASSERT_EQ(set.GetBeamMergeSet().GetSize(), 1);
    EXPECT_EQ(set.GetBeamMergeSet()[0], b1);
    set.Empty(MERGE_COLUMN);
    EXPECT_EQ(set.IsOK(MERGE_COLUMN), 0);
    EXPECT_EQ(set.IsOK(MERGE_BEAM), 1);
}
