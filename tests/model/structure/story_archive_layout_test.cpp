// A story's archive block: its head fields and the 25 array counts in their order, and the arrays
// of boundary-element kinds this build cannot make being refused rather than skipped.
#include "tests/model/structure/ModelFixture.h"

#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include "platform/CArchive.h"
#include "model/members/RbBeamGroup.h"
#include "model/structure/RbWallBody.h"
#include "platform/CException.h"

namespace {

const int kArrayBlocks = 25;

// The expected bytes are put together by hand instead of by saving a second story, so a field that
// changes its width or place in the archive shows up as a mismatch. With an empty name the head is
// 4 + 1 + 4 + 4 = 13 bytes.
ByteImage StoryHead(DWORD flag, const std::string& name, float rov, int reinforce)
{
    ByteImage image;
    image.I32(flag).Text(name).F32(rov).I32(reinforce);
    return image;
}

}  // namespace

TEST_F(ModelTest, NewStoryArchivesFlagWordAndEmptyArrays)
{
    RbStory story(nullptr);
    // A new story's flag word is not zero, unlike the one clear() leaves behind.
    ByteImage expected = StoryHead(0x18000000u, "", 0.0f, 0);
    // The level block of a new story is eight zero bytes.
    for (int i = 0; i < 8; ++i)
        expected.U8(0);
    // An empty array writes just its 32-bit count, so the 25 arrays add 100 bytes and the whole
    // image is 13 + 8 + 100 = 121.
    for (int i = 0; i < kArrayBlocks; ++i)
        expected.I32(0);
    EXPECT_EQ(SavedBytes(story), expected.Bytes());
}

TEST_F(ModelTest, StoryHeadAndLevelBlockSurviveTheArchive)
{
    RbStory story(nullptr);
    story.SetName("屋面");
    story.SetRov(0.25f);
    story.SetReinforce(1);
    story.SetFlag(STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUPED);
    tagStoryLevel& level = story.GetLevel();
    level.byNumber = 3;
    // The two bytes differ, so a height written in the wrong byte order cannot pass.
    level.wHeight = 0x0BB8;   // 3000 mm
    level.bySimilar = 2;
    level.byImported = 1;
    level.byBelow = 2;

    std::vector<BYTE> bytes = SavedBytes(story);
    // The level block is written byte by byte, its height little-endian.
    const size_t levelAt = 4 + 1 + 4 + 4 + 4;   // flag, name ("屋面" is four GBK bytes), rov, reinforce
    std::vector<BYTE> levelBytes(bytes.begin() + levelAt, bytes.begin() + levelAt + 8);
    EXPECT_EQ(levelBytes, (std::vector<BYTE>{3, 0, 0xB8, 0x0B, 2, 1, 2, 0}));

    RbStory loaded(nullptr);
    LoadFromBytes(loaded, bytes, 2);
    EXPECT_EQ(loaded.GetFlag(), STORY_WALLCOL_BUILT | STORY_WALLCOL_GROUPED);
    EXPECT_EQ(loaded.GetName(), story.GetName());
    EXPECT_EQ(loaded.GetRov(), 0.25f);
    EXPECT_EQ(loaded.IsReinforce(), 1);
    EXPECT_EQ(loaded.GetLevel().wHeight, 3000);
    EXPECT_EQ(loaded.GetLevel().byBelow, 2);
    // Saving again also covers the level fields not compared one by one above, such as byNumber
    // and bySimilar.
    EXPECT_EQ(SavedBytes(loaded), bytes);
}

TEST_F(ModelTest, ClearKeepsIdentityLevelAndEditPoints)
{
    RbStory story(nullptr);
    story.SetName("2F");
    story.SetRov(0.5f);
    story.SetReinforce(1);
    story.GetLevel().wHeight = 3300;
    story.SetFlag(STORY_WALLCOL_BUILT);
    story.Append2RebuildList(CPoint2d(1.0, 2.0));
    story.GetWallBodyArray().Add(new RbWallBody);

    story.clear();
    // The flag word drops to 0, not back to the value a new story starts with.
    EXPECT_EQ(story.GetFlag(), 0u);
    EXPECT_EQ(story.GetWallBodyArray().GetSize(), 0);
    EXPECT_EQ(story.GetName(), CString("2F"));
    EXPECT_EQ(story.GetRov(), 0.5f);
    EXPECT_EQ(story.IsReinforce(), 1);
    EXPECT_EQ(story.GetLevel().wHeight, 3300);
    EXPECT_EQ(story.GetRebuildList().GetSize(), 1);
}

TEST_F(ModelTest, BeamGroupsComeBackWithTheirStory)
{
    RbStory story(nullptr);
    RbBeamGroup* group = new RbBeamGroup;
    group->SetOwner(&story);
    group->SetID(1);
    group->GetBeamIds().Add(7);
    group->GetBeamIds().Add(8);
    group->SetType(0x21);
    group->SetSpan(2);
    group->SetError("E");
    story.GetBeamGroupArray().Add(group);

    RbStory loaded(nullptr);
    LoadFromBytes(loaded, SavedBytes(story), 2);
    ASSERT_EQ(loaded.GetBeamGroupArray().GetSize(), 1);
    RbBeamGroup* back = loaded.GetBeamGroupArray()[0];
    // The owner must be the story that did the loading, not the one that was saved.
    EXPECT_EQ(back->GetOwner(), &loaded);
    EXPECT_EQ(back->GetBeamIds().GetSize(), 2);
    EXPECT_EQ(back->GetType(), 0x21);
    EXPECT_EQ(back->GetError(), CString("E"));
    // Finding the group by id 1 also shows that its id came through the archive.
    EXPECT_EQ(loaded.GetComponentPtr(1, COMPONENT_BEAMGROUP), back);
}
