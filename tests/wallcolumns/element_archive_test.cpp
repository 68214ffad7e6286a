// The archive blocks of the boundary elements: the base block and the Rect and One blocks byte by
// byte, a round trip through the story with walls and columns relinked by name (a name that finds
// nothing leaves the link null), and damaged or truncated blocks refused with CArchiveException.
#include "tests/wallcolumns/WallColumnFixture.h"
#include "tests/wallcolumns/ElementBlocks.h"

#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include "platform/CException.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbShenWallColumn.h"

#include <algorithm>
#include <memory>

namespace {

class ElementArchive : public WallColumnTest
{
protected:
    ElementArchive()
    {
        WallTraits traits;
        traits.thickness = 300;
        rectWall = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(5000, 0), traits);
        column = AddNamedColumn(*story, "KZ1", CPoint2d(0, 3000), 500, 600, kPi / 2);
        oneWall = AddBriefWall(*story, "Q2", CPoint2d(0, 3000), CPoint2d(4000, 3000));
        rect = builder.BuildRectWallColumn(1, rectWall, 1, "1F", CPoint2d(0, 0), 1);
        one = builder.BuildOneWallColumn(oneWall, column, 1, 1, "1F", CPoint2d(0, 3000), 1);
    }

    RbWallColumnBuilder builder{&data, 0};
    RbWall* rectWall;
    RbWall* oneWall;
    RbColumn* column;
    RbRectWallColumn* rect;
    RbOneWallColumn* one;
};

}  // namespace

TEST_F(ElementArchive, BaseBlockLayout)
{
    RbWallColumn element;
    element.SetName("E");
    element.SetID(7);
    element.SetWallColType(WALLCOL_OVERLAPPED);
    element.SetDeleted(1);
    element.SetModifiedFlag(1);
    element.GetOutline().Add(CPoint2d(1.5, -2.0));
    element.GetOutline().Add(CPoint2d(3.0, 4.0));
    std::vector<BYTE> bytes = SavedBytes(element);
    EXPECT_EQ(bytes, BaseBlock("E", 7, 9, 1, 0, 1, {{1.5, -2.0}, {3.0, 4.0}}).Bytes());

    // Any version reads the one layout; an empty outline stays empty.
    for (WORD version : {1, 2, 7}) {
        RbWallColumn loaded;
        LoadFromBytes(loaded, bytes, version);
        EXPECT_EQ(loaded.GetWallColType(), 9);
        EXPECT_EQ(loaded.IsDeleted(), 1);
        EXPECT_EQ(loaded.IsModified(), 1);
        EXPECT_EQ(SavedBytes(loaded), bytes);
    }
    RbWallColumn empty;
    EXPECT_EQ(SavedBytes(empty), BaseBlock("", 0, 0, 0, 0, 0, {}).Bytes());
    RbWallColumn reloaded;
    reloaded.GetOutline().Add(CPoint2d(1, 1));
    LoadFromBytes(reloaded, SavedBytes(empty));
    EXPECT_EQ(reloaded.GetOutline().GetSize(), 0);
}

TEST_F(ElementArchive, RectBlockLayout)
{
    ByteImage expected = BaseBlock("YAZ<1>", 1, 1, 0, 0, 0, {{0, 150}, {0, -150}, {400, -150}, {400, 150}});
    expected.F64(300).F64(1000).F64(400).F64(5000).F64(0.012 * 120000).F64(0.2 * 14.3 / 210).F64(0.0);
    expected.F64(0).F64(0).I32(1).Text("Q1");
    EXPECT_EQ(SavedBytes(*rect), expected.Bytes());
}

TEST_F(ElementArchive, OneBlockLayoutPutsTheColumnSizeFirst)
{
    std::vector<BYTE> bytes = SavedBytes(*one);
    ByteImage base = BaseBlock("YAZ<2>", 2, 2, 0, 0, 0, {{-250, 3300}, {-250, 2700}, {250, 2700}, {250, 2900},
                                                         {550, 2900}, {550, 3100}, {250, 3100}, {250, 3300}});
    ByteImage expected = base;
    expected.F64(0.0).F64(0).F64(3000).I32(1).F64(one->GetAs()).F64(one->GetAsv());
    expected.F64(500).F64(200).F64(600).F64(4000).F64(800).F64(300).Text("Q2").Text("KZ1");
    EXPECT_EQ(bytes, expected.Bytes());
}

TEST_F(ElementArchive, StoryRoundTripRelinksByName)
{
    RbWallColumn* generic = new RbWallColumn;
    generic->SetName("G1");
    story->GetWallColumnArray().Add(generic);
    RbShenWallColumn* shen = new RbShenWallColumn;
    for (int i = 0; i < RbShenWallColumn::kValueCount; ++i)
        shen->m_dValues[i] = i + 0.5;
    shen->m_nValue = -3;
    shen->m_ptPos.Set(7, 8);
    story->GetShenWallColumnArray().Add(shen);
    std::vector<BYTE> bytes = SavedBytes(*story);

    RbDataObj other;
    RbStory* loaded = new RbStory(&other);
    other.m_arStories.Add(loaded);
    LoadFromBytes(*loaded, bytes);
    ASSERT_EQ(loaded->GetRectWallColumnArray().GetSize(), 1);
    ASSERT_EQ(loaded->GetOneWallColumnArray().GetSize(), 1);
    ASSERT_EQ(loaded->GetWallColumnArray().GetSize(), 1);
    ASSERT_EQ(loaded->GetShenWallColumnArray().GetSize(), 1);

    RbRectWallColumn* r = loaded->GetRectWallColumnArray()[0];
    EXPECT_EQ(r->GetOwner(), loaded);
    EXPECT_EQ(r->WallItem(0), loaded->GetWallsForReifBriefArray()[0]);
    EXPECT_DOUBLE_EQ(r->GetLc(), 1000);
    EXPECT_DOUBLE_EQ(r->GetAs(), rect->GetAs());
    RbOneWallColumn* o = loaded->GetOneWallColumnArray()[0];
    EXPECT_EQ(o->WallItem(0), loaded->GetWallsForReifBriefArray()[1]);
    EXPECT_EQ(o->GetColumn(), loaded->GetColumnArray()[0]);
    EXPECT_DOUBLE_EQ(o->GetSize()->d[OR_LC], 800);
    EXPECT_EQ(o->GetOutline().GetSize(), 8);
    EXPECT_EQ(loaded->GetWallColumnArray()[0]->GetName(), CString("G1"));
    EXPECT_DOUBLE_EQ(loaded->GetShenWallColumnArray()[0]->m_dValues[7], 7.5);
    EXPECT_EQ(loaded->GetShenWallColumnArray()[0]->m_nValue, -3);
    EXPECT_DOUBLE_EQ(loaded->GetShenWallColumnArray()[0]->m_ptPos.y, 8);
    EXPECT_EQ(SavedBytes(*loaded), bytes);
    // Loading again replaces every element, the generic ones (which clear keeps) included.
    LoadFromBytes(*loaded, bytes);
    EXPECT_EQ(loaded->GetWallColumnArray().GetSize(), 1);
    EXPECT_EQ(loaded->GetRectWallColumnArray().GetSize(), 1);
    r = loaded->GetRectWallColumnArray()[0];

    // The relinked element computes again from its own story's walls.
    EXPECT_DOUBLE_EQ(r->GetLs(loaded->GetWallsForReifBriefArray()[0]), 400);
}

TEST_F(ElementArchive, NamesThatFindNothingLeaveNullLinks)
{
    RbWall ghost;
    ghost.SetName("GHOST");
    one->SetWall0(&ghost);
    story->GetColumnArray().RemoveAt(0);   // the column's name is still saved
    std::unique_ptr<RbColumn> removed(column);
    std::vector<BYTE> bytes = SavedBytes(*story);

    RbStory loaded(&data);
    LoadFromBytes(loaded, bytes);
    RbOneWallColumn* o = loaded.GetOneWallColumnArray()[0];
    EXPECT_EQ(o->WallItem(0), nullptr);
    EXPECT_EQ(o->GetColumn(), nullptr);
    // The element keeps what it was saved with, and computing without its wall changes nothing.
    EXPECT_DOUBLE_EQ(o->GetSize()->d[OR_LC], 800);
    double as = o->GetAs(), asv = o->GetAsv();
    EXPECT_DOUBLE_EQ(o->CalcAs(), as);
    EXPECT_DOUBLE_EQ(o->CalcAsv(), asv);
    o->RecalcSize();
    EXPECT_DOUBLE_EQ(o->GetSize()->d[OR_LS], 300);
    CPoint2d out[2];
    LONG count = 2;
    o->ReleaseWall(nullptr, 100, out, &count, nullptr);
    EXPECT_EQ(o->GetLs(&ghost), 0.0);
    // The element's own saved names go out again as they came in only where the link held.
    std::vector<BYTE> again = SavedBytes(*o);
    ByteImage tail;
    tail.Text("").Text("");
    EXPECT_TRUE(std::equal(tail.Bytes().begin(), tail.Bytes().end(), again.end() - 2));

    // A Rect whose wall is not found keeps its values the same way.
    story->GetWallsForReifBriefArray()[0]->SetName("RENAMED");
    RbStory relinked(&data);
    LoadFromBytes(relinked, SavedBytes(*story));
    RbRectWallColumn* r = relinked.GetRectWallColumnArray()[0];
    EXPECT_EQ(r->WallItem(0), relinked.GetWallsForReifBriefArray()[0]);   // saved under the new name
}

TEST_F(ElementArchive, TruncatedBlocksThrow)
{
    ExpectEveryTruncationRefused<RbRectWallColumn>(SavedBytes(*rect), story);
    ExpectEveryTruncationRefused<RbOneWallColumn>(SavedBytes(*one), story);
    ExpectEveryTruncationRefused<RbShenWallColumn>(SavedBytes(RbShenWallColumn()), story);
    ExpectEveryTruncationRefused<RbWallColumn>(SavedBytes(RbWallColumn()), story);

    // A story cut inside its elements refuses too, with what it read owned by its arrays.
    std::vector<BYTE> bytes = SavedBytes(*story);
    for (size_t cut : {size_t(1), size_t(40), size_t(300), bytes.size() / 2}) {
        RbStory loaded(&data);
        EXPECT_THROW(LoadFromBytes(loaded, Truncated(bytes, cut)), CArchiveException) << cut;
    }
}

TEST_F(ElementArchive, DamagedVertexCountThrowsBeforeAllocating)
{
    for (int count : {-1, 1000000, 0x7FFFFFFF}) {
        ByteImage image = MemberBlock("E", 1);
        image.I32(1).I32(0).I32(0).I32(0).I32(count).F64(1).F64(2);
        RbWallColumn element;
        element.GetOutline().Add(CPoint2d(5, 5));
        EXPECT_THROW(LoadFromBytes(element, image.Bytes()), CArchiveException) << count;
        // Nothing of the element's own was replaced.
        EXPECT_EQ(element.GetOutline().GetSize(), 1);
        EXPECT_EQ(element.GetWallColType(), 0);
    }
}
