// Damaged and truncated model archives: every one ends in CArchiveException, leaks nothing (the
// sanitizer build checks), leaves the data object empty and usable, and a later good load works.
#include "tests/model/structure/SampleModel.h"

#include "tests/support/ArchiveBytes.h"

#include "platform/CException.h"

namespace {

class DamagedArchive : public ModelTest
{
protected:
    void SetUp() override
    {
        RbDataObj data;
        sample::Build(data);
        good = SavedBytes(data);
        RbDataObj empty;
        emptyModel = SavedBytes(empty);
    }

    // Loads bytes into data; true when it threw CArchiveException (any other exception fails).
    bool Refused(RbDataObj& data, const std::vector<BYTE>& bytes)
    {
        try {
            LoadFromBytes(data, bytes, 2);
        } catch (const CArchiveException&) {
            return true;
        }
        return false;
    }

    std::vector<BYTE> good;
    std::vector<BYTE> emptyModel;
};

}  // namespace

TEST_F(DamagedArchive, EveryTruncationIsRefusedAndLeavesAnEmptyObject)
{
    RbDataObj data;
    for (size_t cut = 1; cut <= good.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(Refused(data, Truncated(good, cut)));
        ASSERT_EQ(data.m_arStories.GetSize(), 0);
        ASSERT_EQ(SavedBytes(data), emptyModel);
    }
    LoadFromBytes(data, good, 2);
    EXPECT_EQ(SavedBytes(data), good);
}

// Any single damaged byte either loads or ends in CArchiveException, after which the object holds
// no model (the host's merge options stay as the last good load set them); either way it saves.
TEST_F(DamagedArchive, DamagedBytesLoadOrAreRefused)
{
    RbDataObj data;
    for (size_t i = 0; i < good.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<BYTE> bytes = good;
        bytes[i] ^= 0xFF;
        if (Refused(data, bytes)) {
            ASSERT_EQ(data.m_arStories.GetSize(), 0);
            ASSERT_EQ(data.m_mapAxisNode.GetCount(), 0);
        }
        SavedBytes(data);
    }
}

// Counts far beyond the bytes left are refused before anything is made.
TEST_F(DamagedArchive, HugeStoryCountIsRefused)
{
    RbDataObj data;
    std::vector<BYTE> structure;
    {
        CArchive out(CArchive::store);
        data.RbStructure::Save(out);
        structure = out.GetStoredBytes();
    }
    // The story count is the fourth-last 4-byte field before the two record counts.
    std::vector<BYTE> bytes = emptyModel;
    size_t storyCount = structure.size() - 12;
    bytes[storyCount + 3] = 0x7F;
    EXPECT_TRUE(Refused(data, bytes));
}

// A merge count that the bytes left cannot hold is refused, not read as empty.
TEST_F(DamagedArchive, MergeCountsBeyondTheArchiveAreRefused)
{
    std::vector<BYTE> bytes = emptyModel;
    size_t mergeSet = bytes.size() - 40;
    for (size_t field : {0, 4, 8, 12, 32, 36}) {
        std::vector<BYTE> damaged = bytes;
        damaged[mergeSet + field] = 1;
        RbDataObj data;
        EXPECT_TRUE(Refused(data, damaged)) << field;
    }
}
