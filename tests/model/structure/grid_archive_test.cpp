/*
 * Holds a grid's setters, defaults and archive form to fixed expectations. Saved turns a grid into
 * bytes and kGridImage states such bytes by hand, so Save and Load are each measured against one
 * layout and not just against each other. The tests lead from a new grid through its setters to
 * saving, loading, copying and loads that run out of bytes.
 */
#include "model/structure/RbGrid.h"
#include "platform/CArchive.h"
#include "platform/CArray.h"

#include <gtest/gtest.h>

namespace {
std::vector<BYTE> Saved(const RbGrid& grid)
{
    CArchive out(CArchive::store);
    grid.Save(out);
    return out.GetStoredBytes();
}

// The image of a grid "A1" in "GLOBAL": type 0xC8, points (1, 2), (-1, 0.5), (0, 0),
// primary 1, reserved 0xAB. Written by hand from the layout.
const std::vector<BYTE> kGridImage = {
    0xC8,                                            // type, one byte
    0x02, 'A', '1',                                  // name
    0x06, 'G', 'L', 'O', 'B', 'A', 'L',              // owner
    0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                    // 1.0
    0, 0, 0, 0, 0, 0, 0x00, 0x40,                    // 2.0
    0, 0, 0, 0, 0, 0, 0xF0, 0xBF,                    // -1.0
    0, 0, 0, 0, 0, 0, 0xE0, 0x3F,                    // 0.5
    0, 0, 0, 0, 0, 0, 0, 0,                          // 0.0
    0, 0, 0, 0, 0, 0, 0, 0,                          // 0.0
    0x01, 0x00, 0x00, 0x00,                          // primary
    0xAB,                                            // reserved, one byte
};
}  // namespace

TEST(GridArchive, NewGridDefaults)
{
    RbGrid grid;
    // The points start at (9, 9), so the zeros below show that GetPosition wrote them.
    CPoint2d p1(9, 9), p2(9, 9), p3(9, 9);
    EXPECT_EQ(grid.GetPosition(&p1, &p2, &p3), 0);
    EXPECT_EQ(p1.x, 0.0);
    EXPECT_EQ(p3.y, 0.0);
    EXPECT_EQ(grid.IsPrimary(), 1);
    EXPECT_EQ(grid.IsLinear(), 1);
    EXPECT_TRUE(grid.GetName().IsEmpty());
}

TEST(GridArchive, PositionAndKind)
{
    RbGrid grid;
    CPoint2d origin(5, 6);
    grid.SetPosition(CPoint2d(1, 2), CPoint2d(3, 4), &origin);
    grid.SetPosition(CPoint2d(10, 20), CPoint2d(30, 40), nullptr);  // point 3 stays
    grid.SetType(GRID_TYPE_R);
    CPoint2d p1, p2, p3;
    // The return value follows the type: 4 after SetType(GRID_TYPE_R), 0 on a new grid.
    EXPECT_EQ(grid.GetPosition(&p1, &p2, &p3), 4);
    EXPECT_EQ(p1.y, 20.0);
    EXPECT_EQ(p2.x, 30.0);
    EXPECT_EQ(p3.x, 5.0);
    EXPECT_EQ(p3.y, 6.0);
    EXPECT_EQ(grid.IsLinear(), 0);
}

TEST(GridArchive, SaveWritesTheHandComputedImage)
{
    RbGrid grid;
    grid.SetType(static_cast<GRID_TYPE>(0x102));  // only the low byte is stored
    grid.SetName("A1");
    grid.SetOwner("GLOBAL");
    grid.SetPosition(CPoint2d(1, 2), CPoint2d(-1, 0.5), nullptr);
    // Two bytes differ from the image: type 0x102 is cut to 0x02, and the reserved byte is 0
    // because no load has filled it. Point 3 was passed as null and keeps its zeros.
    std::vector<BYTE> expected = kGridImage;
    expected[0] = 0x02;
    expected.back() = 0x00;
    EXPECT_EQ(Saved(grid), expected);
}

TEST(GridArchive, RoundTripKeepsEveryFieldAndReservedSurvivesCopies)
{
    for (WORD version : {WORD(1), WORD(7)}) {
        CArchive in(kGridImage.data(), kGridImage.size());
        RbGrid grid;
        grid.Load(in, version);
        EXPECT_EQ(in.GetBytesLeft(), 0);
        EXPECT_EQ(grid.GetType(), 0xC8);  // widened without sign
        EXPECT_EQ(grid.GetName(), CString("A1"));
        EXPECT_EQ(grid.GetOwner(), CString("GLOBAL"));
        EXPECT_EQ(Saved(grid), kGridImage);

        CArray<RbGrid, RbGrid&> grids;
        grids.Add(grid);
        RbGrid assigned;
        assigned = grids[0];
        EXPECT_EQ(Saved(assigned), kGridImage);
    }
}

TEST(GridArchive, ShortArchiveThrowsAndKeepsTheGrid)
{
    // The cuts leave nothing, then type, name and the owner's length byte, then all but the
    // reserved byte. At 5 bytes the type 0xC8 can already be read, yet the grid must still show 0,
    // so a failed Load may not leave behind what it has read.
    for (size_t cut : {size_t(0), size_t(5), kGridImage.size() - 1}) {
        CArchive in(kGridImage.data(), cut);
        RbGrid grid;
        grid.SetName("keep");
        EXPECT_THROW(grid.Load(in, 1), CArchiveException) << cut;
        EXPECT_EQ(grid.GetName(), CString("keep"));
        EXPECT_EQ(grid.GetType(), 0);
    }
}
