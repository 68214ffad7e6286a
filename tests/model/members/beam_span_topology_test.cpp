/*
 * Checks how beam spans join, turn round, take their direction and divide. Most tests place nodes
 * and spans through the fixture, run an operation and read back the end nodes, the end offsets and
 * the reinforcement slots 0 to 10. The expected numbers show the slot layout on which the merging
 * rules rest: 0, 2 and 3 run from start through middle to end, and 8, 1 and 9 do the same for a
 * second row. The last test needs no span and covers only the arithmetic of piece ids.
 */
#include "tests/model/BeamSpanFixture.h"

#include <cmath>
#include <set>

namespace {

const double kPi = 3.14159265358979323846;

class BeamSpanTopology : public BeamSpanFixture
{
protected:
    // Takes pairs of slot and value; slots not listed keep what the span already holds, so a test
    // names only the ones it cares about.
    static void SetRein(RbBeamSpan& span, std::vector<std::pair<int, double>> values)
    {
        for (auto& v : values)
            span.SetRein(v.first, v.second);
    }
};

TEST_F(BeamSpanTopology, LinkedOnlyWithEqualJointOffsets)
{
    struct Case { double mine, theirs; int linked; } cases[] = {
        {100.0, 100.05, 1},         // within 0.1
        {100.0, 100.2, 0},          // 0.2 apart and 0.002 of the value
        {100000.0, 100000.2, 1},    // 0.2 apart but within 0.00001 of the value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theirs);
        // The shared node's number is known only inside the loop, so the table holds a flag and
        // the expectation below turns it into that number or 0.
        int a = Node(0, 0), shared = Node(1000, 0), b = Node(2000, 0);
        RbBeamSpan* first = AddSpan("B1", 1, a, shared);
        RbBeamSpan* second = AddSpan("B2", 2, shared, b);
        first->SetJtOffCSys("Global");
        second->SetJtOffCSys("Global");
        // Both spans use the same coordinate system and differ only in the third value, so the
        // tolerance alone decides the outcome.
        first->SetJtOffsetData(0, 0, c.mine, 0, 0, 0);
        second->SetJtOffsetData(0, 0, c.theirs, 0, 0, 0);
        EXPECT_EQ(first->IsLinkedAt(*second), c.linked ? shared : 0);
    }
    int n3 = Node(0, 500), n5 = Node(3000, 500), n6 = Node(0, 900);
    RbBeamSpan* forth = AddSpan("B3", 3, n3, n5);
    RbBeamSpan* back = AddSpan("B4", 4, n5, n3);
    RbBeamSpan* apart = AddSpan("B5", 5, n6, Node(5, 5));
    // These spans have both nodes in common. The answer is n3, the start of the span asked and the
    // end of the other, so only one of two possible links is reported.
    EXPECT_EQ(forth->IsLinkedAt(*back), n3);
    EXPECT_EQ(forth->IsLinkedAt(*apart), 0);
}

TEST_F(BeamSpanTopology, AngleBetweenTheOffsetEnds)
{
    const RbAxisNodeMap& map = structure.m_mapAxisNode;
    int o = Node(0, 0);
    EXPECT_DOUBLE_EQ(AddSpan("B1", 1, o, Node(1000, 0))->AngleBy(map), 0.0);
    // Straight down gives three quarters of a turn, not a negative quarter. That leaves -1.0 free
    // to mean that the span has no direction.
    EXPECT_DOUBLE_EQ(AddSpan("B2", 2, o, Node(0, -1000))->AngleBy(map), 3 * kPi / 2);
    EXPECT_EQ(AddSpan("B3", 3, o, 999)->AngleBy(map), -1.0);
    RbBeamSpan* shrunk = AddSpan("B4", 4, o, Node(500, 0));
    // The start offset moves the start from (0, 0) to (500, 0), exactly onto the end. The nodes
    // still differ, but the length left is zero and so there is no angle.
    shrunk->GetOffset(0) = CSize(500, 0);
    EXPECT_EQ(shrunk->AngleBy(map), -1.0);
}

TEST_F(BeamSpanTopology, ReverseSwapsEndsOffsetsAndEndValues)
{
    int n1 = Node(0, 0), n2 = Node(1000, 0);
    RbBeamSpan* span = AddSpan("B1", 1, n1, n2);
    span->GetOffset(0) = CSize(10, 0);
    span->GetOffset(1) = CSize(0, 20);
    span->SetJtOffCSys("Global");
    span->SetJtOffsetData(1, 2, 3, 4, 5, 6);
    // Slots 0 and 3 trade places, as do 8 and 9, while the middle slot 2 must keep its 5.
    SetRein(*span, {{0, 1}, {3, 2}, {8, 3}, {9, 4}, {2, 5}});
    span->Reverse();
    EXPECT_EQ(span->GetStartNode(), n2);
    EXPECT_EQ(span->GetEndNode(), n1);
    EXPECT_EQ(span->GetOffset(0), CSize(0, 20));
    EXPECT_EQ(span->GetOffset(1), CSize(10, 0));
    EXPECT_EQ(std::vector<double>({span->GetRein(0), span->GetRein(3), span->GetRein(8), span->GetRein(9),
                                   span->GetRein(2)}),
              (std::vector<double>{2, 1, 4, 3, 5}));
    // Unlike the end offsets, the six joint offset values read back in the order they were set.
    double v[6];
    span->GetJtOffsetData(v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(std::vector<double>(v, v + 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BeamSpanTopology, LinkWithANeighbour)
{
    int n1 = Node(0, 0), n2 = Node(1000, 0), n3 = Node(2000, 0);
    {
        RbBeamSpan* mine = AddSpan("B1", 1, n1, n2);
        RbBeamSpan* other = AddSpan("B2", 2, n2, n3);
        other->GetOffset(1) = CSize(0, 15);
        SetRein(*mine, {{0, 1}, {2, 2}, {3, 8}, {8, 1}, {1, 2}, {9, 3}, {4, 1}, {5, 9}, {6, 7}, {10, 1}});
        SetRein(*other, {{0, 4}, {2, 3}, {3, 5}, {8, 6}, {1, 1}, {9, 2}, {4, 2}, {5, 1}, {6, 9}, {10, 3}});
        mine->LinkBeamSpan(*other);
        EXPECT_EQ(mine->GetStartNode(), n1);
        EXPECT_EQ(mine->GetEndNode(), n3);
        EXPECT_EQ(mine->GetOffset(1), CSize(0, 15));
        // Slots 0 and 8 stay mine's and 3 and 9 come from other, as those ends remain ends. What
        // meets at the vanished node n2 moves to the middle: slot 2 gets 8 from mine's old end,
        // above the middles 2 and 3, and slot 1 gets 6 from other's slot 8. Slots 4, 5 and 10 show
        // the larger value, slot 6 keeps mine's 7 although other has 9, and slot 7 was never set.
        std::vector<double> values;
        for (int i = 0; i < 11; ++i)
            values.push_back(mine->GetRein(i));
        //                                  0  1  2  3  4  5  6  7  8  9 10
        EXPECT_EQ(values, (std::vector<double>{1, 6, 8, 5, 2, 9, 7, 0, 1, 2, 3}));
    }
    {
        // Here the neighbour lies in front, so the start node and the start values in slots 0 and
        // 8 must come from it.
        RbBeamSpan* mine = AddSpan("B3", 3, n2, n3);
        RbBeamSpan* other = AddSpan("B4", 4, n1, n2);
        SetRein(*other, {{0, 11}, {8, 12}});
        mine->LinkBeamSpan(*other);
        EXPECT_EQ(mine->GetStartNode(), n1);
        EXPECT_EQ(mine->GetRein(0), 11);
        EXPECT_EQ(mine->GetRein(8), 12);
    }
    {
        RbBeamSpan* mine = AddSpan("B5", 5, n1, n2);
        RbBeamSpan* apart = AddSpan("B6", 6, n3, Node(3000, 0));
        mine->SetRein(2, 1);
        apart->SetRein(2, 9);
        // Without a common node the call changes nothing, not even the middle value, where the
        // other span has the larger number.
        mine->LinkBeamSpan(*apart);
        EXPECT_EQ(mine->GetEndNode(), n2);
        EXPECT_EQ(mine->GetRein(2), 1);
    }
}

TEST_F(BeamSpanTopology, CoverAChain)
{
    int n1 = Node(0, 0), n2 = Node(3000, 0), n3 = Node(6000, 0);
    RbBeamSpan::SpanArray chain;
    RbBeamSpan* first = new RbBeamSpan;
    Place(*first, "B1", 1, n1, n2);
    SetRein(*first, {{0, 1}, {2, 5}, {3, 2}, {8, -3}, {1, -1}, {9, 7}});
    chain.Add(first);
    RbBeamSpan covering;
    // Nodes 0 and 0 are placeholders; the covering span gets its ends from the chain.
    Place(covering, "B1", 1, 0, 0);
    covering.LinkBeamSpan(chain);
    // A chain of one is copied slot by slot, negative values included: slot 8 stays -3 here, while
    // the chain of two below raises it to 0.
    for (int i : {0, 1, 2, 3, 8, 9})
        EXPECT_EQ(covering.GetRein(i), first->GetRein(i)) << i;
    EXPECT_EQ(covering.GetStartNode(), n1);
    EXPECT_EQ(covering.GetEndNode(), n2);

    RbBeamSpan* second = new RbBeamSpan;
    Place(*second, "B2", 2, n2, n3);
    SetRein(*second, {{0, 4}, {2, 6}, {3, 3}, {8, 2}, {1, 8}, {9, -5}});
    chain.Add(second);
    // The same covering span is used again. Slot 2 drops from 5 to 4, which shows that the values
    // are worked out afresh from the chain and not merged with the earlier result.
    covering.LinkBeamSpan(chain);
    // The middles of the two spans are the quarter points: they count with the chain's ends.
    EXPECT_EQ(covering.GetRein(0), 5);  // first's 0 and 2
    EXPECT_EQ(covering.GetRein(2), 4);  // first's 3 and second's 0, at node 2
    EXPECT_EQ(covering.GetRein(3), 6);  // second's 2 and 3
    EXPECT_EQ(covering.GetRein(8), 0);  // first's 8 and 1, both negative
    EXPECT_EQ(covering.GetRein(1), 7);  // first's 9 and second's 8
    EXPECT_EQ(covering.GetRein(9), 8);  // second's 1 and 9
    EXPECT_EQ(covering.GetStartNode(), n1);
    EXPECT_EQ(covering.GetEndNode(), n3);
}

TEST_F(BeamSpanTopology, CutAtNodesIntoNamedNumberedPieces)
{
    int n10 = Node(0, 0), n20 = Node(1000, 0), n30 = Node(2000, 0), n40 = Node(3000, 0);
    RbBeamSpan* span = AddSpan("B1", 5, n10, n40);
    span->GetOffset(0) = CSize(1, 1);
    span->GetOffset(1) = CSize(4, 4);
    span->SetAnalysisSect("B300X600");
    // Two cutting nodes make three pieces. The offset at the same index as a node serves twice, as
    // the end offset of the piece before it and the start offset of the piece after it.
    CUIntArray nodes;
    nodes.Add(n20);
    nodes.Add(n30);
    CArray<CSize, CSize> offsets;
    offsets.Add(CSize(2, 2));
    offsets.Add(CSize(3, 3));
    RbBeamSpan::SpanArray pieces;
    pieces.Add(new RbBeamSpan);  // replaced
    ASSERT_EQ(span->BreakBeamSpan(pieces, nodes, offsets), 3);
    // The first piece keeps the span's name and id. The second has the suffix (2) but takes its id
    // from PieceId(5, 0), so suffix and id count from different starting points.
    struct Expected { const char* name; int id, start, end; CSize o0, o1; } expected[] = {
        {"B1", 5, n10, n20, CSize(1, 1), CSize(2, 2)},
        {"B1(2)", 8000005, n20, n30, CSize(2, 2), CSize(3, 3)},
        {"B1(3)", 8000006, n30, n40, CSize(3, 3), CSize(4, 4)},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(pieces[i]->GetName(), expected[i].name);
        EXPECT_EQ(pieces[i]->GetID(), expected[i].id);
        EXPECT_EQ(pieces[i]->GetStartNode(), expected[i].start);
        EXPECT_EQ(pieces[i]->GetEndNode(), expected[i].end);
        EXPECT_EQ(pieces[i]->GetOffset(0), expected[i].o0);
        EXPECT_EQ(pieces[i]->GetOffset(1), expected[i].o1);
        EXPECT_STREQ(pieces[i]->GetAnalysisSect(), "");
    }
    // Cutting fills the array only; the span itself still reaches its old end node.
    EXPECT_EQ(span->GetEndNode(), n40);

    // A zero-length first piece is dropped; the later pieces keep their numbers.
    CUIntArray atStart;
    atStart.Add(n10);
    CArray<CSize, CSize> noOffset;
    noOffset.Add(CSize());
    ASSERT_EQ(span->BreakBeamSpan(pieces, atStart, noOffset), 1);
    EXPECT_STREQ(pieces[0]->GetName(), "B1(2)");
    EXPECT_EQ(pieces[0]->GetID(), 8000005);

    CUIntArray none;
    CArray<CSize, CSize> noOffsets;
    ASSERT_EQ(span->BreakBeamSpan(pieces, none, noOffsets), 1);
    EXPECT_STREQ(pieces[0]->GetName(), "B1");

    // The suffix must also follow a name outside ASCII without damaging it.
    RbBeamSpan* gbk = AddSpan("框架梁1", 7, n10, n40);
    ASSERT_EQ(gbk->BreakBeamSpan(pieces, nodes, offsets), 3);
    EXPECT_STREQ(pieces[2]->GetName(), "框架梁1(3)");
}

// Piece ids carry every bit of 8000000. Below 512, spanId + i fills the free low bits exactly as an
// OR does, so the ids hosts and archives know stay; above, the value keeps all its bits and the
// pieces of different spans no longer merge (an OR gave span 600 and span 88 the same ids).
TEST_F(BeamSpanTopology, PieceIdsKeepTheMarkAndStayDistinct)
{
    EXPECT_EQ(RbBeamSpan::PieceId(5, 0), 8000005);
    EXPECT_EQ(RbBeamSpan::PieceId(5, 1), 8000006);
    // 8000000 is 512 times 15625, so its low nine bits are zero and 511 is the largest sum that
    // fits into them without a carry.
    EXPECT_EQ(RbBeamSpan::PieceId(0, 511), 8000511);
    std::set<int> ids;
    for (int value = 0; value < 20000; ++value) {
        int id = RbBeamSpan::PieceId(value, 0);
        ASSERT_EQ(id & 8000000, 8000000) << value;
        ASSERT_GE(id, 8000000);
        if (value < 512) {
            ASSERT_EQ(id, value | 8000000);
        }
        ids.insert(id);
    }
    // Ids go into a set, so a full count proves that no two of the 20000 values collide.
    EXPECT_EQ(ids.size(), 20000u);
    // 600 is 512 + 88, and the 512 bit is already set in 8000000. An OR would swallow it and give
    // 8000088 for both.
    EXPECT_NE(RbBeamSpan::PieceId(600, 0), RbBeamSpan::PieceId(88, 0));
    EXPECT_EQ(RbBeamSpan::PieceId(600, 1), RbBeamSpan::PieceId(601, 0));
}

}  // namespace
