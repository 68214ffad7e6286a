// The merge set's archive in its two layouts while it holds no merge: four merge counts, the two
// range tables, and (second layout) the two counts of non-concrete merges; a merge in the archive is
// refused with the set unchanged.
#include "grouping/RbMergeSet.h"
#include "model/structure/RbStructure.h"
#include "platform/CException.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include <gtest/gtest.h>

namespace {

ByteImage Layout(const ByteImage& beamRanges, const ByteImage& spandrelRanges, bool second)
{
    ByteImage image;
    image.I32(0).I32(0).I32(0).I32(0);
    image.Append(beamRanges).Append(spandrelRanges);
    if (second)
        image.I32(0).I32(0);
    return image;
}

ByteImage NoRanges()
{
    ByteImage image;
    image.I32(0).I32(0);
    return image;
}

ByteImage TwoRanges()
{
    ByteImage image;
    image.I32(2).I32(0).I32(3).F64(0.1).I32(4).I32(9).F64(0.25).I32(5);
    return image;
}

class MergeSetArchive : public ::testing::Test
{
protected:
    RbStructure building;
    RbMergeSet set{building};
};

}  // namespace

TEST_F(MergeSetArchive, EmptySetWritesTheSecondLayout)
{
    EXPECT_EQ(SavedBytes(set), Layout(NoRanges(), NoRanges(), true).Bytes());
}

TEST_F(MergeSetArchive, RangeTablesSurviveBothLayouts)
{
    std::vector<BYTE> second = Layout(TwoRanges(), NoRanges(), true).Bytes();
    LoadFromBytes(set, second, 2);
    EXPECT_EQ(SavedBytes(set), second);

    RbMergeSet other(building);
    LoadFromBytes(other, Layout(NoRanges(), TwoRanges(), false).Bytes(), 1);
    EXPECT_EQ(SavedBytes(other), Layout(NoRanges(), TwoRanges(), true).Bytes());

    // Emptying a kind clears its records; the table's reserved word stays.
    other.Empty(MERGE_SPANDREL);
    ByteImage cleared;
    cleared.I32(0).I32(5);
    EXPECT_EQ(SavedBytes(other), Layout(NoRanges(), cleared, true).Bytes());
}

TEST_F(MergeSetArchive, MergesAndShortArchivesAreRefusedWithTheSetUnchanged)
{
    std::vector<BYTE> held = Layout(TwoRanges(), NoRanges(), true).Bytes();
    LoadFromBytes(set, held, 2);

    std::vector<BYTE> good = Layout(NoRanges(), TwoRanges(), true).Bytes();
    const size_t mergeCounts[] = {0, 4, 8, 12, good.size() - 8, good.size() - 4};
    for (size_t at : mergeCounts) {
        std::vector<BYTE> bytes = good;
        bytes[at] = 1;
        EXPECT_THROW(LoadFromBytes(set, bytes, 2), CArchiveException) << at;
        EXPECT_EQ(SavedBytes(set), held);
    }
    for (size_t cut = 1; cut <= good.size(); ++cut) {
        EXPECT_THROW(LoadFromBytes(set, Truncated(good, cut), 2), CArchiveException) << cut;
        EXPECT_EQ(SavedBytes(set), held);
    }
}
