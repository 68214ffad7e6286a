// Grouping the beam groups of a story range into beam merges (and those of type 0 into spandrel
// merges): within a story, across the stories, divided by reinforcement, and named per range.
#include "tests/grouping/GroupingFixture.h"

namespace {

// Three stories: on 1F and 2F a two-span frame beam along y = 0 (group 1) and a one-span frame beam
// along y = 6000 (group 2); on 3F group 1 is deeper and group 2 the same.
class BeamMerging : public GroupingTest
{
protected:
    BeamMerging()
    {
        const char* names[] = {"1F", "2F", "3F"};
        for (int s = 0; s < 3; ++s) {
            RbStory* story = AddStory(names[s]);
            AddChain(*story, 1, 0.0, 2, 1, s == 2 ? 700 : 600);
            AddChain(*story, 2, 6000.0, 1);
        }
    }
    RbStory& Story(int s) { return *data.m_arStories[s]; }
};

}  // namespace

TEST_F(BeamMerging, LikeBeamsShareAMergeAcrossTheRangeAndAreNamedFloorByFloorInRows)
{
    ASSERT_TRUE(set.MergeBeams(0, -1, -1.0, 1));
    EXPECT_EQ(BeamNames(), (std::vector<std::string>{"KL1(2)", "KL2(1)", "KL3(2)"}));
    RbBeamMergeArray& merges = set.GetBeamMergeSet();
    EXPECT_EQ(Items(*merges[0]), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(Items(*merges[1]), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(Items(*merges[2]), (std::vector<std::pair<int, int>>{{2, 1}}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(merges[i]->GetID(), i + 1);
        EXPECT_EQ(merges[i]->GetMergeMode(), 1);
    }
    CString floors;
    EXPECT_EQ(merges[1]->Floors(floors), 3);
    EXPECT_STREQ(floors.c_str(), "1,2,3");
    EXPECT_EQ(merges[0]->GetReinCount(), 2);
    EXPECT_EQ(set.IsOK(MERGE_BEAM), 1);

    RbMerge* found = nullptr;
    EXPECT_EQ(set.GetMerge(MERGE_BEAM, 1, 1, found), 1);
    EXPECT_EQ(found, merges[0]);
    EXPECT_EQ(set.GetMerge(MERGE_BEAM, 2, 1, found), 1);
    EXPECT_EQ(found, merges[2]);
    EXPECT_EQ(set.GetMerge(MERGE_BEAM, 2, 7, found), 0);
    EXPECT_EQ(found, nullptr);
}

TEST_F(BeamMerging, OneStoryRangeGroupsWithinTheStoryOnly)
{
    AddChain(Story(0), 3, 12000.0, 1);   // like group 2, on the same story
    ASSERT_TRUE(set.MergeBeams(0, 0, -1.0, 1));
    ASSERT_EQ(set.GetBeamMergeSet().GetSize(), 2);
    EXPECT_EQ(Items(*set.GetBeamMergeSet()[1]), (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}}));
}

TEST_F(BeamMerging, RangesThatOverlapAStoredOneAreRefusedAndAnEqualOneReplacesIt)
{
    ASSERT_TRUE(set.MergeBeams(1, 1, -1.0, 1));
    ASSERT_EQ(set.GetBeamMergeSet().GetSize(), 2);
    RbBeamMerge* first = set.GetBeamMergeSet()[0];

    for (std::pair<int, int> range : {std::make_pair(1, 2), std::make_pair(0, 1)}) {
        EXPECT_FALSE(set.MergeBeams(range.first, range.second, -1.0, 1));
        EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 2);
        EXPECT_EQ(set.GetBeamMergeSet()[0], first);
    }

    ASSERT_TRUE(set.MergeBeams(1, 1, 0.25, 0));
    EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 2);
    EXPECT_EQ(set.GetBeamMergeSet()[0]->GetMergeMode(), 0);
    int from = -1, to = -1;
    double tolerance = 0.0;
    EXPECT_TRUE(set.GetBeamMergeRange(1, from, to, tolerance));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 1);
    EXPECT_DOUBLE_EQ(tolerance, 0.25);
    EXPECT_FALSE(set.GetBeamMergeRange(2, from, to, tolerance));

    // A range that encloses the stored one is accepted and regroups all of it.
    ASSERT_TRUE(set.MergeBeams(0, 2, -1.0, 1));
    EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 3);
    std::unique_ptr<RbMergeDataIterator> ranges(set.NewMergeDataIterator(MERGE_BEAM));
    EXPECT_EQ(ranges->Count(), 2);
}

TEST_F(BeamMerging, TwoRangesAreNumberedEachFromOne)
{
    ASSERT_TRUE(set.MergeBeams(0, 1, -1.0, 1));
    ASSERT_TRUE(set.MergeBeams(2, 2, -1.0, 1));
    EXPECT_EQ(BeamNames(), (std::vector<std::string>{"KL1(2)", "KL2(1)", "KL1(2)", "KL2(1)"}));
    // The name a merge would take as the next frame beam of its range: the range's other frame
    // beam counts, the merges of the other range do not.
    EXPECT_EQ(set.GetBeamMergeSet()[2]->MakeName(), "KL2(2)");
}

TEST_F(BeamMerging, MembersWhoseReinforcementDisagreesAreDividedUnlessTheToleranceIsNegative)
{
    for (int s = 0; s < 3; ++s) {
        RbBeamGroup* group = Story(s).GetBeamGroupArray()[1];
        SetSpanRein(*group, 0, s == 2 ? 50.0 : 100.0);
    }
    ASSERT_TRUE(set.MergeBeams(0, 2, -1.0, 1));
    EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 3);

    set.Empty(MERGE_BEAM);
    ASSERT_TRUE(set.MergeBeams(0, 2, 0.1, 1));
    ASSERT_EQ(set.GetBeamMergeSet().GetSize(), 4);
    // The part that agrees stays with its merge; the other follows it as a merge of its own.
    EXPECT_EQ(Items(*set.GetBeamMergeSet()[1]), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    EXPECT_EQ(BeamNames(), (std::vector<std::string>{"KL1(2)", "KL2(1)", "KL3(2)", "KL4(1)"}));
    EXPECT_EQ(Items(*set.GetBeamMergeSet()[3]), (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(BeamMerging, NonConcreteBeamsEachFormAMergeOfTheirOwn)
{
    for (int s = 0; s < 2; ++s) {
        RbBeamGroup* group = AddChain(Story(s), 5, 12000.0, 1);
        RbBeamGroup::SpanList spans;
        group->GetBeams(&spans);
        spans[0]->SetSize(0);   // the steel section
        EXPECT_EQ(group->GetConcreteMat(), -1);
    }
    AddChain(Story(0), 6, 12000.0, 1, 1, 600, 6000.0)->GetBeams(nullptr);
    RbBeamGroup::SpanList spans;
    Story(0).GetBeamGroupArray()[3]->GetBeams(&spans);
    spans[0]->SetSize(0);

    ASSERT_TRUE(set.MergeBeams(0, 1, -1.0, 1));
    EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 2);
    const RbBeamMergeArray& singles = set.GetNonConcreteBeamMerges();
    ASSERT_EQ(singles.GetSize(), 3);
    for (int i = 0; i < singles.GetSize(); ++i)
        EXPECT_EQ(singles[i]->Num(), 1);
    // Emptying the kinds leaves them; a new grouping of the range replaces them.
    set.Empty(MERGE_ALL);
    EXPECT_EQ(set.GetNonConcreteBeamMerges().GetSize(), 3);
    ASSERT_TRUE(set.MergeBeams(0, 1, -1.0, 1));
    EXPECT_EQ(set.GetNonConcreteBeamMerges().GetSize(), 3);
}

TEST_F(BeamMerging, TypeZeroGroupsAreSpandrelsAndRegroupingAddsASecondSet)
{
    for (int s = 0; s < 2; ++s)
        AddChain(Story(s), 7, 12000.0, 1, 0);
    ASSERT_TRUE(set.MergeBeams(0, 1, -1.0, 1));
    ASSERT_TRUE(set.MergeSpandrels(0, 1, -1.0, 1));
    for (int i = 0; i < set.GetBeamMergeSet().GetSize(); ++i)
        EXPECT_NE(set.GetBeamMergeSet()[i]->GetType(), 0);
    EXPECT_EQ(set.IsOK(MERGE_SPANDREL), 1);

    RbMerge* spandrel = nullptr;
    ASSERT_EQ(set.GetMerge(MERGE_SPANDREL, 1, 7, spandrel), 1);
    EXPECT_TRUE(spandrel->IsKindOf(RUNTIME_CLASS(RbSpandrelMerge)));
    EXPECT_STREQ(spandrel->GetName().c_str(), "LL1");
    EXPECT_EQ(Items(*spandrel), (std::vector<std::pair<int, int>>{{0, 7}, {1, 7}}));

    ASSERT_TRUE(set.MergeSpandrels(0, 1, -1.0, 1));
    RbMerge* second = nullptr;
    ASSERT_EQ(set.GetMerge(MERGE_SPANDREL, 1, 7, second), 1);
    EXPECT_NE(second, spandrel);
    EXPECT_STREQ(second->GetName().c_str(), "LL1");
    EXPECT_FALSE(set.MergeSpandrels(1, 2, -1.0, 1));
}

// A division does not always leave its first part whole when that part is divided again: five
// like groups on 1F whose steel makes a first part that the division at 2F divides once more, which
// puts the part's members in another order. Group 2 of 2F and 3F, without steel, is a merge apart.
TEST_F(BeamMerging, APartThatTheNextStoryDividesAgainIsDividedAgain)
{
    const double rein[] = {65.0, 126.0, 104.0, 104.0, 59.0};
    SetSpanRein(*Story(0).GetBeamGroupArray()[1], 0, rein[0]);
    for (int g = 3; g <= 6; ++g)
        SetSpanRein(*AddChain(Story(0), g, 6000.0 * (g - 1), 1), 0, rein[g - 2]);
    ASSERT_TRUE(set.MergeBeams(0, 2, 0.1, 1));
    std::vector<std::vector<std::pair<int, int>>> items;
    for (int i = 0; i < set.GetBeamMergeSet().GetSize(); ++i)
        items.push_back(Items(*set.GetBeamMergeSet()[i]));
    EXPECT_EQ(BeamNames(), (std::vector<std::string>{"KL1(2)", "KL2(1)", "KL3(1)", "KL4(1)", "KL5(1)", "KL6(2)"}));
    EXPECT_EQ(items, (std::vector<std::vector<std::pair<int, int>>>{
                         {{0, 1}, {1, 1}}, {{0, 6}, {0, 2}}, {{0, 3}}, {{0, 4}, {0, 5}}, {{1, 2}, {2, 2}}, {{2, 1}}}));
}
