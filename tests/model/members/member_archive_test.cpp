/*
 * Checks the archive form, copying and index handling of the member base through a small subclass.
 * Expected bytes are built by hand in BaseImage and compared with what a member saves, which pins
 * the field order and widths that stored data depends on. Loading is then tested from those images
 * and from damaged ones, where a member must come through a failed load unchanged.
 */
#include "model/members/RbBasic.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Members as the concrete classes build them: a beam span makes 11 reinforcement values, a wall
// records one value and makes no array.
class TestMember : public RbBasic
{
public:
    // The count is recorded in either case, but the array exists only with alloc set. Saving must
    // keep these two states apart.
    explicit TestMember(int nRein = 0, bool alloc = false) : RbBasic(nRein)
    {
        if (alloc)
            AllocRein(0);
    }
    TestMember(const TestMember& other) = default;
};

// The image of the member base: name, id, size word, offsets, nodes, reinforcement, V values.
ByteImage BaseImage(const char* name, int id, DWORD size, int reinCount, const double* rein,
                    const double* v, int vCount)
{
    ByteImage image;
    image.Text(name).I32(id).I32(size);
    image.I32(-50).I32(20).I32(0).I32(-7);       // offset 0, offset 1
    image.I32(11).I32(12).I32(13);               // start, end, center
    // The flag after the count tells whether values follow. A wall writes count 1 and flag 0, and
    // then no numbers at all.
    image.I32(reinCount).I32(rein ? 1 : 0);
    for (int i = 0; rein && i < reinCount; ++i)
        image.F64(rein[i]);
    // This count has 16 bits, unlike the reinforcement count, so 0x8000 is read back as a negative
    // number.
    image.U16(static_cast<unsigned>(vCount)).I32(v ? 1 : 0);
    for (int i = 0; v && i < vCount; ++i)
        image.F64(v[i]);
    return image;
}

void Fill(RbBasic& m)
{
    m.SetName("B1");
    m.SetID(7);
    m.SetSize(0x025801F4);
    m.GetOffset(0) = CSize(-50, 20);
    m.GetOffset(1) = CSize(0, -7);
    m.SetStartNode(11);
    m.SetEndNode(12);
    m.SetCenter(13);
}

// Compares bytes because == takes -0.0 and 0.0 as equal and would miss a lost sign.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(MemberArchive, WallWithoutReinforcementArrayMatchesTheImage)
{
    TestMember wall(1);
    Fill(wall);
    wall.SetV(1, 2.0);
    const double v[5] = {0, 2.0, 0, 0, 0};
    EXPECT_EQ(SavedBytes(wall), BaseImage("B1", 7, 0x025801F4, 1, nullptr, v, 5).Bytes());

    // The target starts with an array of three values, so loading has to discard it and not merely
    // leave it alone.
    TestMember loaded(3, true);
    LoadFromBytes(loaded, SavedBytes(wall));
    EXPECT_EQ(SavedBytes(loaded), SavedBytes(wall));
    EXPECT_EQ(loaded.GetRein(0), 0.0);   // count 1 kept, still no array
    EXPECT_EQ(loaded.GetV(1), 2.0);
}

TEST(MemberArchive, BeamReinforcementSurvivesBitForBit)
{
    TestMember beam(11, true);
    Fill(beam);
    double rein[11];
    for (int i = 0; i < 11; ++i) {
        rein[i] = 1.0 / (i + 3) - 1e-300 * i;
        beam.SetRein(i, rein[i]);
    }
    rein[10] = -0.0;
    beam.SetRein(10, -0.0);
    const double v[5] = {0, 0, 0, 0, 0};
    const std::vector<BYTE> bytes = SavedBytes(beam);
    EXPECT_EQ(bytes, BaseImage("B1", 7, 0x025801F4, 11, rein, v, 5).Bytes());

    // The same bytes must load alike under each of these version numbers.
    for (WORD version : {1, 2, 7}) {
        TestMember loaded;
        LoadFromBytes(loaded, bytes, version);
        for (int i = 0; i < 11; ++i)
            EXPECT_TRUE(SameBits(loaded.GetRein(i), rein[i])) << i;
        EXPECT_EQ(loaded.GetName(), CString("B1"));
        EXPECT_EQ(loaded.GetOffset(0), CSize(-50, 20));
        EXPECT_EQ(loaded.GetColID(2), 13);
        EXPECT_EQ(SavedBytes(loaded), bytes) << version;
    }
}

TEST(MemberArchive, DamagedCountsThrowAndKeepTheMember)
{
    const double v[5] = {1, 2, 3, 4, 5};
    struct Case { const char* what; std::vector<BYTE> bytes; };
    const Case cases[] = {
        {"negative reinforcement count", BaseImage("X", 1, 2, -1, nullptr, v, 5).Bytes()},
        {"negative V count", BaseImage("X", 1, 2, 0, nullptr, nullptr, 0x8000).Bytes()},
        {"truncated V values", Truncated(BaseImage("X", 1, 2, 0, nullptr, v, 5).Bytes(), 1)},
        {"truncated name", {0x05, 'a'}},
    };
    TestMember original(11, true);
    Fill(original);
    original.SetRein(3, 9.5);
    const std::vector<BYTE> before = SavedBytes(original);
    for (const Case& c : cases) {
        // Every case gets a fresh copy, so damage from one cannot hide in the next. Equal bytes
        // after the throw mean that nothing read before the bad spot, such as the name "X", has
        // reached the member.
        TestMember m(original);
        EXPECT_THROW(LoadFromBytes(m, c.bytes), CArchiveException) << c.what;
        EXPECT_EQ(SavedBytes(m), before) << c.what;
    }
}

TEST(MemberArchive, ReinforcementCountLargerThanTheArchiveIsRejectedBeforeAllocating)
{
    // Count 0x10000000 with the present flag set: 2 GiB of values that the archive does not hold.
    ByteImage image;
    // The nine zeros are the id, the size word, four offset values and three nodes, which puts the
    // next number where the reinforcement count is read.
    image.Text("").I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0);
    image.I32(0x10000000).I32(1).F64(1.0);
    TestMember m;
    try {
        LoadFromBytes(m, image.Bytes());
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        // The cause matters: it shows that the count itself was refused, not that reading ran off
        // the end of the data.
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

TEST(MemberCopy, ArraysFollowTheCopyRules)
{
    TestMember wall(1);
    Fill(wall);
    // The copy must also keep a count without an array; creating one would change the saved bytes.
    TestMember wallCopy(wall);
    EXPECT_EQ(SavedBytes(wallCopy), SavedBytes(wall));
    EXPECT_EQ(wallCopy.GetRein(0), 0.0);

    TestMember beam(11, true);
    beam.SetRein(10, 4.25);
    beam.SetV(4, 1.5);
    TestMember beamCopy(beam);
    EXPECT_EQ(beamCopy.GetRein(10), 4.25);
    EXPECT_EQ(beamCopy.GetV(4), 1.5);
    beam.SetRein(10, 0.0);
    EXPECT_EQ(beamCopy.GetRein(10), 4.25);   // a copy, not a shared array

    // A member loaded without V values copies to one with five zero V values.
    const std::vector<BYTE> noV = BaseImage("N", 1, 2, 0, nullptr, nullptr, 0).Bytes();
    TestMember loaded;
    LoadFromBytes(loaded, noV);
    TestMember vCopy(loaded);
    const double five[5] = {0, 0, 0, 0, 0};
    EXPECT_EQ(SavedBytes(vCopy), BaseImage("N", 1, 2, 0, nullptr, five, 5).Bytes());
}

TEST(MemberValues, IndicesOutsideTheArraysAreHarmless)
{
    TestMember wall(1);                // count 1, no array
    // With no array the write is dropped, although index 0 lies within the recorded count.
    wall.SetRein(0, 3.0);
    EXPECT_EQ(wall.GetRein(0), 0.0);
    TestMember beam(11, true);
    beam.SetRein(11, 3.0);
    beam.SetRein(-1, 3.0);
    EXPECT_EQ(beam.GetRein(11), 0.0);
    EXPECT_EQ(beam.GetRein(-1), 0.0);
    beam.SetV(5, 3.0);
    EXPECT_EQ(beam.GetV(5), 0.0);
    // The forms without an index work on V value 0.
    beam.SetV(2.5);
    EXPECT_EQ(beam.GetV(), 2.5);
    EXPECT_EQ(beam.GetV(0), 2.5);
    // The const overloads answer an index past the last node or offset with zero values.
    EXPECT_EQ(static_cast<const TestMember&>(beam).GetColID(3), 0);
    EXPECT_EQ(static_cast<const TestMember&>(beam).GetOffset(2), CSize(0, 0));
}

TEST(MemberKind, KindOfIsExactAndNeverEmpty)
{
    TestMember m;
    EXPECT_TRUE(m.KindOf("RbBasic"));
    EXPECT_FALSE(m.KindOf("rbbasic"));
    EXPECT_FALSE(m.KindOf(""));
    EXPECT_FALSE(m.KindOf("RbBeamSpan"));
    TestMember copy(m);
    EXPECT_TRUE(copy.KindOf("RbBasic"));
}
