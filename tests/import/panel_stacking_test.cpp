// The stacking test of two wall panels: both must be vertical panels (corners in any order), the
// bottom of the higher one on the top of the lower one within 5.0, and the two on one line in plan.
#include "import/ArePanelsStacked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A panel from (x1, y1) to (x2, y2) in plan between the levels bottom and top, its corners in the
// order bottom-left, bottom-right, top-right, top-left.
struct Panel
{
    CPoint3d c[4];
};

Panel MakePanel(double x1, double y1, double x2, double y2, double bottom, double top)
{
    return Panel{{CPoint3d(x1, y1, bottom), CPoint3d(x2, y2, bottom), CPoint3d(x2, y2, top), CPoint3d(x1, y1, top)}};
}

bool Stacked(const Panel& a, const Panel& b)
{
    return ArePanelsStacked(a.c[0], a.c[1], a.c[2], a.c[3], b.c[0], b.c[1], b.c[2], b.c[3]);
}

struct StackCase
{
    const char* what;
    Panel a, b;
    bool stacked;
};

TEST(PanelStacking, OnePanelStandsOnTheOther)
{
    const Panel lower = MakePanel(0, 0, 2000, 0, 0, 3000);
    Panel shifted = lower;
    shifted.c[2].x += 6.0;   // a top corner off its bottom corner in plan
    Panel flat = MakePanel(0, 0, 2000, 0, 3000, 3004);
    const StackCase cases[] = {
        {"B on A", lower, MakePanel(0, 0, 2000, 0, 3000, 6000), true},
        {"A on B", MakePanel(0, 0, 2000, 0, 3000, 6000), lower, true},
        {"within 5.0", lower, MakePanel(0, 0, 2000, 0, 3004, 6000), true},
        {"a gap of 6", lower, MakePanel(0, 0, 2000, 0, 3006, 6000), false},
        {"the same story", lower, MakePanel(0, 0, 2000, 0, 0, 3000), false},
        {"reversed along the line, shorter", lower, MakePanel(1500, 0, 500, 0, 3000, 4000), true},
        {"a top corner shifted in plan", shifted, MakePanel(0, 0, 2000, 0, 3000, 6000), false},
        {"a flat panel", lower, flat, false},
        {"only 5.0 high", lower, MakePanel(0, 0, 2000, 0, 3000, 3005), false},
        // A panel of the same label elsewhere in the building is another spandrel.
        {"far apart in plan", lower, MakePanel(9000, 4000, 11000, 4000, 3000, 6000), false},
        {"parallel, 300 aside", lower, MakePanel(0, 300, 2000, 300, 3000, 6000), false},
        {"on one line, end to end", lower, MakePanel(2000, 0, 4000, 0, 3000, 6000), false},
    };
    for (const StackCase& c : cases)
        EXPECT_EQ(Stacked(c.a, c.b), c.stacked) << c.what;
}

TEST(PanelStacking, CornersAreRecognisedInEveryOrder)
{
    const Panel lower = MakePanel(0, 0, 0, 2000, 0, 3000);
    const Panel upper = MakePanel(0, 0, 0, 2000, 3000, 6000);
    // Every order of the four corners of the lower panel.
    int order[4] = {0, 1, 2, 3};
    int orders = 0;
    do {
        Panel p{{lower.c[order[0]], lower.c[order[1]], lower.c[order[2]], lower.c[order[3]]}};
        EXPECT_TRUE(Stacked(p, upper)) << order[0] << order[1] << order[2] << order[3];
        EXPECT_TRUE(Stacked(upper, p)) << order[0] << order[1] << order[2] << order[3];
        ++orders;
    } while (std::next_permutation(order, order + 4));
    EXPECT_EQ(orders, 24);
}

}  // namespace
