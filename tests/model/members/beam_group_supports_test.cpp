// Which nodes of a beam group's chain hold it: columns and walls, and beams that cross a node being
// deeper, or as deep and a frame beam; and the narrowest column under a group.
#include "tests/model/BeamGroupFixture.h"

namespace {

class BeamGroupSupportsTest : public BeamGroupFixture
{
protected:
    // Chain 1 -> 2 -> 3 (depth 600) with a column at node 1; a crossing group through node 2 from
    // node 10 to node 11 of the given depth and type.
    RbBeamGroup* Build(int crossingDepth, BYTE crossingType)
    {
        story.reset(new RbStory(&structure));
        NodeAt(1, 0.0, 0.0);
        NodeAt(2, 6000.0, 0.0);
        NodeAt(3, 12000.0, 0.0);
        NodeAt(10, 6000.0, -3000.0);
        NodeAt(11, 6000.0, 3000.0);
        AddSpan("B1", 1, 1, 2);
        AddSpan("B2", 2, 2, 3);
        AddSpan("C1", 10, 10, 11, crossingDepth);
        AddColumn(1, 400, 400);
        AddGroup(2, {10}, crossingType);
        return AddGroup(1, {1, 2});
    }

    static std::vector<int> Nodes(const CArray<int, int>& nodes)
    {
        return std::vector<int>(nodes.GetData(), nodes.GetData() + nodes.GetSize());
    }
};

TEST_F(BeamGroupSupportsTest, CrossingBeamsHoldTheChainWhenDeeperOrFrameBeamsOfEqualDepth)
{
    struct Case { const char* what; int depth; BYTE type; std::vector<int> supports; };
    const std::vector<Case> cases = {
        {"deeper", 700, 2, {1, 2}},
        {"as deep, frame beam", 600, 1, {1, 2}},
        {"as deep, non-frame beam", 600, 2, {1}},
        {"shallower frame beam", 500, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RbBeamGroup* chain = Build(c.depth, c.type);
        CArray<int, int> nodes;
        EXPECT_EQ(static_cast<int>(c.supports.size()), chain->GetSupports(&nodes, nullptr));
        EXPECT_EQ(c.supports, Nodes(nodes));
    }
}

TEST_F(BeamGroupSupportsTest, OnlyBeamsGivesTheCrossingsWhenNothingStandsUnder)
{
    RbBeamGroup* chain = Build(500, 2);
    story->GetColumnArray().SetSize(0);
    CArray<int, int> nodes;
    int onlyBeams = 0;
    EXPECT_EQ(1, chain->GetSupports(&nodes, &onlyBeams));
    EXPECT_EQ(1, onlyBeams);
    EXPECT_EQ((std::vector<int>{2}), Nodes(nodes));
}

TEST_F(BeamGroupSupportsTest, NarrowestColumnAndGroupsHeldOnlyByWalls)
{
    RbBeamGroup* chain = Build(700, 1);
    AddColumn(3, 300, 600);
    EXPECT_EQ(300, chain->GetMinColumnWidth());
    story->GetColumnArray().SetSize(0);
    NodeAt(20, 0.0, 3000.0);
    AddWall(1, 20, 200);
    EXPECT_EQ(0, chain->GetMinColumnWidth());
    RbBeamGroup empty;
    EXPECT_EQ(-1, empty.GetMinColumnWidth());
    EXPECT_EQ(-1, empty.GetHeight(CPoint2d()));
    EXPECT_EQ(0, chain->GetHeight(CPoint2d(0.0, 500.0)));
}

}  // namespace
