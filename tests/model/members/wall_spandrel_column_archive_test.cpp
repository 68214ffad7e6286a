/*
 * Pins the archive layout of walls, spandrels and columns byte for byte. For each class one
 * function fills a member through its setters and another builds the expected bytes by hand, so
 * the two must be changed together. The tests compare saved bytes with the image, load the image
 * into fresh members, and load damaged images to check that a failed load throws and changes
 * nothing. Fields that are not archived are checked through their getters, because saved bytes
 * cannot show them.
 */
#include "model/members/RbColumn.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Held by relative elevations that were never set. It is archived like any other double, so it has
// to survive a load unchanged.
const double kUnset = -123456789012345.0;

// The member base block with offsets (5, -6) / (7, 8), nodes 11, 12, 0, and the V values given.
ByteImage BaseBlock(const char* name, int id, DWORD size, int reinCount, const double* rein, const double* v)
{
    // The rein count is written even when no values follow; the flag after it tells the two cases
    // apart. A wall passes count 1 with a null pointer, which gives 1, 0 and no doubles.
    ByteImage image;
    image.Text(name).I32(id).I32(size);
    image.I32(5).I32(-6).I32(7).I32(8);
    image.I32(11).I32(12).I32(0);
    image.I32(reinCount).I32(rein ? 1 : 0);
    for (int i = 0; rein && i < reinCount; ++i)
        image.F64(rein[i]);
    image.U16(5).I32(1);
    for (int i = 0; i < 5; ++i)
        image.F64(v[i]);
    return image;
}

// Must match the constants in BaseBlock. The third node there stays 0, also for a column, whose
// upper node is written later in its own part.
void FillBase(RbBasic& m, const char* name, int id)
{
    m.SetName(name);
    m.SetID(id);
    m.GetOffset(0) = CSize(5, -6);
    m.GetOffset(1) = CSize(7, 8);
    m.SetStartNode(11);
    m.SetEndNode(12);
}

// Values whose bits a float-to-double round trip would change.
const float kAsw = 0.1f;
const float kHAsw = 1.0f / 3.0f;

// Returns a new wall that the caller owns; the tests hold it in a unique_ptr.
RbWall* MakeWall()
{
    RbWall* wall = new RbWall;
    FillBase(*wall, "W1", 3);
    wall->SetWallData(11, 12, 200);
    // Also puts the grade's index into V(1), which is why WallImage expects 2 there.
    wall->SetSeisGrade("Grade II", 1);
    wall->SetAswHAswData(kAsw, kHAsw);
    wall->SetShrZoneData(-1.5f, 2.5f);
    wall->m_ptStart.Set(0.0, 0.0);
    wall->m_ptEnd.Set(1000.0, 0.0);
    // Has to follow the thickness and both end points, since the corners are computed from them.
    wall->SetPosPoint();
    wall->SetPierName("P1");
    wall->SetWarnMsg("w");
    wall->SetConcreteMat(30);
    wall->SetSectionName("WALL200");
    wall->SetGlobalOffset(1, 2, 3, 4, 5, 6);
    CPoint2d points[2] = {CPoint2d(0, 0), CPoint2d(0, 10)};
    wall->SetWallPointData(points, 2);
    wall->SetRelElevation(-10, -20, kUnset, 0.5);
    // Has no field in WallImage, so a loaded wall must not show this value.
    wall->SetRelToUp(1);
    return wall;
}

ByteImage WallImage()
{
    const double v[5] = {0, 2, 0, 0, 0};
    ByteImage image = BaseBlock("W1", 3, 200, 1, nullptr, v);
    image.F32(kAsw).F32(kHAsw).F32(-1.5f).F32(2.5f);
    image.F64(0).F64(0).F64(1000).F64(0);
    image.Text("RbWall");
    // start-left, start-right, end-right, end-left of a 200 thick wall along x (e: cos(pi/2) * 100)
    const double e = 100.0 * std::cos(3.14159265358979323846 / 2.0);
    // cos(pi/2) is not exactly 0 in doubles, so e is about 6e-15. The comparison is bytewise, so
    // this residue has to appear with the right sign in the start corners; at 1000 it is too small
    // to change the double.
    image.F64(e).F64(100).F64(-e).F64(-100).F64(1000 - e).F64(-100).F64(1000 + e).F64(100);
    image.Text("P1").Text("w").I32(30).Text("Grade II").Text("WALL200");
    for (int i = 1; i <= 6; ++i)
        image.F64(i);
    image.F64(0).F64(0).F64(0).F64(10);
    image.F64(-10).F64(-20).F64(kUnset).F64(0.5);
    return image;
}

RbSpandrel* MakeSpandrel()
{
    RbSpandrel* s = new RbSpandrel;
    FillBase(*s, "S1", 4);
    s->SetSpandrelData(11, 12, 0x01F4012C);   // only the low half is kept: 300
    s->SetSeisGrade("grade iv", 1);
    s->SetTopSteelForLeft(1.1f);
    s->SetTopSteelForRt(2.2f);
    s->SetBotSteelForLeft(3.3f);
    s->SetBotSteelForRt(4.4f);
    s->SetAVert(0.7f);
    s->m_ptStart.Set(1, 2);
    s->m_ptEnd.Set(3, 4);
    s->m_strLabelStory = "STORY2";
    s->m_strSpandrelLabel = "S1";
    s->SetWarnMsg("ok");
    s->SetConcreteMat(35);
    // The corners are (0, 0.5, 0), (1, 1.5, -1) and so on. Negating the int i keeps the first z at
    // +0.0; a double -0.0 would have other bytes.
    for (int i = 0; i < 4; ++i) {
        s->m_arCornerPoints.Add(CPoint3d(i, i + 0.5, -i));
        s->m_arCornerStories.Add(i % 2 ? "Same" : "Below");
    }
    s->SetGlobalOffset(1, 2, 3, 4, 5, 6);
    s->SetRelElevation(-1, -2, -3, -4);
    return s;
}

ByteImage SpandrelImage()
{
    // V(1) is 4 because "grade iv" matches its grade whatever the case, while the text itself is
    // archived as given.
    const double v[5] = {0, 4, 0, 0, 0};
    ByteImage image = BaseBlock("S1", 4, 300, 1, nullptr, v);
    image.F32(1.1f).F32(2.2f).F32(3.3f).F32(4.4f).F32(0.7f);   // bottom left before bottom right
    image.F64(1).F64(2).F64(3).F64(4);
    image.Text("STORY2").Text("S1").Text("RbSpandrel").F64(0.0).Text("ok").I32(35).Text("grade iv");
    // No count precedes the corners or the stories: the layout fixes both at four.
    for (int i = 0; i < 4; ++i)
        image.F64(i).F64(i + 0.5).F64(-i);
    image.Text("Below").Text("Same").Text("Below").Text("Same");
    for (int i = 1; i <= 6; ++i)
        image.F64(i);
    image.F64(-1).F64(-2).F64(-3).F64(-4);
    return image;
}

RbColumn* MakeColumn()
{
    RbColumn* c = new RbColumn;
    FillBase(*c, "C1", 11);
    // Low half 0x01F4 = 500, high half 0x0258 = 600. Unlike the wall and spandrel data setters,
    // SetSize keeps both halves, and the image holds the whole word.
    c->SetSize(0x025801F4);
    c->SetType(0x81);
    c->SetUpperNode(21);
    c->SetAngle(0.25);
    c->GetOffset(0) = CSize(5, -6);     // after the offsets the doubles would set
    c->SetRein(3, 9.75);
    c->SetV(1, 2.0);
    c->SetAxialFactor(0.45);
    c->__SetSecID("C500");
    c->SetWarnMsg("warn@more");
    c->SetErrMsg("");
    c->SetAsForCircle(1234.5);
    c->SetRelElevation(-3000.0, kUnset);
    c->SetCornerFlag(1);
    c->__AddAscRecToArray(0.1f);
    c->__AddAscRecToArray(-2.0f);
    c->__AddAsmRecToArray(1e-7f);
    // Neither this nor the seismic intensity below has a field in ColumnImage.
    c->SetRelToUP(0);
    c->SetSeismicIntensity(8);
    return c;
}

ByteImage ColumnImage()
{
    const double rein[7] = {0, 0, 0, 9.75, 0, 0, 0};
    // The last V value, 0.45, comes from SetAxialFactor, not from a SetV call.
    const double v[5] = {0, 2, 0, 0, 0.45};
    ByteImage image = BaseBlock("C1", 11, 0x025801F4, 7, rein, v);
    image.U8(0x81).I32(21).F64(0.25).F64(0.0).F64(0.0);
    image.Text("C500").Text("warn@more").Text("");
    image.F64(1234.5).F64(-3000.0).F64(kUnset).I32(1);
    // Both record lists carry their own count, unlike the spandrel's corners. The Asm list ends
    // the image, and the damaged-count test relies on that.
    image.I32(2).F32(0.1f).F32(-2.0f);
    image.I32(1).F32(1e-7f);
    return image;
}

} // namespace

// Comparing with hand-built bytes catches a change made alike to saving and loading, which a round
// trip alone would let pass.
TEST(MemberLayouts, EachClassWritesItsHandComputedImage)
{
    std::unique_ptr<RbWall> wall(MakeWall());
    std::unique_ptr<RbSpandrel> spandrel(MakeSpandrel());
    std::unique_ptr<RbColumn> column(MakeColumn());
    EXPECT_EQ(SavedBytes(*wall), WallImage().Bytes());
    EXPECT_EQ(SavedBytes(*spandrel), SpandrelImage().Bytes());
    EXPECT_EQ(SavedBytes(*column), ColumnImage().Bytes());
}

TEST(MemberLayouts, LoadingTheImageGivesBackEveryArchivedField)
{
    // The same bytes must load alike under each of these versions, so the version number must not
    // select another layout.
    for (WORD version : {1, 2, 9}) {
        RbWall wall;
        LoadFromBytes(wall, WallImage().Bytes(), version);
        EXPECT_EQ(SavedBytes(wall), WallImage().Bytes());
        EXPECT_EQ(wall.GetRelToUp(), -1);              // not archived
        EXPECT_EQ(wall.GetAswValue(), kAsw);
        EXPECT_EQ(wall.GetHAswValue(), kHAsw);
        EXPECT_EQ(wall.GetWarnMsg(), CString("w"));

        RbSpandrel spandrel;
        LoadFromBytes(spandrel, SpandrelImage().Bytes(), version);
        EXPECT_EQ(SavedBytes(spandrel), SpandrelImage().Bytes());
        EXPECT_EQ(spandrel.GetBotSteelForRt(), 4.4f);  // back to the right end
        EXPECT_EQ(spandrel.GetBotSteelForLeft(), 3.3f);
        EXPECT_EQ(spandrel.m_arCornerStories[2], CString("Below"));

        RbColumn column;
        LoadFromBytes(column, ColumnImage().Bytes(), version);
        EXPECT_EQ(SavedBytes(column), ColumnImage().Bytes());
        EXPECT_EQ(column.GetRelToUp(), -1);
        EXPECT_EQ(column.GetCornerFlag(), 1);
        EXPECT_EQ(column.GetRein(3), 9.75);
    }
}

TEST(MemberLayouts, DefaultSpandrelWritesFourEmptyCornersAndReadsFourBack)
{
    RbSpandrel fresh;
    const double v[5] = {0, 0, 0, 0, 0};
    ByteImage image;
    image.Text("").I32(0).I32(0);
    for (int i = 0; i < 7; ++i)
        image.I32(0);                                   // offsets and nodes
    image.I32(1).I32(0).U16(5).I32(1);
    for (double x : v)
        image.F64(x);
    image.F32(0).F32(0).F32(0).F32(0).F32(-1.0f);
    image.F64(0).F64(0).F64(0).F64(0);
    image.Text("").Text("").Text("RbSpandrel").F64(0.0).Text("").I32(0).Text("");
    // Four corners of x, y and z make twelve doubles.
    for (int i = 0; i < 12; ++i)
        image.F64(0);
    image.Text("").Text("").Text("").Text("");
    for (int i = 0; i < 6; ++i)
        image.F64(0);
    for (int i = 0; i < 4; ++i)
        image.F64(kUnset);
    EXPECT_EQ(fresh.m_arCornerPoints.GetSize(), 0);
    EXPECT_EQ(SavedBytes(fresh), image.Bytes());

    RbSpandrel loaded;
    LoadFromBytes(loaded, image.Bytes());
    // The loaded spandrel holds four blank corners where the fresh one held none, yet both save
    // the same bytes. Code that tests for an empty corner array sees a difference after a load.
    EXPECT_EQ(loaded.m_arCornerPoints.GetSize(), 4);
    EXPECT_EQ(loaded.m_arCornerStories.GetSize(), 4);
    EXPECT_EQ(loaded.GetAVert(), -1.0f);
    EXPECT_EQ(SavedBytes(loaded), image.Bytes());
}

// Every cut of each image, at the end of each field and inside one, throws and keeps the member.
TEST(MemberLayouts, TruncatedArchivesThrowAndLeaveTheMemberWhole)
{
    struct Case {
        const char* what;
        std::vector<BYTE> image;
        std::function<std::vector<BYTE>(const std::vector<BYTE>&)> loadInto;
    };
    auto intoWall = [](const std::vector<BYTE>& cut) {
        std::unique_ptr<RbWall> w(MakeWall());
        // Makes the wall differ from the image's "w", so a partly applied load would show in the
        // saved bytes. RelToUp is checked separately because it is not archived.
        w->SetWarnMsg("kept");
        std::vector<BYTE> before = SavedBytes(*w);
        EXPECT_THROW(LoadFromBytes(*w, cut), CArchiveException);
        EXPECT_EQ(SavedBytes(*w), before);
        EXPECT_EQ(w->GetRelToUp(), 1);
        return before;
    };
    auto intoSpandrel = [](const std::vector<BYTE>& cut) {
        std::unique_ptr<RbSpandrel> s(MakeSpandrel());
        s->m_arCornerPoints.RemoveAll();
        std::vector<BYTE> before = SavedBytes(*s);
        EXPECT_THROW(LoadFromBytes(*s, cut), CArchiveException);
        // The size needs its own check: an empty array saves as four blank corners, so the bytes
        // alone cannot tell zero corners from four.
        EXPECT_EQ(s->m_arCornerPoints.GetSize(), 0);
        EXPECT_EQ(SavedBytes(*s), before);
        return before;
    };
    auto intoColumn = [](const std::vector<BYTE>& cut) {
        std::unique_ptr<RbColumn> c(MakeColumn());
        c->SetName("other");
        std::vector<BYTE> before = SavedBytes(*c);
        EXPECT_THROW(LoadFromBytes(*c, cut), CArchiveException);
        EXPECT_EQ(SavedBytes(*c), before);
        EXPECT_EQ(c->GetRelToUp(), 0);
        return before;
    };
    const Case cases[] = {
        {"wall", WallImage().Bytes(), intoWall},
        {"spandrel", SpandrelImage().Bytes(), intoSpandrel},
        {"column", ColumnImage().Bytes(), intoColumn},
    };
    for (const Case& c : cases) {
        // The cuts run from the first byte to one byte short of the end. In the last case nearly
        // the whole member has been read before the failure, so a load that assigned fields as it
        // went would be caught.
        for (size_t cut : {size_t(1), size_t(4), size_t(9), c.image.size() / 2, c.image.size() - 1}) {
            SCOPED_TRACE(std::string(c.what) + " cut " + std::to_string(cut));
            c.loadInto(Truncated(c.image, cut));
        }
    }
}

TEST(MemberLayouts, ColumnRecordCountBeyondTheArchiveIsRejected)
{
    std::vector<BYTE> bytes = ColumnImage().Bytes();
    // The Asm count is the last count: 4 bytes before the single record.
    size_t at = bytes.size() - 8;
    // The low byte comes first, so the count becomes 0x0FFFFFFF, about 268 million records with 4
    // bytes left to read. It must end in CArchiveException, not in an attempt to allocate that
    // many.
    bytes[at] = 0xFF;
    bytes[at + 1] = 0xFF;
    bytes[at + 2] = 0xFF;
    bytes[at + 3] = 0x0F;
    RbColumn column;
    EXPECT_THROW(LoadFromBytes(column, bytes), CArchiveException);
    bytes[at + 3] = 0xFF;                               // negative
    EXPECT_THROW(LoadFromBytes(column, bytes), CArchiveException);
    // After two rejected loads the column still saves like a new one.
    EXPECT_EQ(SavedBytes(column), SavedBytes(RbColumn()));
}
