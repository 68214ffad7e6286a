/*
 * Checks that a CRect contains its left and top edges but not its right and bottom ones, and that
 * an offset moves all four edges together, with the member functions and the free functions giving
 * the same results.
 */
#include "platform/CRect.h"

#include <gtest/gtest.h>

static_assert(sizeof(CSize) == 8 && sizeof(CPoint) == 8 && sizeof(CRect) == 16, "32-bit members");

TEST(RectEdges, LeftAndTopAreInRightAndBottomOut)
{
    const CRect r(-5, -5, 5, 5);
    struct Case { int x, y; BOOL in; };
    const Case cases[] = {
        {-5, -5, TRUE}, {4, 4, TRUE}, {0, 0, TRUE}, {-5, 4, TRUE},
        {5, 0, FALSE}, {0, 5, FALSE}, {5, 5, FALSE}, {-6, 0, FALSE}, {0, -6, FALSE},
    };
    // Between the edges -5 and 5 the columns -5 to 4 are inside, ten in all, which is the width.
    for (const Case& c : cases) {
        EXPECT_EQ(r.PtInRect(CPoint(c.x, c.y)), c.in) << c.x << "," << c.y;
        EXPECT_EQ(PtInRect(&r, CPoint(c.x, c.y)), c.in) << c.x << "," << c.y;
    }
    // A rectangle whose edges are swapped holds nothing until it is normalised.
    CRect flipped(5, 5, -5, -5);
    EXPECT_FALSE(flipped.PtInRect(CPoint(0, 0)));
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, r);
    EXPECT_TRUE(flipped.PtInRect(CPoint(0, 0)));
    // With left and right both 0, no x is at least 0 and below 0.
    EXPECT_FALSE(CRect(0, 0, 0, 10).PtInRect(CPoint(0, 0)));
}

TEST(RectEdges, OffsetMovesEveryEdge)
{
    CRect r(0, 0, 10, 4);
    EXPECT_TRUE(OffsetRect(&r, 3, -2));
    EXPECT_EQ(r, CRect(3, -2, 13, 2));
    r.OffsetRect(CSize(-3, 2));
    EXPECT_EQ(r, CRect(0, 0, 10, 4));
    EXPECT_EQ(r.Width(), 10);
    EXPECT_EQ(r.Height(), 4);
    // A null rectangle is reported by FALSE.
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));

    CPoint p(1, 2);
    p.Offset(CSize(3, 4));
    EXPECT_EQ(p, CPoint(4, 6));
    EXPECT_EQ(p - CPoint(1, 1), CSize(3, 5));
}
