// The contour that isovane makes of a group of closed outlines: the union's outer rings, one
// counter-clockwise ring per separate region, largest first, in newly allocated arrays that the
// caller releases; and the failures that allocate nothing.
#include "isovane/MakeContorLine.h"

#include "model/kit/GeUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Box
{
    double x0, y0, x1, y1;
    bool clockwise = false;
};

// The outlines as closed runs of segments, the way a group hands its members' outlines over; the
// outline number of each segment goes to numbers when it is given.
std::vector<QuilGeLine2d> SegmentsOf(const std::vector<std::vector<CPoint2d>>& outlines,
                                     std::vector<int>* numbers = nullptr)
{
    std::vector<QuilGeLine2d> lines;
    for (size_t r = 0; r < outlines.size(); ++r) {
        const std::vector<CPoint2d>& pts = outlines[r];
        for (size_t i = 0; i < pts.size(); ++i) {
            lines.emplace_back(pts[i], pts[(i + 1) % pts.size()]);
            if (numbers != nullptr)
                numbers->push_back(static_cast<int>(r));
        }
    }
    return lines;
}

std::vector<QuilGeLine2d> SegmentsOf(const std::vector<Box>& boxes, std::vector<int>* numbers = nullptr)
{
    std::vector<std::vector<CPoint2d>> outlines;
    for (const Box& b : boxes) {
        std::vector<CPoint2d> pts = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
        if (b.clockwise)
            std::swap(pts[1], pts[3]);
        outlines.push_back(pts);
    }
    return SegmentsOf(outlines, numbers);
}

// The rings of a returned contour, split by their ring numbers.
std::vector<CPolygon2d*> RingsOf(const tagMETA_GRAPHIC_COLLECTION& block)
{
    std::vector<CPolygon2d*> rings;
    for (int i = 0; i < block.nCount; ++i) {
        if (block.pFlags[i] == static_cast<int>(rings.size()))
            rings.push_back(new CPolygon2d);
        EXPECT_EQ(block.pFlags[i], static_cast<int>(rings.size()) - 1) << "segment " << i;
        rings.back()->Add(block.pLines[i].GetStart());
        // Each segment ends where the next of its ring starts.
        bool last = i + 1 == block.nCount || block.pFlags[i + 1] != block.pFlags[i];
        const CPoint2d& next = last ? (*rings.back())[0] : block.pLines[i + 1].GetStart();
        EXPECT_TRUE(block.pLines[i].GetEnd() == next) << "segment " << i;
    }
    return rings;
}

struct UnionCase
{
    const char* name;
    std::vector<Box> boxes;
    std::vector<int> vertexCounts;   // per ring, largest first
    std::vector<double> areas;
};

class ContourUnion : public ::testing::TestWithParam<UnionCase> {};

}  // namespace

TEST_P(ContourUnion, GivesTheOuterRingOfEachRegion)
{
    const UnionCase& c = GetParam();
    std::vector<QuilGeLine2d> input = SegmentsOf(c.boxes);
    std::vector<int> flags(input.size(), 0);
    tagMETA_GRAPHIC_COLLECTION block = {input.data(), flags.data(), static_cast<int>(input.size()), {7, 8, 9}};

    ASSERT_EQ(MakeContorLine(&block, nullptr), 1);
    EXPECT_NE(block.pLines, input.data());
    EXPECT_NE(block.pFlags, flags.data());
    EXPECT_EQ(block.nReserved[0], 7);
    std::vector<CPolygon2d*> rings = RingsOf(block);
    ASSERT_EQ(rings.size(), c.areas.size());
    for (size_t r = 0; r < rings.size(); ++r) {
        EXPECT_EQ(rings[r]->GetSize(), c.vertexCounts[r]) << "ring " << r;
        EXPECT_NEAR(PolygonArea(*rings[r]), c.areas[r], 1e-6) << "ring " << r;   // counter-clockwise
        delete rings[r];
    }
    // The caller's to release: array new for the segments, through their virtual destructor.
    delete[] block.pLines;
    delete[] block.pFlags;
}

INSTANTIATE_TEST_SUITE_P(Outlines, ContourUnion, ::testing::Values(
    UnionCase{"Overlapping", {{0, 0, 300, 200}, {200, 0, 500, 200}}, {4}, {100000}},
    UnionCase{"OverlappingOneClockwise", {{0, 0, 300, 200}, {200, 0, 500, 200, true}}, {4}, {100000}},
    UnionCase{"ThreeInAnL", {{0, 0, 400, 200}, {0, 0, 200, 400}, {100, 100, 200, 200}}, {6}, {120000}},
    UnionCase{"TouchingAlongAnEdge", {{0, 0, 100, 100}, {100, 0, 200, 100}}, {4}, {20000}},
    UnionCase{"TouchingAtACorner", {{0, 0, 100, 100}, {100, 100, 200, 200}}, {4, 4}, {10000, 10000}},
    UnionCase{"OneInsideAnother", {{100, 100, 200, 200}, {0, 0, 1000, 1000}}, {4}, {1000000}},
    UnionCase{"Disjoint", {{0, 0, 100, 100}, {300, 0, 500, 200}}, {4, 4}, {40000, 10000}},
    UnionCase{"AFrameAroundAHole", {{0, 0, 300, 100}, {0, 200, 300, 300}, {0, 0, 100, 300}, {200, 0, 300, 300}},
              {4}, {90000}}),
    [](const ::testing::TestParamInfo<UnionCase>& tested) { return std::string(tested.param.name); });

TEST(ContourUnionRing, StartsAtItsLowestLeftmostVertexCounterClockwise)
{
    // Both outlines start at the origin: their numbers tell them apart.
    std::vector<int> flags;
    std::vector<QuilGeLine2d> input = SegmentsOf({{0, 0, 400, 200, true}, {0, 0, 200, 400}}, &flags);
    tagMETA_GRAPHIC_COLLECTION block = {input.data(), flags.data(), static_cast<int>(input.size()), {}};
    ASSERT_EQ(MakeContorLine(&block, nullptr), 1);
    const double expected[][2] = {{0, 0}, {400, 0}, {400, 200}, {200, 200}, {200, 400}, {0, 400}};
    ASSERT_EQ(block.nCount, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(block.pLines[i].GetStart().x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(block.pLines[i].GetStart().y, expected[i][1]) << i;
    }
    delete[] block.pLines;
    delete[] block.pFlags;
}

struct RepeatCase
{
    const char* name;
    std::vector<CPoint2d> outline;
    int vertexCount;
    double area;
};

// An outline that passes a point more than once, its first point included, is one outline: its own
// segments close it, not the first return to its first point. Each case ends with a square beside
// it that starts at the same first point, numbered as the next outline.
TEST(ContourUnionRing, AnOutlinePassingItsFirstPointAgainStaysWhole)
{
    const RepeatCase cases[] = {
        // A square notched at its corner: the notch is drawn from the corner after the square's
        // sides have come back to it, on the square's own left edge.
        {"NotchDrawnAfterReturning", {{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}, {0, 100}, {100, 100}}, 6, 85000},
        // The first point again at once and once more before the end, as an arm of no ls draws it.
        {"FirstPointRepeated", {{0, 0}, {0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}}, 4, 90000},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> numbers;
        std::vector<QuilGeLine2d> input = SegmentsOf({c.outline, {{0, 0}, {0, -100}, {-100, -100}, {-100, 0}}}, &numbers);
        tagMETA_GRAPHIC_COLLECTION block = {input.data(), numbers.data(), static_cast<int>(input.size()), {}};
        ASSERT_EQ(MakeContorLine(&block, nullptr), 1);
        std::vector<CPolygon2d*> rings = RingsOf(block);
        ASSERT_EQ(rings.size(), 2u);   // the square beside it only touches it at the first point
        EXPECT_EQ(rings[0]->GetSize(), c.vertexCount);
        EXPECT_NEAR(PolygonArea(*rings[0]), c.area, 1e-6);
        EXPECT_NEAR(PolygonArea(*rings[1]), 10000, 1e-6);
        for (CPolygon2d* ring : rings)
            delete ring;
        delete[] block.pLines;
        delete[] block.pFlags;
    }
}

TEST(ContourUnionFailure, AllocatesNothingAndLeavesTheBlock)
{
    EXPECT_EQ(MakeContorLine(nullptr, nullptr), 0);

    QuilGeLine2d point[1] = {QuilGeLine2d(CPoint2d(5, 5), CPoint2d(5, 5))};   // an outline of one point
    QuilGeLine2d flat[2] = {QuilGeLine2d(CPoint2d(0, 0), CPoint2d(9, 0)), QuilGeLine2d(CPoint2d(9, 0), CPoint2d(0, 0))};
    int flags[2] = {0, 0};
    struct { QuilGeLine2d* lines; int count; } cases[] = {{point, 0}, {point, -3}, {nullptr, 4}, {point, 1}, {flat, 2}};
    for (const auto& c : cases) {
        tagMETA_GRAPHIC_COLLECTION block = {c.lines, flags, c.count, {}};
        EXPECT_EQ(MakeContorLine(&block, nullptr), 0) << c.count;
        EXPECT_EQ(block.pLines, c.lines);
        EXPECT_EQ(block.pFlags, flags);
        EXPECT_EQ(block.nCount, c.count);
    }
}
