// The beam group's archive block in its two layouts (the first without the error text) and what a
// short or damaged block does.
#include "tests/model/BeamGroupFixture.h"
#include "tests/support/ArchiveBytes.h"

#include "platform/CException.h"

namespace {

// Each test saves a group with SavedBytes and hands the bytes, whole, shortened or altered, to
// LoadFromBytes with the layout number, which the caller has to supply. The constructor fills one
// group that most tests start from; offsets counted from the end of its block hold only for three
// ids and a one-letter error text. That a failed load changed nothing is checked by saving the
// target again and comparing bytes.
class BeamGroupArchiveTest : public BeamGroupFixture
{
protected:
    BeamGroupArchiveTest()
    {
        saved.SetName("G1");
        saved.SetID(4);
        saved.SetSpan(3);
        saved.SetType(0x41);
        saved.SetError("E");
        for (int id : {7, 3, 9})
            saved.GetBeamIds().Add(id);
    }

    RbBeamGroup saved;
};

TEST_F(BeamGroupArchiveTest, SecondLayoutEndsWithIdsSpanCountTypeAndErrorText)
{
    const std::vector<BYTE> bytes = SavedBytes(saved);
    // The 23 bytes are the id count (4), three ids (12), the span count (4), the type (1), and the
    // text's length and single letter (2). Integers go low byte first.
    const std::vector<BYTE> tail(bytes.end() - 23, bytes.end());
    const std::vector<BYTE> expected = {3, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 9, 0, 0, 0, 3, 0, 0, 0, 0x41, 1, 'E'};
    EXPECT_EQ(expected, tail);

    RbBeamGroup loaded;
    LoadFromBytes(loaded, bytes, 2);
    EXPECT_EQ((std::vector<int>{7, 3, 9}), Ids(loaded));
    EXPECT_EQ(3, loaded.GetSpan());
    EXPECT_EQ(0x41, loaded.GetType());
    EXPECT_EQ("E", std::string(loaded.GetError().c_str()));
    EXPECT_EQ("G1", std::string(loaded.GetName().c_str()));
    EXPECT_EQ(4, loaded.GetID());
    EXPECT_EQ(bytes, SavedBytes(loaded));
}

TEST_F(BeamGroupArchiveTest, FirstLayoutHasNoErrorText)
{
    // Cutting the length byte and the letter off the end turns the second layout into the first.
    const std::vector<BYTE> first = Truncated(SavedBytes(saved), 2);
    RbBeamGroup loaded;
    // A text already in the group must not survive loading a layout that carries none.
    loaded.SetError("old");
    LoadFromBytes(loaded, first, 1);
    EXPECT_EQ((std::vector<int>{7, 3, 9}), Ids(loaded));
    EXPECT_EQ(0x41, loaded.GetType());
    EXPECT_EQ(0, loaded.HasError());

    RbBeamGroup other;
    // Read as the second layout, the same bytes run out where the text's length should be.
    EXPECT_THROW(LoadFromBytes(other, first, 2), CArchiveException);
}

TEST_F(BeamGroupArchiveTest, NoIdsWriteNoIdBlockAndEmptyTheChain)
{
    RbBeamGroup empty;
    empty.SetError("E");
    empty.SetName("G1");
    const std::vector<BYTE> bytes = SavedBytes(empty);
    // Name and error text match those of the saved group in length, so only the three 4-byte ids
    // make the difference; the id count itself is still written.
    EXPECT_EQ(SavedBytes(saved).size() - 3 * 4, bytes.size());
    RbBeamGroup loaded(saved);
    LoadFromBytes(loaded, bytes, 2);
    EXPECT_EQ(0, loaded.GetBeamIds().GetSize());
}

// Every cut of the block throws CArchiveException and leaves the group as it was; so does a
// negative id count.
TEST_F(BeamGroupArchiveTest, TruncatedOrDamagedBlockThrowsAndKeepsTheGroup)
{
    const std::vector<BYTE> bytes = SavedBytes(saved);
    RbBeamGroup target;
    target.SetName("keep");
    target.GetBeamIds().Add(1);
    target.SetError("kept");
    const std::vector<BYTE> before = SavedBytes(target);
    for (size_t cut = 1; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(testing::Message() << "cut " << cut);
        EXPECT_THROW(LoadFromBytes(target, Truncated(bytes, cut), 2), CArchiveException);
        EXPECT_EQ(before, SavedBytes(target));
    }
    std::vector<BYTE> negative = bytes;
    // The id count opens the 23-byte tail; four 0xFF bytes there read as -1.
    const size_t count = bytes.size() - 23;
    for (size_t i = 0; i < 4; ++i)
        negative[count + i] = 0xFF;
    EXPECT_THROW(LoadFromBytes(target, negative, 2), CArchiveException);
    EXPECT_EQ(before, SavedBytes(target));
}

// The story writes its groups first and gives each loaded group its owner before it loads, so the
// chain resolves in the loaded story.
TEST_F(BeamGroupArchiveTest, StoryKeepsItsGroups)
{
    StandardStory();
    Group(1)->SetError("E1");
    RbStory loaded(&structure);
    // Layout 2 is needed for the group's error text to come back.
    LoadFromBytes(loaded, SavedBytes(*story), 2);
    ASSERT_EQ(2, loaded.GetBeamGroupArray().GetSize());
    RbBeamGroup* chain = loaded.GetBeamGroupArray()[0];
    EXPECT_EQ(&loaded, chain->GetOwner());
    EXPECT_EQ((std::vector<int>{11, 12, 13}), Ids(*chain));
    EXPECT_EQ("E1", std::string(chain->GetError().c_str()));
    EXPECT_EQ(4, chain->GetEndNode());
    EXPECT_EQ(chain, loaded.GetComponentPtr(1, 1));
}

TEST_F(BeamGroupArchiveTest, CopyLeavesTheErrorTextOut)
{
    RbBeamGroup copy(saved);
    EXPECT_EQ(Ids(saved), Ids(copy));
    EXPECT_EQ(3, copy.GetSpan());
    EXPECT_EQ(0x41, copy.GetType());
    EXPECT_EQ(0, copy.HasError());
}

}  // namespace
