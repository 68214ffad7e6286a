// The merge set's archive: the bytes of a small set, every kind of merge through both layouts and
// through the data object's Save and Load, patterns, and damaged or short archives refused with the
// set as it was.
#include "model/structure/RbDataObj.h"
#include "platform/CException.h"
#include "tests/grouping/GroupingFixture.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

namespace {

// The member block of a merge as it is made: a name and an id, no size, offsets or nodes, no
// reinforcement values, five zero values.
ByteImage FreshMemberBlock(const std::string& name, int id)
{
    ByteImage image;
    image.Text(name).I32(id).I32(0);
    for (int i = 0; i < 4 + 3; ++i)
        image.I32(0);
    image.I32(0).I32(0);          // reinforcement count, no values
    image.U16(5).I32(1);          // five values
    for (int i = 0; i < 5; ++i)
        image.F64(0.0);
    return image;
}

ByteImage EmptyTail(bool second)
{
    ByteImage image;
    image.I32(0).I32(0).I32(0).I32(0);   // both range tables
    if (second)
        image.I32(0).I32(0);
    return image;
}

// Two stories, each with a frame beam, a spandrel (type 0), a steel beam, two concrete columns
// and a steel column; every kind of merge is made from them.
class MergeSetArchive : public GroupingTest
{
protected:
    void BuildEveryKind()
    {
        for (int s = 0; s < 2; ++s) {
            RbStory* story = AddStory(s == 0 ? "1F" : "2F");
            AddChain(*story, 1, 0.0, 2);
            AddChain(*story, 2, 6000.0, 1, 0);
            RbBeamGroup* steel = AddChain(*story, 3, 12000.0, 1);
            RbBeamGroup::SpanList spans;
            steel->GetBeams(&spans);
            spans[0]->SetSize(0);
            AddColumnAt(*story, 30000.0, 0.0)->SetSize(0);
            SetSpanRein(*story->GetBeamGroupArray()[0], 0, 100.0 + s);
        }
        ASSERT_TRUE(set.MergeBeams(0, 1, 0.1, 1));
        ASSERT_TRUE(set.MergeSpandrels(0, 1, 0.1, 1));
        ASSERT_TRUE(set.MergeColumn(0.1));
        RbWallColumnMerge* wall = new RbWallColumnMerge(&set);
        wall->SetName("YBZ1");
        wall->AddMerge(9, RbColumnMerge::PackRange(0, 2));
        wall->SetReinCount(1);   // a pattern list with no entry: no values per story
        set.AddMerge(wall);
        RbBeamMerge* patterned = set.GetBeamMergeSet()[0];
        patterned->SetPattern(3, "2C25");
        ASSERT_EQ(set.GetNonConcreteBeamMerges().GetSize(), 2);
        ASSERT_EQ(set.GetNonConcreteColumnMerges().GetSize(), 2);
    }
};

}  // namespace

TEST_F(MergeSetArchive, OneBeamMergeAsBytes)
{
    AddStory("1F");
    RbBeamMerge* merge = new RbBeamMerge(&set);
    merge->SetName("KL1(1)");
    merge->AddMerge(5, 2);
    set.AddMerge(merge);

    ByteImage expected;
    expected.I32(1).Append(FreshMemberBlock("KL1(1)", 1));
    expected.I32(1).U16(2).U16(0).I32(5);   // one item: floor, padding, member id
    expected.I32(0);                        // no patterns
    expected.I32(1);                        // merge mode
    expected.I32(0).I32(0).I32(0);          // column, wall-column and spandrel merges
    expected.Append(EmptyTail(true));
    EXPECT_EQ(SavedBytes(set), expected.Bytes());

    RbMergeSet second(data);
    LoadFromBytes(second, expected.Bytes(), 2);
    EXPECT_EQ(SavedBytes(second), expected.Bytes());
    ASSERT_EQ(second.GetBeamMergeSet().GetSize(), 1);
    EXPECT_EQ(second.GetBeamMergeSet()[0]->GetOwner(), &second);
    EXPECT_FALSE(second.GetBeamMergeSet()[0]->HasPatterns());

    RbMergeSet first(data);
    std::vector<BYTE> firstLayout = Truncated(expected.Bytes(), 8);
    LoadFromBytes(first, firstLayout, 1);
    EXPECT_EQ(SavedBytes(first), expected.Bytes());

    // An item count or a pattern count that the bytes cannot hold is refused.
    const size_t items = 4 + FreshMemberBlock("KL1(1)", 1).Bytes().size();
    for (size_t at : {items, items + 4 + 8}) {
        for (BYTE high : {BYTE(0x7F), BYTE(0xFF)}) {
            std::vector<BYTE> damaged = expected.Bytes();
            damaged[at + 3] = high;
            EXPECT_THROW(LoadFromBytes(second, damaged, 2), CArchiveException) << at;
            EXPECT_EQ(SavedBytes(second), expected.Bytes());
        }
    }
}

TEST_F(MergeSetArchive, EveryKindSurvivesTheSecondLayout)
{
    BuildEveryKind();
    const std::vector<BYTE> bytes = SavedBytes(set);
    RbMergeSet loaded(data);
    LoadFromBytes(loaded, bytes, 2);
    EXPECT_EQ(SavedBytes(loaded), bytes);
    EXPECT_EQ(loaded.IsOK(MERGE_ALL), 1);
    EXPECT_EQ(loaded.GetNonConcreteColumnMerges().GetSize(), 2);

    RbBeamMerge& beam = *loaded.GetBeamMergeSet()[0];
    EXPECT_EQ(beam.GetOwner(), &loaded);
    EXPECT_EQ(beam.GetMember(0), data.m_arStories[0]->GetBeamGroupArray()[0]);
    ASSERT_TRUE(beam.HasPatterns());
    EXPECT_STREQ(beam.GetPattern(3).c_str(), "2C25");
    EXPECT_STREQ(beam.GetPattern(2).c_str(), "");
    RbMerge* wall = nullptr;
    ASSERT_EQ(loaded.GetMerge(MERGE_WALLCOLUMN, 1, 9, wall), 1);
    EXPECT_STREQ(wall->GetName().c_str(), "YBZ1");
}

TEST_F(MergeSetArchive, TheFirstLayoutKeepsTheNonConcreteMergesAndTheSecondReplacesThem)
{
    BuildEveryKind();
    RbStructure other;
    RbMergeSet small(other);
    RbBeamMerge* merge = new RbBeamMerge(&small);
    merge->AddMerge(1, 0);
    small.AddMerge(merge);
    const std::vector<BYTE> smallBytes = SavedBytes(small);

    LoadFromBytes(set, Truncated(smallBytes, 8), 1);
    EXPECT_EQ(set.GetBeamMergeSet().GetSize(), 1);
    EXPECT_EQ(set.IsOK(MERGE_COLUMN), 0);
    EXPECT_EQ(set.GetNonConcreteBeamMerges().GetSize(), 2);
    EXPECT_EQ(set.GetNonConcreteColumnMerges().GetSize(), 2);

    LoadFromBytes(set, smallBytes, 2);
    EXPECT_EQ(set.GetNonConcreteBeamMerges().GetSize(), 0);
    EXPECT_EQ(set.GetNonConcreteColumnMerges().GetSize(), 0);
    EXPECT_EQ(SavedBytes(set), smallBytes);
}

TEST_F(MergeSetArchive, TheDataObjectSavesAndLoadsItsMergesLast)
{
    BuildEveryKind();
    const std::vector<BYTE> bytes = SavedBytes(data);
    const std::vector<BYTE> mergeBytes = SavedBytes(set);
    ASSERT_GT(bytes.size(), mergeBytes.size());
    EXPECT_TRUE(std::equal(mergeBytes.begin(), mergeBytes.end(), bytes.end() - mergeBytes.size()));

    RbDataObj loaded;
    LoadFromBytes(loaded, bytes, 2);
    EXPECT_EQ(SavedBytes(loaded.GetMergeSet()), mergeBytes);
    RbMerge* column = nullptr;
    ASSERT_EQ(loaded.GetMergeSet().GetMerge(MERGE_COLUMN, 1, NodeAt(0.0, 0.0), column), 1);
    RbBasic* bottom = nullptr;
    ASSERT_EQ(column->GetElement(0, &bottom), 1);
    EXPECT_EQ(bottom, loaded.m_arStories[0]->GetColumnArray()[0]);
}

TEST_F(MergeSetArchive, ShortOrDamagedArchivesAreRefusedWithTheSetAsItWas)
{
    BuildEveryKind();
    const std::vector<BYTE> held = SavedBytes(set);
    RbStructure other;
    RbMergeSet source(other);
    LoadFromBytes(source, held, 2);
    for (size_t cut = 1; cut <= held.size(); ++cut) {
        EXPECT_THROW(LoadFromBytes(set, Truncated(held, cut), 2), CArchiveException) << cut;
        ASSERT_EQ(SavedBytes(set), held) << cut;
    }

    // Absurd counts of merges: more than the bytes can hold, and negative.
    std::vector<BYTE> damaged = held;
    damaged[3] = 0x7F;
    EXPECT_THROW(LoadFromBytes(set, damaged, 2), CArchiveException);
    damaged = held;
    damaged[0] = 0xFF; damaged[1] = 0xFF; damaged[2] = 0xFF; damaged[3] = 0xFF;
    EXPECT_THROW(LoadFromBytes(set, damaged, 2), CArchiveException);
    EXPECT_EQ(SavedBytes(set), held);
}
