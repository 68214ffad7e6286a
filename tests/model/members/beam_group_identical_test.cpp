// Whether two beam groups are alike for drawing once: span by span, support by support, and in mode 0
// also support width by support width.
#include "tests/model/BeamGroupFixture.h"

#include <functional>

namespace {

class BeamGroupIdenticalTest : public BeamGroupFixture
{
protected:
    // Two three-span chains, 10 m apart, each with a column at its first node and a wall along the
    // beam beyond its last node; the second chain's wall is drawn the other way round.
    void Build(int secondColumn, double lastShift)
    {
        story.reset(new RbStory(&structure));
        for (int i = 0; i < 4; ++i) {
            const double shift = i == 3 ? lastShift : 0.0;
            NodeAt(1 + i, 6000.0 * i, 0.0);
            NodeAt(101 + i, 6000.0 * i + shift, 10000.0);
        }
        NodeAt(5, 21000.0, 0.0);
        NodeAt(105, 21000.0 + lastShift, 10000.0);
        for (int i = 0; i < 3; ++i) {
            AddSpan("B", 11 + i, 1 + i, 2 + i);
            AddSpan("B", 111 + i, 101 + i, 102 + i);
        }
        AddColumn(1, 400, 400);
        AddColumn(101, secondColumn, secondColumn);
        AddWall(4, 5, 200);
        AddWall(105, 104, 200);
        first = AddGroup(1, {11, 12, 13});
        second = AddGroup(2, {111, 112, 113});
    }

    RbBeamGroup* first = nullptr;
    RbBeamGroup* second = nullptr;
};

struct IdenticalCase
{
    const char* what;
    int secondColumn;
    double lastShift;
    std::function<void()> change;
    int mode0, mode1;
};

TEST_F(BeamGroupIdenticalTest, ModesTable)
{
    auto none = [] {};
    const std::vector<IdenticalCase> cases = {
        {"alike, the wall drawn the other way round", 400, 0.0, none, 1, 1},
        {"columns of 400 and 500", 500, 0.0, none, 0, 1},
        {"last spans 9.9 mm apart in length", 400, 9.9, none, 1, 1},
        {"last spans 10 mm apart in length", 400, 10.0, none, 0, 0},
        {"no wall under the second", 400, 0.0,
         [this] { story->GetWallArray().SetSize(1); }, 0, 0},
        {"a wall instead of the column", 400, 0.0,
         [this] {
             story->GetColumnArray().SetSize(1);
             AddWall(101, 106, 200);
         }, 0, 1},
        {"another seismic grade", 400, 0.0, [this] { Span(112)->SetV(1, 2.0); }, 0, 0},
        {"another section", 400, 0.0, [this] { Span(113)->SetSize((700u << 16) | 300u); }, 0, 0},
        {"another group type", 400, 0.0, [this] { second->SetType(0x41); }, 0, 0},
        {"one span fewer", 400, 0.0, [this] { second->GetBeamIds().RemoveAt(2); }, 0, 0},
    };
    for (const IdenticalCase& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.secondColumn, c.lastShift);
        NodeAt(106, 0.0, 13000.0);
        c.change();
        EXPECT_EQ(c.mode0, first->IsIdentical(*second, 0));
        EXPECT_EQ(c.mode1, first->IsIdentical(*second, 1));
        EXPECT_EQ(c.mode0, second->IsIdentical(*first, 0));
    }
}

// Arc spans are compared by sweep and radius about their center node, not by section and length.
TEST_F(BeamGroupIdenticalTest, ArcSpansCompareSweepAndRadius)
{
    story.reset(new RbStory(&structure));
    NodeAt(1, 0.0, 0.0);
    NodeAt(2, 1000.0, 0.0);
    NodeAt(3, 0.0, 1000.0);
    NodeAt(11, 5000.0, 0.0);
    NodeAt(12, 6000.0, 0.0);
    NodeAt(13, 5000.0, 1000.0);
    NodeAt(14, 5000.0, -1000.0);
    RbBeamSpan* a = AddSpan("A", 1, 2, 3, 600, 300);
    RbBeamSpan* b = AddSpan("B", 2, 12, 13, 700, 250);
    a->SetCenter(1);
    b->SetCenter(11);
    a->SetType(0x81);
    b->SetType(0x81);
    RbBeamGroup* ga = AddGroup(1, {1}, 0x81);
    RbBeamGroup* gb = AddGroup(2, {2}, 0x81);
    EXPECT_EQ(1, ga->IsIdentical(*gb, 1));
    b->SetEndNode(14);   // a sweep of -pi/2 the other way
    EXPECT_EQ(0, ga->IsIdentical(*gb, 1));
}

}  // namespace
