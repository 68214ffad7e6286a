// The overlap group's archive block byte by byte, a story round trip that relinks its members and
// free walls by name after every element kind, names that find nothing, and truncated blocks.
#include "tests/wallcolumns/OverlapGroupFixture.h"
#include "tests/wallcolumns/ElementBlocks.h"

class OverlappedArchive : public OverlapGroupTest
{
protected:
    OverlappedArchive()
    {
        BuildTwoRects(700);
        group = Group({start, end}, {{wall, end, 0}, {wall, start, -1}});
    }

    RbOverlappedWallColumn* group;
};

TEST_F(OverlappedArchive, BlockLayout)
{
    group->SetOverlapped(1);
    ByteImage expected = BaseBlock("YAZ(5)", 5, 9, 0, 1, 0, {{0, -100}, {700, -100}, {700, 100}, {0, 100}});
    expected.I32(2).Text("YAZ<1>").Text("GAZ<2>");
    expected.I32(2).Text("Q1").Text("GAZ<2>").I32(0).Text("Q1").Text("YAZ<1>").I32(-1);
    EXPECT_EQ(SavedBytes(*group), expected.Bytes());
}

TEST_F(OverlappedArchive, StoryRoundTripRelinksMembersAndFreeWalls)
{
    std::vector<BYTE> bytes = SavedBytes(*story);
    RbDataObj other;
    other.m_pfnOutlineProc = WallColumnOutline;
    RbStory* loaded = new RbStory(&other);
    other.m_arStories.Add(loaded);
    LoadFromBytes(*loaded, bytes);

    ASSERT_EQ(loaded->GetOverlappedWallColArray().GetSize(), 1);
    RbOverlappedWallColumn* g = loaded->GetOverlappedWallColArray()[0];
    RbRectWallColumn* s = loaded->GetRectWallColumnArray()[0];
    RbRectWallColumn* e = loaded->GetRectWallColumnArray()[1];
    EXPECT_EQ(g->GetOwner(), loaded);
    EXPECT_EQ(g->GetWallColType(), WALLCOL_OVERLAPPED);
    ASSERT_EQ(g->GetElems().GetSize(), 2);
    EXPECT_EQ(g->GetElems()[0], s);
    EXPECT_EQ(g->GetElems()[1], e);
    ASSERT_EQ(g->GetFreeWalls().GetSize(), 2);
    EXPECT_EQ(g->GetFreeWalls()[0].pWall, loaded->GetWallsForReifBriefArray()[0]);
    EXPECT_EQ(g->GetFreeWalls()[0].pWallCol, e);
    EXPECT_EQ(g->GetFreeWalls()[1].pWallCol, s);
    EXPECT_EQ(g->GetFreeWalls()[1].nEnd, -1);
    EXPECT_EQ(g->GetOutline().GetSize(), 4);
    EXPECT_EQ(SavedBytes(*loaded), bytes);
    // Relinked, it computes from the loaded members.
    EXPECT_DOUBLE_EQ(g->GetAs(), 1600.0);
    EXPECT_EQ(g->Overlapped(), 1);
}

TEST_F(OverlappedArchive, NamesThatFindNothingLeaveNullEntries)
{
    start->SetName("GONE");   // the group still saves the name; no member bears it on load
    std::vector<BYTE> block = SavedBytes(*group);
    start->SetName("YAZ<1>");
    wall->SetName("RENAMED");
    RbOverlappedWallColumn loaded;
    loaded.SetOwner(story);
    LoadFromBytes(loaded, block);
    ASSERT_EQ(loaded.GetElems().GetSize(), 2);
    EXPECT_EQ(loaded.GetElems()[0], nullptr);
    EXPECT_EQ(loaded.GetElems()[1], end);
    EXPECT_EQ(loaded.GetFreeWalls()[0].pWall, nullptr);
    EXPECT_EQ(loaded.GetFreeWalls()[1].pWallCol, nullptr);
    // Without an owner nothing is found, and nothing breaks.
    RbOverlappedWallColumn orphan;
    LoadFromBytes(orphan, block);
    EXPECT_EQ(orphan.GetElems()[1], nullptr);
    EXPECT_EQ(orphan.Overlapped(), 0);
}

TEST_F(OverlappedArchive, TruncatedBlocksThrow)
{
    ExpectEveryTruncationRefused<RbOverlappedWallColumn>(SavedBytes(*group), story);
    // A cut group keeps the members it held.
    std::vector<BYTE> bytes = SavedBytes(*group);
    RbOverlappedWallColumn* held = Group({start});
    EXPECT_THROW(LoadFromBytes(*held, Truncated(bytes, bytes.size() - 4)), CArchiveException);
    ASSERT_EQ(held->GetElems().GetSize(), 1);
    EXPECT_EQ(held->GetElems()[0], start);

    // A damaged count is refused before anything is allocated for it.
    ByteImage damaged = BaseBlock("G", 1, 9, 0, 0, 0, {});
    damaged.I32(0x7FFFFFFF);
    RbOverlappedWallColumn element;
    EXPECT_THROW(LoadFromBytes(element, damaged.Bytes()), CArchiveException);
}
