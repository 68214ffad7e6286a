// The element where three walls in a T end at a column: the choice of the web and the order of the
// flanges, the column's extents by the web's direction, its sizes in both rule sets, its
// sixteen-vertex outline through the host's reference procedure, As and the stirrup ratio over the
// three walls, the trimming to the outline, the release of the arms, and its archive block; and the
// load-only OTen element kept byte for byte with its story.
#include "tests/wallcolumns/WallColumnFixture.h"
#include "tests/wallcolumns/ElementBlocks.h"

#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOTenWallColumn.h"

#include <algorithm>

namespace {

class OTElement : public WallColumnTest
{
protected:
    // The web W along +x (webLength), the flanges F1 along +y and F2 along -y (flangeLength), all
    // from the column's node at the origin; the column 500 (low half) by 600, turned by columnAngle.
    void AddWalls(double webLength = 4000, double flangeLength = 3000, double columnAngle = kPi / 2,
                  const WallTraits& flangeTraits = WallTraits())
    {
        column = AddNamedColumn(*story, "KZ1", CPoint2d(0, 0), 500, 600, columnAngle);
        web = AddBriefWall(*story, "W", CPoint2d(0, 0), CPoint2d(webLength, 0));
        flange0 = AddBriefWall(*story, "F1", CPoint2d(0, 0), CPoint2d(0, flangeLength), flangeTraits);
        flange1 = AddBriefWall(*story, "F2", CPoint2d(0, -flangeLength), CPoint2d(0, 0), flangeTraits);
    }
    RbOTWallColumn* Build(LONG kind)
    {
        // F2 meets the junction with its end point.
        return builder.BuildOTWallColumn(flange1, flange0, web, 2, 1, 1, column, kind, "1F", CPoint2d(0, 0), 1);
    }

    RbWallColumnBuilder builder{&data, 0};
    RbColumn* column = nullptr;
    RbWall* web = nullptr;
    RbWall* flange0 = nullptr;
    RbWall* flange1 = nullptr;
};

const std::initializer_list<CPoint2d> kConstrainedOutline = {
    {-100, 600}, {-100, 300}, {-250, 300}, {-250, -300}, {-100, -300}, {-100, -600}, {100, -600}, {100, -300},
    {250, -300}, {250, -100}, {550, -100}, {550, 100}, {250, 100}, {250, 300}, {100, 300}, {100, 600}};

}  // namespace

TEST_F(OTElement, ConstrainedElementPicksTheWebAndOrdersTheFlanges)
{
    AddWalls();
    RbOTWallColumn* element = Build(1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), CString("YAZ<1>"));
    EXPECT_EQ(element->GetID(), 1);
    EXPECT_EQ(element->GetWallColType(), WALLCOL_OT);
    EXPECT_EQ(element->WallItem(0), flange0);   // a quarter turn counter-clockwise of the web
    EXPECT_EQ(element->WallItem(1), flange1);
    EXPECT_EQ(element->WallItem(2), web);
    EXPECT_EQ(element->WallItem(3), nullptr);
    EXPECT_DOUBLE_EQ(element->GetAngle(), 0.0);
    EXPECT_EQ(element->GetColumn(), column);
    ASSERT_EQ(story->GetOTWallColumnArray().GetSize(), 1);

    const double* s = element->GetSize()->d;
    const double expected[14] = {200, 3000, 300, 900, 200, 3000, 300, 900, 200, 4000, 800, 300, 500, 600};
    for (int i = 0; i < 14; ++i)
        EXPECT_DOUBLE_EQ(s[i], expected[i]) << "size " << i;
    EXPECT_DOUBLE_EQ(element->GetLs(flange1), 300);
    EXPECT_DOUBLE_EQ(element->GetLc(web), 800);
    EXPECT_DOUBLE_EQ(element->GetLc(flange0), 0.0);   // the flanges' lc is read through GetSize

    ExpectOutline(element->GetOutline(), kConstrainedOutline);
    EXPECT_NEAR(element->GetAs(), 0.012 * (500 * 600 + 3 * 300 * 200), 1e-9);
    CWallColOutline polygon;
    element->GetColPolygon(polygon);
    ExpectOutline(polygon, {{-250, 300}, {-250, -300}, {250, -300}, {250, 300}});
}

TEST_F(OTElement, WebGivenFirstIsFoundAndAColumnAlongTheWebGivesItsHighHalf)
{
    AddWalls(4000, 3000, 0.0);
    RbOTWallColumn* element =
        builder.BuildOTWallColumn(web, flange1, flange0, 1, 2, 1, column, 1, "1f", CPoint2d(0, 0), 1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->WallItem(0), flange0);
    EXPECT_EQ(element->WallItem(1), flange1);
    EXPECT_EQ(element->WallItem(2), web);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OT_COL_ALONG_WEB], 600);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OT_COL_ALONG_FLANGES], 500);
}

TEST_F(OTElement, SteelTakesTheStrongestConcreteAndTheWeakestStirrups)
{
    AddSection("Q2", 3, 2);   // stirrups of 300
    WallTraits flanges;
    flanges.section = "Q2";
    flanges.concrete = 40;
    flanges.asw = 1.5f;
    AddWalls(4000, 3000, kPi / 2, flanges);
    RbOTWallColumn* element = Build(1);
    EXPECT_NEAR(element->GetAsv(), 0.2 * 19.1 / 210, 1e-12);
    EXPECT_NEAR(element->CalcAsv(), 0.2 * 19.1 / 210, 1e-12);
    EXPECT_NEAR(element->CalcAs(), 0.012 * 480000, 1e-9);
}

TEST_F(OTElement, TallBuildingRulesGiveTheLongerTableLength)
{
    data.GetOptions()->m_byIntensity = 7;
    data.SetTallBuilding(1);
    AddWalls(8000);
    RbOTWallColumn* element = Build(1);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OT_WEB_LC], 0.15 * 8000);
    story->GetOTWallColumnArray().RemoveAll();
    delete element;
    data.SetTallBuilding(0);
    element = Build(1);
    EXPECT_DOUBLE_EQ(element->GetSize()->d[OT_WEB_LC], 800);   // no KZ value at intensity 7
}

TEST_F(OTElement, ShortArmsAreTrimmedToTheOutline)
{
    AddWalls(400, 500);   // 150 mm of web and 200 mm of each flange beyond the column
    RbOTWallColumn* element = Build(1);
    const double* s = element->GetSize()->d;
    EXPECT_DOUBLE_EQ(s[OT_WEB_LS], 150);
    EXPECT_DOUBLE_EQ(s[OT_WEB_LC], 650);   // ls + column, within the wall up to the far face
    EXPECT_DOUBLE_EQ(s[OT_WALL0_LS], 200);
    // A flange's lc is capped by the wall beyond the column's face on its side.
    EXPECT_DOUBLE_EQ(s[OT_WALL0_LC], 200);
    EXPECT_DOUBLE_EQ(s[OT_WALL1_LC], 200);
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(s[OT_WEB_LC], 650);
}

TEST_F(OTElement, ConstructionalElementKeepsTheSizesItIsGiven)
{
    AddWalls();
    RbOTWallColumn* element = Build(2);
    EXPECT_EQ(element->GetName(), CString("GAZ<1>"));
    const double* s = element->GetSize()->d;
    for (int i : {OT_WALL0_LS, OT_WALL0_LC, OT_WALL1_LS, OT_WALL1_LC, OT_WEB_LC, OT_WEB_LS})
        EXPECT_DOUBLE_EQ(s[i], 0.0) << i;
    ExpectOutline(element->GetOutline(), {{-250, 300}, {-250, -300}, {250, -300}, {250, 300}});
    tagWALLCOL_SIZE_OT given = *element->GetSize();
    given.d[OT_WEB_LC] = 1234;
    element->SetSize(&given);
    element->RecalcSize();
    EXPECT_DOUBLE_EQ(s[OT_WEB_LC], 1234);
    CPoint2d pts[4];
    for (int i = 0; i < 4; ++i)
        pts[i] = element->GetOutline()[i];
    element->ReleaseWall(web, 100, nullptr, nullptr, pts);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pts[i] == element->GetOutline()[i]) << i;
}

TEST_F(OTElement, ReleaseMovesEachArmAlongItsWall)
{
    AddWalls();
    RbOTWallColumn* element = Build(1);
    EXPECT_NEAR(element->ReleaseVertex(0, 50, nullptr).y, 650, 1e-9);    // wall0, +y
    EXPECT_NEAR(element->ReleaseVertex(6, 50, nullptr).y, -650, 1e-9);   // wall1, -y
    EXPECT_NEAR(element->ReleaseVertex(3, 50, nullptr).x, -200, 1e-9);   // the web, +x

    CPoint2d out[2];
    LONG count = 2;
    element->ReleaseWall(flange1, 100, out, &count, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(out[0].x, -100, 1e-9);   // vertex 5, then 6
    EXPECT_NEAR(out[0].y, -700, 1e-9);
    EXPECT_NEAR(out[1].x, 100, 1e-9);

    CPoint2d pts[16];
    for (int i = 0; i < 16; ++i)
        pts[i] = element->GetOutline()[i];
    element->ReleaseWall(web, 10000, nullptr, nullptr, pts);
    EXPECT_NEAR(pts[10].x, 4000, 1e-9);
    EXPECT_NEAR(pts[11].x, 4000, 1e-9);
    CPoint2d old = element->ReleaseVertex(15, 10, pts);
    EXPECT_NEAR(old.y, 600, 1e-9);
    EXPECT_NEAR(pts[15].y, 610, 1e-9);

    RbWall other;
    other.SetName("w");
    EXPECT_EQ(element->GetLs(&other), 0.0);
    element->ReleaseWall(&other, 100, nullptr, nullptr, pts);
    EXPECT_NEAR(pts[10].x, 4000, 1e-9);
}

TEST_F(OTElement, NoParallelPairOrMissingPieceBuildsNothing)
{
    AddWalls();
    RbWall* slant = AddBriefWall(*story, "S", CPoint2d(0, 0), CPoint2d(1000, 1000));
    EXPECT_EQ(builder.BuildOTWallColumn(web, flange0, slant, 1, 1, 1, column, 1, "1F", CPoint2d(0, 0), 1), nullptr);
    EXPECT_EQ(builder.BuildOTWallColumn(flange1, flange0, web, 2, 1, 1, nullptr, 1, "1F", CPoint2d(0, 0), 1),
              nullptr);
    EXPECT_EQ(builder.BuildOTWallColumn(flange1, flange0, web, 2, 1, 1, column, 1, "9F", CPoint2d(0, 0), 1),
              nullptr);
    EXPECT_EQ(story->GetOTWallColumnArray().GetSize(), 0);
    EXPECT_EQ(builder.GetNameCounter(), 0);
}

TEST_F(OTElement, ArchiveBlockAndStoryRoundTrip)
{
    AddWalls();
    RbOTWallColumn* element = Build(1);
    ByteImage expected = BaseBlock("YAZ<1>", 1, 7, 0, 0, 0, kConstrainedOutline);
    expected.F64(0).F64(0).F64(0.0).I32(1).F64(element->GetAs()).F64(element->GetAsv());
    for (double v : {500, 200, 200, 200, 600, 3000, 3000, 4000, 800, 300, 900, 900, 300, 300})
        expected.F64(v);
    expected.Text("F1").Text("F2").Text("W").Text("KZ1");
    std::vector<BYTE> bytes = SavedBytes(*element);
    EXPECT_EQ(bytes, expected.Bytes());
    ExpectEveryTruncationRefused<RbOTWallColumn>(bytes, story);

    RbOTenWallColumn* kept = new RbOTenWallColumn;
    kept->SetName("OTEN");
    kept->SetWallColType(7);
    for (int i = 0; i < RbOTenWallColumn::kValueCount; ++i)
        kept->m_dValues[i] = i * 1.25;
    kept->m_ptPos.Set(3, 4);
    kept->m_nValue = -9;
    story->GetOTenWallColumnArray().Add(kept);
    ByteImage oten = BaseBlock("OTEN", 0, 7, 0, 0, 0, {});
    for (int i = 0; i < RbOTenWallColumn::kValueCount; ++i)
        oten.F64(i * 1.25);
    oten.F64(3).F64(4).I32(-9);
    EXPECT_EQ(SavedBytes(*kept), oten.Bytes());
    ExpectEveryTruncationRefused<RbOTenWallColumn>(oten.Bytes(), story);

    std::vector<BYTE> storyBytes = SavedBytes(*story);
    RbDataObj other;
    RbStory* loaded = new RbStory(&other);
    other.m_arStories.Add(loaded);
    LoadFromBytes(*loaded, storyBytes);
    ASSERT_EQ(loaded->GetOTWallColumnArray().GetSize(), 1);
    ASSERT_EQ(loaded->GetOTenWallColumnArray().GetSize(), 1);
    RbOTWallColumn* back = loaded->GetOTWallColumnArray()[0];
    EXPECT_EQ(back->GetWall0(), loaded->GetWallReifBriefByName("F1"));
    EXPECT_EQ(back->GetWall1(), loaded->GetWallReifBriefByName("F2"));
    EXPECT_EQ(back->GetWall2(), loaded->GetWallReifBriefByName("W"));
    EXPECT_EQ(back->GetColumn(), loaded->GetColumnArray()[0]);
    EXPECT_DOUBLE_EQ(back->GetSize()->d[OT_WALL1_LC], 900);
    EXPECT_EQ(loaded->GetOTenWallColumnArray()[0]->m_nValue, -9);
    EXPECT_EQ(SavedBytes(*loaded), storyBytes);

    // Names that find nothing leave null links and empty names on the next save.
    RbStory empty(&other);
    RbOTWallColumn orphan;
    orphan.SetOwner(&empty);
    LoadFromBytes(orphan, bytes, 1);
    EXPECT_EQ(orphan.WallItem(0), nullptr);
    EXPECT_DOUBLE_EQ(orphan.CalcAs(), element->GetAs());
    orphan.RecalcSize();
    EXPECT_DOUBLE_EQ(orphan.GetSize()->d[OT_WEB_LC], 800);
    ByteImage names;
    names.Text("").Text("").Text("").Text("");
    std::vector<BYTE> saved = SavedBytes(orphan);
    EXPECT_TRUE(std::equal(names.Bytes().begin(), names.Bytes().end(), saved.end() - names.Bytes().size()));
}
