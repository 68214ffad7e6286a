// The archive blocks of the L, T and Ten elements: each shape's block after the base block byte by
// byte, a round trip through the story with the walls relinked by name (a 2-wall T included, a name
// that finds nothing leaving its slot null), and truncated blocks refused with CArchiveException.
#include "tests/wallcolumns/WallColumnFixture.h"

#include "tests/wallcolumns/ElementBlocks.h"

#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbTenWallColumn.h"

namespace {

// The base block of an element as the base writes it.
ByteImage BaseBytes(const RbWallColumn& element)
{
    CArchive out(CArchive::store);
    // The qualified name picks the base version of Save even for an L, T or Ten element, so the
    // element's own fields stay out and a test can append the ones it expects.
    element.RbWallColumn::Save(out);
    ByteImage image;
    for (BYTE b : out.GetStoredBytes())
        image.U8(b);
    return image;
}

// Five walls meet at two joints: A and B form a corner at the origin, while E, W and N form a tee
// at x = 10000. The story's wall list keeps them in the order added here, so the round trip finds
// A, B, E, W and N at indexes 0 to 4.
class CornerAndTeeArchive : public WallColumnTest
{
protected:
    CornerAndTeeArchive()
    {
        a = AddBriefWall(*story, "A", CPoint2d(0, 0), CPoint2d(3000, 0));
        b = AddBriefWall(*story, "B", CPoint2d(0, 0), CPoint2d(0, 2000));
        east = AddBriefWall(*story, "E", CPoint2d(10000, 0), CPoint2d(12000, 0));
        west = AddBriefWall(*story, "W", CPoint2d(10000, 0), CPoint2d(8000, 0));
        web = AddBriefWall(*story, "N", CPoint2d(10000, 0), CPoint2d(10000, 3000));
        l = builder.BuildLWallColumn(a, b, 1, 1, 1, "1F", CPoint2d(0, 0), 1);
        // East is passed before west, yet the finished T holds west as wall 0 and east as wall 1.
        // The expected names and links below follow the T's own order, not this argument order.
        t = builder.BuildTWallColumn(east, west, web, 1, 1, 1, 2, "1F", CPoint2d(10000, 0), 1);
    }

    // The initializer runs before the constructor body, which already builds with it. The builder
    // adds its L and T to the story, so a saved story contains them without further steps.
    RbWallColumnBuilder builder{&data, 0};
    RbWall *a, *b, *east, *west, *web;
    RbLWallColumn* l;
    RbTWallColumn* t;
};

}  // namespace

TEST_F(CornerAndTeeArchive, LBlockPutsWall1sSizesFirst)
{
    l->GetSize()->d[0] = 201;   // every size told apart
    l->GetSize()->d[1] = 3001;
    ByteImage expected = BaseBytes(*l);
    expected.F64(l->GetAs()).F64(l->GetAsv()).F64(0).F64(0).I32(1).F64(l->GetAngle());
    // Sizes go out in pairs, wall 1 before wall 0: 200 then 201, 2000 then 3001. The changed
    // values are d[0] and d[1], both wall 0's, so swapping a pair would change the bytes. The
    // names after them run the other way, wall 0 first.
    expected.F64(200).F64(201).F64(2000).F64(3001).F64(500).F64(500).F64(300).F64(300);
    expected.Text("A").Text("B");
    EXPECT_EQ(SavedBytes(*l), expected.Bytes());
}

TEST_F(CornerAndTeeArchive, TBlockGroupsTheSizesByKind)
{
    tagWALLCOL_SIZE_T size;
    for (int i = 0; i < 12; ++i)
        size.d[i] = 100 + i;
    t->SetSize(&size);
    ByteImage expected = BaseBytes(*t);
    expected.F64(t->GetAs()).F64(t->GetAsv()).F64(10000).F64(0).I32(2).F64(t->GetAngle());
    // Each size is 100 plus its index, so the bytes reveal which slot was written. The third group
    // is 110, 103, 107 and the fourth 111, 102, 106, so a plain loop over the array would not give
    // this layout.
    for (int index : {0, 4, 8, 1, 5, 9, 10, 3, 7, 11, 2, 6})
        expected.F64(100 + index);
    expected.Text("W").Text("E").Text("N");
    EXPECT_EQ(SavedBytes(*t), expected.Bytes());
}

TEST_F(CornerAndTeeArchive, TenBlockKeepsItsValues)
{
    RbTenWallColumn ten;
    ten.SetName("X");
    for (int i = 0; i < RbTenWallColumn::kValueCount; ++i)
        ten.m_dValues[i] = i + 0.25;
    ten.m_ptPos.Set(-1.5, 2.5);
    ten.m_nValue = -9;
    ByteImage expected = BaseBytes(ten);
    for (int i = 0; i < RbTenWallColumn::kValueCount; ++i)
        expected.F64(i + 0.25);
    expected.F64(-1.5).F64(2.5).I32(-9);
    std::vector<BYTE> bytes = SavedBytes(ten);
    EXPECT_EQ(bytes, expected.Bytes());
    // Both versions must read the same layout, and saving the loaded element again must give
    // identical bytes, which also covers the values not compared one by one.
    for (WORD version : {1, 2}) {
        RbTenWallColumn loaded;
        LoadFromBytes(loaded, bytes, version);
        EXPECT_DOUBLE_EQ(loaded.m_dValues[10], 10.25);
        EXPECT_DOUBLE_EQ(loaded.m_ptPos.x, -1.5);
        EXPECT_EQ(loaded.m_nValue, -9);
        EXPECT_EQ(SavedBytes(loaded), bytes);
    }
}

TEST_F(CornerAndTeeArchive, StoryRoundTripRelinksByName)
{
    // A 2-wall T on the through wall "A", and a Ten element.
    RbTWallColumn* twoWall = new RbTWallColumn(*t);
    // The same wall in the first two slots is what makes this a 2-wall T. The rest is copied from
    // the three-wall one.
    twoWall->SetWall012(a, a, b);
    story->GetTWallColumnArray().Add(twoWall);
    RbTenWallColumn* ten = new RbTenWallColumn;
    ten->m_nValue = 4;
    story->GetTenWallColumnArray().Add(ten);
    std::vector<BYTE> bytes = SavedBytes(*story);

    RbDataObj other;
    // The second story belongs to another data object and has its own walls, so a link that still
    // pointed at the first story's walls would fail the comparisons below.
    RbStory* loaded = new RbStory(&other);
    other.m_arStories.Add(loaded);
    LoadFromBytes(*loaded, bytes, 1);
    ASSERT_EQ(loaded->GetLWallColumnArray().GetSize(), 1);
    ASSERT_EQ(loaded->GetTWallColumnArray().GetSize(), 2);
    ASSERT_EQ(loaded->GetTenWallColumnArray().GetSize(), 1);
    CMyArray<RbWall*, RbWall*>& walls = loaded->GetWallsForReifBriefArray();

    RbLWallColumn* lr = loaded->GetLWallColumnArray()[0];
    EXPECT_EQ(lr->GetOwner(), loaded);
    EXPECT_EQ(lr->GetWall0(), walls[0]);
    EXPECT_EQ(lr->GetWall1(), walls[1]);
    EXPECT_DOUBLE_EQ(lr->GetLc(walls[1]), 500);
    EXPECT_DOUBLE_EQ(lr->GetAs(), l->GetAs());
    EXPECT_EQ(lr->GetOutline().GetSize(), 6);
    RbTWallColumn* tr = loaded->GetTWallColumnArray()[0];
    EXPECT_EQ(tr->GetWall0(), walls[3]);
    EXPECT_EQ(tr->GetWall1(), walls[2]);
    EXPECT_EQ(tr->GetWall2(), walls[4]);
    EXPECT_EQ(tr->GetType(), 2);
    EXPECT_DOUBLE_EQ(tr->GetLs(walls[4]), 300);
    RbTWallColumn* tw = loaded->GetTWallColumnArray()[1];
    EXPECT_EQ(tw->Is2WallT(), 1);
    EXPECT_EQ(tw->GetWall0(), walls[0]);
    EXPECT_EQ(tw->GetWall1(), walls[0]);
    EXPECT_EQ(loaded->GetTenWallColumnArray()[0]->m_nValue, 4);
    EXPECT_EQ(SavedBytes(*loaded), bytes);
}

TEST_F(CornerAndTeeArchive, NamesThatFindNothingLeaveNullSlots)
{
    // The names are changed only while the bytes are made. Once they are restored, the story has
    // no B2 or E2, so exactly one wall of each element cannot be found.
    b->SetName("B2");
    east->SetName("E2");
    std::vector<BYTE> lBytes = SavedBytes(*l), tBytes = SavedBytes(*t);
    b->SetName("B");
    east->SetName("E");

    RbLWallColumn lr;
    // The owner has to be set before loading, because the saved names are looked up among the
    // owner's walls.
    lr.SetOwner(story);
    LoadFromBytes(lr, lBytes);
    EXPECT_EQ(lr.GetWall0(), a);
    EXPECT_EQ(lr.GetWall1(), nullptr);
    RbTWallColumn tr;
    tr.SetOwner(story);
    LoadFromBytes(tr, tBytes);
    EXPECT_EQ(tr.GetWall0(), west);
    EXPECT_EQ(tr.GetWall1(), nullptr);
    EXPECT_EQ(tr.GetWall2(), web);

    // What the elements were saved with stays; nothing is computed or released without the wall.
    double as = lr.GetAs(), asv = tr.GetAsv();
    EXPECT_DOUBLE_EQ(lr.CalcAs(), as);
    EXPECT_DOUBLE_EQ(tr.CalcAsv(), asv);
    lr.RecalcSize();
    tr.RecalcSize();
    EXPECT_DOUBLE_EQ(lr.GetSize()->d[3], 500);
    EXPECT_DOUBLE_EQ(tr.GetSize()->d[10], 300);
    // The web itself was found and its saved size is still 300, but one null slot elsewhere in the
    // T is enough for the answer to be 0.
    EXPECT_DOUBLE_EQ(tr.GetLs(web), 0.0);
    CPoint2d out[2];
    LONG count = 2;
    tr.ReleaseWall(web, 100, out, &count, tr.GetOutline().GetData());
    lr.ReleaseVertex(3, 100, lr.GetOutline().GetData());
    EXPECT_NEAR(lr.GetOutline()[3].y, l->GetOutline()[3].y, 1e-9);
    // A null slot saves an empty name.
    std::vector<BYTE> again = SavedBytes(lr);
    EXPECT_EQ(again.back(), 0);
    // A short text takes one length byte plus its characters: "B2" needs three bytes and the empty
    // name one, hence two fewer.
    EXPECT_EQ(again.size(), lBytes.size() - 2);
}

TEST_F(CornerAndTeeArchive, TruncatedBlocksThrow)
{
    ExpectEveryTruncationRefused<RbLWallColumn>(SavedBytes(*l), story);
    ExpectEveryTruncationRefused<RbTWallColumn>(SavedBytes(*t), story);
    ExpectEveryTruncationRefused<RbTenWallColumn>(SavedBytes(RbTenWallColumn()), story);
    // A story cut inside its elements refuses too.
    std::vector<BYTE> bytes = SavedBytes(*story);
    // The cuts fall at the very start, shortly after it and halfway through, so reading stops at
    // different depths of the story.
    for (size_t cut : {size_t(1), size_t(60), bytes.size() / 2}) {
        RbStory loaded(&data);
        EXPECT_THROW(LoadFromBytes(loaded, Truncated(bytes, cut)), CArchiveException) << cut;
    }
}
