/*
 * Checks how a section record packs its size into one DWORD and how it is archived. Shapes are set
 * through SetShape where that can reach them; the remaining packings are reached by loading a
 * hand-built image. Later tests cover the defaults, the bar pattern and rebar degrees, the full
 * record layout, and a truncated load that must leave its target unchanged.
 */
#include "model/structure/CSectionRecord.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include <gtest/gtest.h>

namespace {

DWORD Pack(WORD low, WORD high)
{
    // The low half holds the first size and the high half the second: 300 and 600 give 600 * 65536
    // + 300 = 39321900. Widening before the shift keeps 0xFFFF << 16 out of signed int arithmetic.
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}

} // namespace

TEST(SectionSizePacking, SetShapeAndGetSize)
{
    struct Case { const char* what; int kind; WORD a1; WORD a2; int type; DWORD size; };
    // The section type is not the kind passed in: kinds 1, 2 and 3 give types 1, 3 and 2. A record
    // without a shape reports 10 x 10, not 0. A circle leaves the high half 0.
    const Case cases[] = {
        {"rectangle 300 x 600", 1, 300, 600, 1, Pack(300, 600)},
        {"web and depth", 2, 250, 700, 3, Pack(250, 700)},
        {"circle of 800", 3, 800, 0, 2, Pack(800, 0)},
        {"circle ignores a second size", 3, 500, 900, 2, Pack(500, 0)},
        {"kind 0 leaves the record unshaped", 0, 300, 600, 0, Pack(10, 10)},
        {"kind 4 leaves the record unshaped", 4, 300, 600, 0, Pack(10, 10)},
        {"largest dimensions", 1, 0xFFFF, 0xFFFF, 1, Pack(0xFFFF, 0xFFFF)},
    };
    for (const Case& c : cases) {
        CSectionRecord record;
        record.SetShape(c.kind, c.a1, c.a2, 11, 12, 13, 14);   // the further sizes play no part
        EXPECT_EQ(record.GetSize(), c.size) << c.what;
        EXPECT_EQ(record.GetSectionType(), c.type) << c.what;
    }
}

TEST(SectionSizePacking, UnknownKindKeepsTheEarlierShape)
{
    CSectionRecord record;
    record.SetShape(1, 300, 600);
    // An unknown kind must change nothing at all: neither the sizes 1 and 2 nor a reset to 10 x 10
    // may replace the earlier rectangle.
    record.SetShape(4, 1, 2);
    EXPECT_EQ(record.GetSize(), Pack(300, 600));
    EXPECT_EQ(record.GetSectionType(), 1);
}

// A record loaded from an archive may carry dimensions 2 to 5 and a round shape with dimension 0 set;
// these packings are reachable only through the archive, so the test builds such a record's image.
TEST(SectionSizePacking, ArchivedDimensionsPackAsStored)
{
    struct Case { const char* what; BYTE shape; WORD d[8]; DWORD size; };
    // In the shape byte 0x20 marks framed and 0x40 round; 0x61 has both. In the first row 300
    // grows by 80, the larger of 50 and 80, and by 20, the larger of 20 and 10, giving 400. Sums
    // wrap within their half and never carry into the other: 0xFFF0 + 0x20 gives 0x0010, and twice
    // 0x8001 gives 2.
    const Case cases[] = {
        {"framed: flanges widen the low half", 0x21, {300, 600, 50, 20, 80, 10, 0, 0}, Pack(300 + 80 + 20, 600)},
        {"framed: low half sums in 16 bits", 0x23, {0xFFF0, 600, 0x20, 0, 0, 0, 0, 0}, Pack(0x0010, 600)},
        {"round with dimension 0 set doubles dimension 1", 0x42, {5, 400, 0, 0, 0, 0, 0, 0}, Pack(800, 800)},
        {"round doubling wraps in 16 bits", 0x42, {5, 0x8001, 0, 0, 0, 0, 0, 0}, Pack(2, 2)},
        {"framed wins over round", 0x61, {300, 600, 0, 0, 0, 0, 0, 0}, Pack(300, 600)},
        {"no flag", 0x01, {300, 600, 0, 0, 0, 0, 0, 0}, Pack(10, 10)},
    };
    for (const Case& c : cases) {
        ByteImage image;
        image.Text("S").Text("").Text("").U8(1).U8(c.shape);
        for (WORD d : c.d)
            image.U16(d);
        // The fields after the dimensions must be present although they do not affect the size, or
        // the load would run out of bytes and throw.
        image.U16(0).U16(0).U16(0).U8(0).U16(3).U16(1).U8(0).Text("");
        CSectionRecord record;
        LoadFromBytes(record, image.Bytes());
        EXPECT_EQ(record.GetSize(), c.size) << c.what;
    }
}

TEST(SectionRecord, DefaultsPatternAndDegrees)
{
    CSectionRecord record;
    BYTE d1 = 0, d2 = 0;
    record.GetRebarDegree(d1, d2);
    EXPECT_EQ(d1, 3);
    EXPECT_EQ(d2, 1);
    EXPECT_EQ(record.GetMaterialType(), 0);
    record.SetPattern(4, 6);
    // The first number goes to the low byte and the second to the high byte: 6 * 256 + 4 = 0x0604.
    EXPECT_EQ(record.GetPattern(), 0x0604);
    record.SetRebarDegree(4, 2);
    record.GetRebarDegree(d1, d2);
    EXPECT_EQ(d1, 4);
    EXPECT_EQ(d2, 2);
}

TEST(SectionRecordArchive, MatchesTheImageAndRoundTrips)
{
    CSectionRecord record;
    record.SetSectionName("KZ1");
    record.SetMaterial("C30");
    record.SetMaterialType(1);
    record.SetShape(1, 500, 600);
    record.SetCover(30, 0);
    record.SetPattern(4, 6);
    record.SetBarSize(25);
    record.SetCornerBarSize(28);
    record.SetRebarDegree(3, 1);
    record.SetLatReinf("Spiral");

    ByteImage image;
    image.Text("KZ1").Text("C30").Text("").U8(1).U8(0x21);
    image.U16(500).U16(600).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0);
    // The two rebar degrees are stored as 16-bit values although GetRebarDegree returns bytes, and
    // they stand between the bar size 25 and the corner bar size 28.
    image.U16(30).U16(0).U16(0x0604).U8(25).U16(3).U16(1).U8(28).Text("Spiral");
    const std::vector<BYTE> bytes = SavedBytes(record);
    EXPECT_EQ(bytes, image.Bytes());

    for (WORD version : {1, 2}) {
        CSectionRecord loaded;
        LoadFromBytes(loaded, bytes, version);
        EXPECT_EQ(SavedBytes(loaded), bytes);
        EXPECT_EQ(loaded.GetSectionName(), CString("KZ1"));
        EXPECT_EQ(loaded.GetLatReinf(), CString("Spiral"));
        EXPECT_EQ(loaded.GetCornerBarSize(), 28);
        CSectionRecord copy(loaded);
        EXPECT_EQ(SavedBytes(copy), bytes);
    }
}

TEST(SectionRecordArchive, TruncatedRecordThrowsAndKeepsTheRecord)
{
    CSectionRecord record;
    record.SetSectionName("B1");
    record.SetShape(1, 250, 500);
    const std::vector<BYTE> bytes = SavedBytes(record);
    CSectionRecord target;
    target.SetSectionName("KEPT");
    const std::vector<BYTE> before = SavedBytes(target);
    // The cuts drop one byte, two bytes and half the record. The name "B1" leads the record and
    // survives each cut, so the target would lose "KEPT" if Load stored fields as it went.
    for (size_t cut : {size_t(1), size_t(2), bytes.size() / 2}) {
        EXPECT_THROW(LoadFromBytes(target, Truncated(bytes, cut)), CArchiveException) << cut;
        EXPECT_EQ(SavedBytes(target), before) << cut;
    }
}
