// The element where two perpendicular walls end at a column: the order of its walls, the column's
// extents by wall0's direction, its sizes in both rule sets, its twelve-vertex outline through the
// host's reference procedure, As from that outline, the trimming to the outline, the release of the
// arms, and its archive block with the walls and the column relinked by name.
#include "tests/wallcolumns/WallColumnFixture.h"
#include "tests/wallcolumns/ElementBlocks.h"

#include "wallcolumns/RbOLWallColumn.h"

#include <algorithm>

namespace {

class OLElement : public WallColumnTest
{
protected:
    // Q1 along +x (length0) and Q2 along +y (length1) from the column's node at the origin; the
    // column 500 (low half) by 600, turned by columnAngle. The walls are handed over as (Q2, Q1).
    RbOLWallColumn* Build(LONG kind, double length0 = 4000, double length1 = 3000, double columnAngle = kPi / 2)
    {
        column = AddNamedColumn(*story, "KZ1", CPoint2d(0, 0), 500, 600, columnAngle);
        wall0 = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(length0, 0));
        wall1 = AddBriefWall(*story, "Q2", CPoint2d(0, 0), CPoint2d(0, length1));
        return builder.BuildOLWallColumn(wall1, wall0, 1, 1, column, kind, "1F", CPoint2d(0, 0), 1);
    }

    RbWallColumnBuilder builder{&data, 0};
    RbColumn* column = nullptr;
    RbWall* wall0 = nullptr;
    RbWall* wall1 = nullptr;
};

}  // namespace

TEST_F(OLElement, ConstrainedElementOrdersItsWallsAndSizesByTheColumn)
{
    RbOLWallColumn* element = Build(1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), CString("YAZ<1>"));
    EXPECT_EQ(element->GetID(), 1);
    EXPECT_EQ(element->GetWallColType(), WALLCOL_OL);
    EXPECT_EQ(element->GetColumn(), column);
    // wall1 lies a quarter turn counter-clockwise of wall0, whatever order the walls came in.
    EXPECT_EQ(element->WallItem(0), wall0);
    EXPECT_EQ(element->WallItem(1), wall1);
    EXPECT_EQ(element->WallItem(2), nullptr);
    EXPECT_DOUBLE_EQ(element->GetAngle0(), 0.0);
    ASSERT_EQ(story->GetOLWallColumnArray().GetSize(), 1);

    // The column stands across wall0: its low half runs along it.
    EXPECT_DOUBLE_EQ(element->GetColumnAlong(0), 500);
    EXPECT_DOUBLE_EQ(element->GetColumnAlong(1), 600);
    EXPECT_DOUBLE_EQ(element->GetLs(wall0), 300);
    EXPECT_DOUBLE_EQ(element->GetLs(wall1), 300);
    // End columns (2 × 200 is below the column's other side): the column along the wall plus 300.
    EXPECT_DOUBLE_EQ(element->GetLc(wall0), 800);
    EXPECT_DOUBLE_EQ(element->GetLc(wall1), 900);

    ExpectOutline(element->GetOutline(), {{-100, 600}, {-100, 300}, {-250, 300}, {-250, -300}, {250, -300},
                                          {250, -100}, {550, -100}, {550, 100}, {250, 100}, {250, 300},
                                          {100, 300}, {100, 600}});
    EXPECT_NEAR(element->GetAs(), 0.012 * (500 * 600 + 2 * 300 * 200), 1e-9);
    EXPECT_NEAR(element->GetAsv(), 0.2 * 14.3 / 210, 1e-12);

    CWallColOutline polygon;
    element->GetColPolygon(polygon);
    ExpectOutline(polygon, {{-250, 300}, {-250, -300}, {250, -300}, {250, 300}});
}

TEST_F(OLElement, ColumnAlongWall0GivesItsHighHalf)
{
    RbOLWallColumn* element = Build(1, 4000, 3000, 0.0);
    EXPECT_DOUBLE_EQ(element->GetColumnAlong(0), 600);
    EXPECT_DOUBLE_EQ(element->GetColumnAlong(1), 500);
    EXPECT_DOUBLE_EQ(element->GetLc(wall0), 900);
    EXPECT_DOUBLE_EQ(element->GetLc(wall1), 800);
}

TEST_F(OLElement, ShortWallTrimsLsAndTheOuterCornerCapsLc)
{
    RbOLWallColumn* element = Build(1, 400);   // 150 mm of wall0 beyond the column's face
    EXPECT_DOUBLE_EQ(element->GetLs(wall0), 150);
    // ls + column = 650 is below the rule's 800, and the wall reaches only 650 past the outer corner.
    EXPECT_DOUBLE_EQ(element->GetLc(wall0), 650);
    EXPECT_NEAR(element->GetOutline()[6].x, 400, 1e-9);
    EXPECT_DOUBLE_EQ(element->GetLc(wall1), 900);
    // Trimming again on the same outline changes nothing.
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(element->GetLs(wall0), 150);
    EXPECT_DOUBLE_EQ(element->GetLc(wall0), 650);
}

TEST_F(OLElement, TallBuildingRulesGiveTheLongerTableLength)
{
    data.GetOptions()->m_byIntensity = 7;
    RbOLWallColumn* kz = Build(1, 8000);
    EXPECT_DOUBLE_EQ(kz->GetLc(wall0), 800);   // no table value for grade I at intensity 7
    data.SetTallBuilding(1);
    RbOLWallColumn* gg = Build(1, 8000);
    EXPECT_DOUBLE_EQ(gg->GetLc(wall0), 0.15 * 8000);
    EXPECT_EQ(gg->GetName(), CString("YAZ<2>"));
}

TEST_F(OLElement, ConstructionalElementIsTheColumnAloneUnderBothRuleSets)
{
    story->SetRov(0.005f);
    for (int tall : {0, 1}) {
        SCOPED_TRACE(tall);
        data.SetTallBuilding(tall);
        RbOLWallColumn* element = Build(2);
        EXPECT_EQ(element->GetName().Left(4), CString("GAZ<"));
        for (RbWall* wall : {wall0, wall1}) {
            EXPECT_DOUBLE_EQ(element->GetLs(wall), 0);
            EXPECT_DOUBLE_EQ(element->GetLc(wall), 0);
        }
        ExpectOutline(element->GetOutline(), {{-250, 300}, {-250, -300}, {250, -300}, {250, 300}});
        CWallColOutline polygon;
        element->GetColPolygon(polygon);
        EXPECT_EQ(polygon.GetSize(), 4);

        CPoint2d pts[4];
        for (int i = 0; i < 4; ++i)
            pts[i] = element->GetOutline()[i];
        element->ReleaseWall(wall0, 100, nullptr, nullptr, pts);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(pts[i] == element->GetOutline()[i]) << i;
    }
}

TEST_F(OLElement, ReleaseMovesTheArmEndsAlongTheirWalls)
{
    RbOLWallColumn* element = Build(1);
    // Vertex 0 belongs to wall1: a copy moved along +y, the outline untouched.
    CPoint2d moved = element->ReleaseVertex(0, 50, nullptr);
    EXPECT_NEAR(moved.x, -100, 1e-9);
    EXPECT_NEAR(moved.y, 650, 1e-9);
    EXPECT_NEAR(element->GetOutline()[0].y, 600, 1e-9);
    moved = element->ReleaseVertex(5, 50, nullptr);
    EXPECT_NEAR(moved.x, 300, 1e-9);

    CPoint2d out[2];
    LONG count = 5;
    element->ReleaseWall(wall0, 100, out, &count, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(out[0].x, 650, 1e-9);
    EXPECT_NEAR(out[0].y, -100, 1e-9);
    EXPECT_NEAR(out[1].x, 650, 1e-9);
    EXPECT_NEAR(out[1].y, 100, 1e-9);
    count = 1;
    out[1] = CPoint2d(7, 7);
    element->ReleaseWall(wall1, 100, out, &count, nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(out[0].y, 700, 1e-9);
    EXPECT_NEAR(out[1].x, 7, 1e-9);

    // With the outline's own points: no further than the wall's far end.
    CPoint2d pts[12];
    for (int i = 0; i < 12; ++i)
        pts[i] = element->GetOutline()[i];
    element->ReleaseWall(wall1, 10000, nullptr, nullptr, pts);
    EXPECT_NEAR(pts[0].y, 3000, 1e-9);
    EXPECT_NEAR(pts[11].y, 3000, 1e-9);
    EXPECT_NEAR(pts[6].x, 550, 1e-9);

    // Names are matched exactly.
    RbWall other;
    other.SetName("q1");
    EXPECT_EQ(element->GetLs(&other), 0.0);
    EXPECT_TRUE(element->IsChildWallItem(&other));
}

TEST_F(OLElement, EffectWallLengthReachesTheFarEndAtItsEndOffsets)
{
    RbOLWallColumn* element = Build(1);
    wall0->SetGlobalOffset(10, 20, 0, 30, 40, 0);
    EXPECT_NEAR(element->GetEffectWallLength(wall0, CPoint2d(0, 0), CPoint2d(1, 0)), 4030, 1e-9);
    EXPECT_NEAR(element->GetEffectWallLength(wall1, CPoint2d(0, 0), CPoint2d(0, -1)), -3000, 1e-9);
}

TEST_F(OLElement, MissingColumnWallOrStoryBuildsNothing)
{
    column = AddNamedColumn(*story, "KZ1", CPoint2d(0, 0), 500, 600, 0.0);
    wall0 = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(4000, 0));
    wall1 = AddBriefWall(*story, "Q2", CPoint2d(0, 0), CPoint2d(0, 3000));
    EXPECT_EQ(builder.BuildOLWallColumn(wall0, wall1, 1, 1, nullptr, 1, "1F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(builder.BuildOLWallColumn(wall0, nullptr, 1, 1, column, 1, "1F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(builder.BuildOLWallColumn(wall0, wall1, 1, 1, column, 1, "9F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(story->GetOLWallColumnArray().GetSize(), 0);
    EXPECT_EQ(builder.GetNameCounter(), 0);
}

TEST_F(OLElement, ArchiveBlockAndStoryRoundTrip)
{
    RbOLWallColumn* element = Build(1);
    ByteImage expected = BaseBlock("YAZ<1>", 1, 4, 0, 0, 0,
                                   {{-100, 600}, {-100, 300}, {-250, 300}, {-250, -300}, {250, -300}, {250, -100},
                                    {550, -100}, {550, 100}, {250, 100}, {250, 300}, {100, 300}, {100, 600}});
    expected.F64(200).F64(4000).F64(300).F64(800).F64(300).F64(200).F64(3000).F64(900).F64(600).F64(500);
    expected.F64(0.0).I32(1).F64(element->GetAs()).F64(element->GetAsv()).F64(0).F64(0);
    expected.Text("Q1").Text("Q2").Text("KZ1");
    std::vector<BYTE> bytes = SavedBytes(*element);
    EXPECT_EQ(bytes, expected.Bytes());
    ExpectEveryTruncationRefused<RbOLWallColumn>(bytes, story);

    std::vector<BYTE> storyBytes = SavedBytes(*story);
    RbDataObj other;
    RbStory* loaded = new RbStory(&other);
    other.m_arStories.Add(loaded);
    LoadFromBytes(*loaded, storyBytes);
    ASSERT_EQ(loaded->GetOLWallColumnArray().GetSize(), 1);
    RbOLWallColumn* back = loaded->GetOLWallColumnArray()[0];
    EXPECT_EQ(back->GetOwner(), loaded);
    EXPECT_EQ(back->WallItem(0), loaded->GetWallReifBriefByName("Q1"));
    EXPECT_EQ(back->WallItem(1), loaded->GetWallReifBriefByName("Q2"));
    EXPECT_EQ(back->GetColumn(), loaded->GetColumnArray()[0]);
    EXPECT_DOUBLE_EQ(back->GetLc(back->WallItem(1)), 900);
    EXPECT_EQ(back->GetType(), 1);
    EXPECT_EQ(SavedBytes(*loaded), storyBytes);

    // Names that find nothing leave the links null; the element keeps what it holds and saves
    // empty names in their place.
    RbStory empty(&other);
    RbOLWallColumn orphan;
    orphan.SetOwner(&empty);
    LoadFromBytes(orphan, bytes, 1);
    EXPECT_EQ(orphan.WallItem(0), nullptr);
    EXPECT_EQ(orphan.GetColumn(), nullptr);
    EXPECT_DOUBLE_EQ(orphan.CalcAs(), element->GetAs());
    EXPECT_DOUBLE_EQ(orphan.CalcAsv(), element->GetAsv());
    orphan.RecalcSize();
    EXPECT_DOUBLE_EQ(orphan.GetArmLc(1), 900);
    CPoint2d out[2];
    LONG count = 2;
    orphan.ReleaseWall(wall0, 100, out, &count, nullptr);
    ByteImage names;
    names.Text("").Text("").Text("");
    std::vector<BYTE> saved = SavedBytes(orphan);
    EXPECT_TRUE(std::equal(names.Bytes().begin(), names.Bytes().end(), saved.end() - names.Bytes().size()));
    orphan.SetWall01(wall0, nullptr);
    orphan.SetWall01(nullptr, nullptr);   // a null argument leaves its slot as it was
    EXPECT_EQ(orphan.WallItem(0), wall0);
}

TEST_F(OLElement, StoryNamesDifferingInCaseFindTheFirst)
{
    RbStory* later = AddStory("1f");
    column = AddNamedColumn(*later, "KZ1", CPoint2d(0, 0), 500, 600, 0.0);
    wall0 = AddBriefWall(*later, "Q1", CPoint2d(0, 0), CPoint2d(4000, 0));
    wall1 = AddBriefWall(*later, "Q2", CPoint2d(0, 0), CPoint2d(0, 3000));
    RbOLWallColumn* element = builder.BuildOLWallColumn(wall0, wall1, 1, 1, column, 1, "1f", CPoint2d(0, 0), 1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetOwner(), story);
    EXPECT_EQ(story->GetOLWallColumnArray().GetSize(), 1);
    EXPECT_EQ(later->GetOLWallColumnArray().GetSize(), 0);
}
