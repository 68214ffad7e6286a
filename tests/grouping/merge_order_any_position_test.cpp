// Ordering the merges of a floor in rows ends whatever the members' positions are: a NaN, an
// infinite or a huge coordinate compares false with every row band, yet every pass must still take
// a merge out, and every stack must come out of the ordering once.
#include "tests/grouping/GroupingFixture.h"

#include <cmath>
#include <limits>
#include <set>

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PositionCase
{
    const char* name;
    std::vector<CPoint2d> points;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class MergeOrderAnyPosition : public GroupingTest, public ::testing::WithParamInterface<PositionCase>
{
protected:
    MergeOrderAnyPosition()
    {
        AddStory("1F");
        AddStory("2F");
    }
    // Columns on both stories at one node (a NaN point is equal to no other, so the node is
    // made once).
    void Stack(const CPoint2d& at, int size)
    {
        const int node = data.m_mapAxisNode.Add(at);
        for (int s = 0; s < 2; ++s) {
            RbColumn* column = new RbColumn;
            column->SetOwner(data.m_arStories[s]);
            column->SetNode(node);
            column->SetName("C");
            column->SetSize((static_cast<DWORD>(size) << 16) | static_cast<DWORD>(size));
            data.m_arStories[s]->GetColumnArray().Add(column);
        }
    }
};

TEST_P(MergeOrderAnyPosition, EveryStackIsOrderedOnce)
{
    const std::vector<CPoint2d>& points = GetParam().points;
    // Different sizes: no two stacks are joined, so each is a merge of its own.
    for (size_t i = 0; i < points.size(); ++i)
        Stack(points[i], 400 + 100 * static_cast<int>(i));
    ASSERT_TRUE(set.MergeColumn(0.1));
    RbColumnMergeArray& merges = set.GetColumnMergeSet();
    ASSERT_EQ(merges.GetSize(), static_cast<int>(points.size()));
    std::set<const RbColumnMerge*> distinct(merges.GetData(), merges.GetData() + merges.GetSize());
    EXPECT_EQ(distinct.size(), points.size());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, MergeOrderAnyPosition,
    ::testing::Values(PositionCase{"AllInfinite", {{kInf, kInf}, {kInf, kInf}, {-kInf, kInf}}},
                      PositionCase{"AllNaN", {{kNaN, kNaN}, {kNaN, kNaN}}},
                      PositionCase{"NaNFirst", {{kNaN, kNaN}, {0.0, 0.0}, {6000.0, 0.0}}},
                      PositionCase{"Huge", {{1e308, 1e308}, {-1e308, -1e308}, {0.0, 1e308}}},
                      PositionCase{"InfiniteAmongPlain", {{0.0, 0.0}, {0.0, kInf}, {0.0, -kInf}, {0.0, kNaN}}}),
    [](const ::testing::TestParamInfo<PositionCase>& tested) { return std::string(tested.param.name); });

}  // namespace
