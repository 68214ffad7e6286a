// Grouping the members of an imported export: the sample building that the build generates (six
// stories on 3 x 3 bays with a wall core) is imported, its beams, spandrels and columns merged,
// and the merges saved and loaded with the model.
#include "tests/grouping/GroupingFixture.h"
#include "tests/support/ArchiveBytes.h"

#include <fstream>
#include <set>

namespace {

// Imports the generated sample model before each test. The model depends on the build, so a
// missing sample skips the test, while an import that does not return 1 fails it.
class ImportedSample : public GroupingTest
{
protected:
    void SetUp() override
    {
        const std::string sample = std::string(RC_BINARY_DIR) + "/sample";
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the body can rely
        // on imported data.
        if (!std::ifstream(sample + "/SAMPLE.mdb").good())
            GTEST_SKIP() << "the generated sample is missing: " << sample;
        ASSERT_EQ(data.ReadData(sample.c_str(), "SAMPLE", 1), 1);
    }
};

}  // namespace

TEST_F(ImportedSample, EveryMemberLandsInOneNamedMerge)
{
    ASSERT_TRUE(set.MergeBeams(0, -1, 0.1, 1));
    set.MergeSpandrels(0, -1, 0.1, 1);
    ASSERT_TRUE(set.MergeColumn(0.1));
    ASSERT_EQ(set.IsOK(MERGE_BEAM), 1);
    ASSERT_EQ(set.IsOK(MERGE_COLUMN), 1);

    std::set<std::pair<int, int>> beams;
    for (int i = 0; i < set.GetBeamMergeSet().GetSize(); ++i) {
        RbBeamMerge& merge = *set.GetBeamMergeSet()[i];
        EXPECT_FALSE(merge.GetName().IsEmpty());
        EXPECT_EQ(merge.GetReinCount(), merge.GetMember(0)->GetBeamIds().GetSize());
        for (int k = 0; k < merge.Num(); ++k) {
            ASSERT_NE(merge.GetMember(k), nullptr);
            // Ids repeat from floor to floor, so the key pairs the floor with the id. insert
            // reports false for a pair already present, which catches a member held by two merges
            // or twice by one.
            EXPECT_TRUE(beams.insert({merge.GetMerge(k).nFloor, merge.GetMerge(k).nID}).second);
        }
    }
    int groups = 0;
    for (int s = 0; s < data.m_arStories.GetSize(); ++s)
        for (int g = 0; g < data.m_arStories[s]->GetBeamGroupArray().GetSize(); ++g)
            groups += data.m_arStories[s]->GetBeamGroupArray()[g]->GetType() != 0 ? 1 : 0;
    // Type 0 groups are left out of the count because they go to the spandrel merges. The sum
    // holds only while each non-concrete merge stands for one group.
    EXPECT_EQ(static_cast<int>(beams.size()) + set.GetNonConcreteBeamMerges().GetSize(), groups);

    int columns = 0, stacked = 0;
    for (int s = 0; s < data.m_arStories.GetSize(); ++s)
        columns += data.m_arStories[s]->GetColumnArray().GetSize();
    for (int i = 0; i < set.GetColumnMergeSet().GetSize(); ++i) {
        RbColumnMerge& merge = *set.GetColumnMergeSet()[i];
        EXPECT_FALSE(merge.GetName().IsEmpty());
        // To is exclusive: two stacks from story 0 to 6 stand for 2 * 6 = 12 columns.
        stacked += merge.Num() * (merge.To() - merge.From());
    }
    EXPECT_EQ(stacked + set.GetNonConcreteColumnMerges().GetSize(), columns);

    const std::vector<BYTE> merges = SavedBytes(set);
    RbDataObj loaded;
    LoadFromBytes(loaded, SavedBytes(data), 2);
    EXPECT_EQ(SavedBytes(loaded.GetMergeSet()), merges);
}
