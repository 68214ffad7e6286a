/*
 * Pins down how a node map goes to an archive and back: the exact bytes, the order of the entries
 * and the highest id used. Maps are saved into memory through a storing archive, and the resulting
 * bytes, a hand-built image or a cut of either are loaded into another map. Iteration order
 * matters throughout, since a save writes the entries in that order and a load inserts them in the
 * order read.
 */
#include "model/structure/RbAxisNodeMap.h"
#include "platform/CArchive.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
std::vector<BYTE> Saved(const RbAxisNodeMap& map)
{
    CArchive out(CArchive::store);
    map.Save(out);
    return out.GetStoredBytes();
}

// The size is passed apart from the bytes so that a case can offer only the front part of an
// image.
void LoadInto(RbAxisNodeMap& map, const std::vector<BYTE>& bytes, size_t size)
{
    CArchive in(bytes.data(), size);
    map.Load(in, 1);
}

std::vector<int> IdsInOrder(const RbAxisNodeMap& map)
{
    std::vector<int> ids;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        int id;
        CPoint2d p;
        map.GetNextAssoc(pos, id, p);
        ids.push_back(id);
    }
    return ids;
}

// Ids 1, 2 share bucket 0 (2 inserted last, so first), 16 is in bucket 1; highest id 16.
void FillThree(RbAxisNodeMap& map)
{
    map.SetAt(1, CPoint2d(0, -1));
    map.SetAt(2, CPoint2d(1, 2));
    map.SetAt(16, CPoint2d(0.5, 0));
}

const BYTE kZeros[8] = {};
// Little-endian: a two-byte count, then 28 bytes an entry (id, eight filler bytes, x and y as
// doubles), then the four-byte highest id, 90 bytes in all.
const std::vector<BYTE> kThreeImage = [] {
    std::vector<BYTE> b = {0x03, 0x00};
    auto add = [&b](std::initializer_list<BYTE> bytes) { b.insert(b.end(), bytes); };
    auto filler = [&b] { b.insert(b.end(), kZeros, kZeros + 8); };
    add({0x02, 0, 0, 0}); filler();
    add({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}); add({0, 0, 0, 0, 0, 0, 0x00, 0x40});   // (1, 2)
    add({0x01, 0, 0, 0}); filler();
    add({0, 0, 0, 0, 0, 0, 0, 0}); add({0, 0, 0, 0, 0, 0, 0xF0, 0xBF});         // (0, -1)
    add({0x10, 0, 0, 0}); filler();
    add({0, 0, 0, 0, 0, 0, 0xE0, 0x3F}); add({0, 0, 0, 0, 0, 0, 0, 0});         // (0.5, 0)
    add({0x10, 0, 0, 0});                                                        // highest id
    return b;
}();
}  // namespace

TEST(AxisNodeMapArchive, SaveWritesGoldenBytesInIterationOrder)
{
    RbAxisNodeMap map;
    FillThree(map);
    EXPECT_EQ(Saved(map), kThreeImage);
    RbAxisNodeMap empty;
    // An empty map still writes its two-byte count and four-byte highest id, both 0.
    EXPECT_EQ(Saved(empty), (std::vector<BYTE>{0, 0, 0, 0, 0, 0}));
}

TEST(AxisNodeMapArchive, SeventyThousandEntriesTakeTheLongCountForm)
{
    RbAxisNodeMap map;
    for (int id = 1; id <= 70000; ++id) map.SetAt(id, CPoint2d(id, -id));
    std::vector<BYTE> bytes = Saved(map);
    // The count no longer fits in two bytes: FF FF announces a four-byte count, 0x00011170 =
    // 70000, so six bytes come before the entries.
    ASSERT_EQ(bytes.size(), 6u + 70000u * 28u + 4u);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 6), (std::vector<BYTE>{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - 4, bytes.end()), (std::vector<BYTE>{0x70, 0x11, 0x01, 0x00}));

    RbAxisNodeMap loaded;
    LoadInto(loaded, bytes, bytes.size());
    EXPECT_EQ(loaded.GetCount(), 70000);
    CPoint2d p;
    ASSERT_EQ(loaded.GetPointOfId(69999, &p), 1);
    EXPECT_EQ(p.y, -69999.0);
    EXPECT_EQ(loaded.GetAvailId(), 70001);
}

// A load inserts the entries in archive order through the map's own insertion, so each bucket's
// chain comes back reversed; a second round trip restores it. Point look-ups follow that order.
TEST(AxisNodeMapArchive, LoadReproducesTheMapsIterationOrder)
{
    RbAxisNodeMap map;
    for (int id : {1, 2, 272, 16, -5, 33}) map.SetAt(id, CPoint2d(id, 0));
    // 272 shares bucket 0 with 1 and 2, and the newest entry heads the chain: 272, 2, 1.
    ASSERT_EQ(IdsInOrder(map), (std::vector<int>{272, 2, 1, 16, 33, -5}));

    RbAxisNodeMap once;
    LoadInto(once, Saved(map), Saved(map).size());
    EXPECT_EQ(IdsInOrder(once), (std::vector<int>{1, 2, 272, 16, 33, -5}));
    RbAxisNodeMap twice;
    LoadInto(twice, Saved(once), Saved(once).size());
    EXPECT_EQ(IdsInOrder(twice), IdsInOrder(map));
    EXPECT_EQ(Saved(twice), Saved(map));

    RbAxisNodeMap same;
    same.SetAt(1, CPoint2d(5, 5));
    same.SetAt(2, CPoint2d(5, 5));
    // Both ids hold the same point, so the look-up gives whichever the iteration meets first: 2
    // here, 1 once a load has reversed the chain.
    EXPECT_EQ(same.GetIdOfPoint(CPoint2d(5, 5)), 2);
    RbAxisNodeMap reloaded;
    LoadInto(reloaded, Saved(same), Saved(same).size());
    EXPECT_EQ(reloaded.GetIdOfPoint(CPoint2d(5, 5)), 1);
}

TEST(AxisNodeMapArchive, LoadAddsToHeldEntriesAndTakesTheArchivedHighestId)
{
    RbAxisNodeMap map;
    map.SetAt(5, CPoint2d(9, 9));
    map.SetAt(2, CPoint2d(7, 7));
    map.SetAt(100, CPoint2d(8, 8));
    LoadInto(map, kThreeImage, kThreeImage.size());
    // Three held and three archived entries share id 2, which leaves 1, 2, 5, 16 and 100.
    EXPECT_EQ(map.GetCount(), 5);
    CPoint2d p;
    ASSERT_EQ(map.GetPointOfId(2, &p), 1);
    EXPECT_EQ(p.x, 1.0);  // the repeated id takes the archived point
    ASSERT_EQ(map.GetPointOfId(5, &p), 1);
    EXPECT_EQ(p.x, 9.0);
    EXPECT_EQ(map.GetAvailId(), 17);  // the archive's 16 replaces 100
}

TEST(AxisNodeMapArchive, HighestIdComesOnlyFromTheArchiveAndFillerIsIgnored)
{
    std::vector<BYTE> image = kThreeImage;
    image[image.size() - 4] = 0x03;                                  // highest id 3, below the ids held
    for (int i = 0; i < 8; ++i) image[2 + 4 + i] = BYTE(0xD0 + i);  // filler of the first entry
    RbAxisNodeMap map;
    LoadInto(map, image, image.size());
    CPoint2d p;
    ASSERT_EQ(map.GetPointOfId(2, &p), 1);
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, 2.0);
    // The next id is 3 + 1, although 16 is held: the load does not work the highest id out from
    // the entries.
    EXPECT_EQ(map.GetAvailId(), 4);
}

TEST(AxisNodeMapArchive, ShortArchiveThrowsAndLeavesTheMapAsItWas)
{
    // The cuts fall inside the count, right after it, inside the first entry's x, right after the
    // first entry (2 + 28) and one byte before the end. The last two leave whole entries readable,
    // so a load that inserted while reading and then threw would fail the checks below.
    for (size_t cut : {size_t(1), size_t(2), size_t(20), size_t(30), kThreeImage.size() - 1}) {
        RbAxisNodeMap map;
        map.SetAt(7, CPoint2d(3, 3));
        EXPECT_THROW(LoadInto(map, kThreeImage, cut), CArchiveException) << cut;
        EXPECT_EQ(IdsInOrder(map), std::vector<int>{7}) << cut;
        EXPECT_EQ(map.GetAvailId(), 8) << cut;
    }
}
