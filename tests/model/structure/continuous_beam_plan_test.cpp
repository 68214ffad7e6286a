// A small framed floor taken through the whole topology road: spans cut at their supports, linked
// where nothing holds them and chained into numbered, typed beam groups by the normalisation.
#include "tests/model/structure/StoryPlanFixture.h"

#include <map>
#include <string>

namespace {

// Records the progress calls and texts of the normalisation.
class ProgressLog : public CNotification
{
public:
    void BeginProgress(int steps) override { calls.push_back("begin " + std::to_string(steps)); }
    void StepProgress() override { calls.push_back("step"); }
    void EndProgress() override { calls.push_back("end"); }
    void ShowMessage(const char* text) override { calls.push_back(text); }
    std::vector<std::string> calls;
};

}  // namespace

class ContinuousBeamPlanTest : public StoryPlanFixture
{
protected:
    ~ContinuousBeamPlanTest() override { structure.m_arStories.RemoveAll(); }

    // Two bays of 6 m along x, one of 6 m along y, columns at every corner but node 5, spans per bay
    // as the export gives them, and a secondary beam at x = 3000 landing on both long lines.
    void TwoBayFrame()
    {
        structure.m_arStories.Add(story.get());
        SetMergeTol(1.0f);
        for (int i = 0; i < 3; ++i) {
            NodeAt(1 + i, 6000.0 * i, 0.0);
            NodeAt(4 + i, 6000.0 * i, 6000.0);
        }
        NodeAt(7, 3000.0, 0.0);
        NodeAt(8, 3000.0, 6000.0);
        for (int node : {1, 2, 3, 4, 6})
            Column(node);
        AddSpan("B11", 11, 1, 2);
        AddSpan("B12", 12, 2, 3);
        AddSpan("B21", 21, 4, 5);
        AddSpan("B22", 22, 5, 6);
        AddSpan("B31", 31, 1, 4);
        AddSpan("B32", 32, 2, 5);
        AddSpan("B33", 33, 3, 6);
        AddSpan("L41", 41, 7, 8, 400, 200);
    }
};

TEST_F(ContinuousBeamPlanTest, FrameBecomesContinuousBeamsOverTheirSupports)
{
    TwoBayFrame();
    ProgressLog log;
    structure.setNotification(&log);
    story->DivideBeamSpan();
    structure.NormalizeConstruct();
    structure.setNotification(nullptr);

    EXPECT_EQ(log.calls, (std::vector<std::string>{"标准化数据...", "begin 1", "step", "end"}));
    // The secondary beam cut the spans it lands on.
    EXPECT_EQ(PieceNodesOf(11), (std::vector<std::pair<int, int>>{{1, 7}, {7, 2}}));
    // B21 and B22 meet at node 5, where no column stands and the cross beam is no deeper.
    EXPECT_EQ(SpanIds(), (std::vector<int>{11, 12, 21, 31, 32, 33, 41}));
    EXPECT_EQ(Span(21)->GetEndNode(), 6);

    EXPECT_EQ(GroupChains(), (std::vector<std::vector<int>>{{11, 12}, {21}, {31}, {32}, {33}, {41}}));
    EXPECT_EQ(GroupIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::map<int, int> byType;
    for (int k = 0; k < story->GetBeamGroupArray().GetSize(); ++k)
        ++byType[story->GetBeamGroupArray()[k]->GetType()];
    EXPECT_EQ(byType, (std::map<int, int>{{0x01, 5}, {0x02, 1}}));
    EXPECT_EQ(Group(1)->GetSpan(), 2);   // held at 1, 2 and 3; node 7 is a piece junction
    EXPECT_EQ(Group(2)->GetSpan(), 1);   // node 5 holds nothing
    EXPECT_EQ(Group(6)->GetType(), 0x02);
}

TEST_F(ContinuousBeamPlanTest, DeeperCrossBeamKeepsTheSpansApart)
{
    TwoBayFrame();
    Span(32)->SetSize((800u << 16) | 300u);
    story->DivideBeamSpan();
    structure.NormalizeConstruct();
    EXPECT_EQ(SpanIds(), (std::vector<int>{11, 12, 21, 22, 31, 32, 33, 41}));
    // Groups run across supports: the two spans still form one beam.
    EXPECT_EQ(GroupChains()[1], (std::vector<int>{21, 22}));
}
