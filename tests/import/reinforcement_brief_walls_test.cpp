// The walls of the reinforcement brief: the wall pieces of one pier joined end to end into single
// walls when size and direction agree, the end-point order the join relies on, and the pier message
// of each brief wall.
#include "import/DesignValueSteps.h"
#include "model/members/RbWall.h"
#include "tests/import/ModelStepFixture.h"

namespace {

class BriefWalls : public ModelStepFixture
{
protected:
    RbWall* Wall(RbStory* story, const char* name, const char* pier, CPoint2d start, CPoint2d end, int thickness = 200)
    {
        RbWall* wall = new RbWall;
        wall->SetName(name);
        wall->SetPierName(pier);
        wall->SetWallData(0, 0, thickness);
        wall->m_ptStart = start;
        wall->m_ptEnd = end;
        story->GetWallArray().Add(wall);
        return wall;
    }
    void Build()
    {
        OrderWallEndPoints(m_structure);
        RefillWallsForReifBrief(m_structure);
        BuildWallsForReifBrief(m_structure);
    }
    static std::string Extent(const RbWall* w)
    {
        char text[96];
        std::snprintf(text, sizeof text, "%s (%g,%g)-(%g,%g)", w->GetName().c_str(), w->m_ptStart.x, w->m_ptStart.y,
                      w->m_ptEnd.x, w->m_ptEnd.y);
        return text;
    }
    std::vector<std::string> Brief(RbStory* story)
    {
        std::vector<std::string> out;
        CMyArray<RbWall*, RbWall*>& brief = story->GetWallsForReifBriefArray();
        for (int i = 0; i < brief.GetSize(); ++i) out.push_back(Extent(brief[i]));
        return out;
    }
};

TEST_F(BriefWalls, ThreePiecesOfAPierBecomeOneWall)
{
    RbStory* story = AddStory("1F");
    Wall(story, "A", "P1", {0, 0}, {1000, 0});
    Wall(story, "B", "P1", {1000, 0}, {2500, 0});
    Wall(story, "C", "P1", {2500, 0}, {4000, 0});
    Build();
    EXPECT_EQ(Brief(story), std::vector<std::string>{"C (0,0)-(4000,0)"});
    EXPECT_EQ(story->GetWallArray().GetSize(), 3);   // the walls themselves stay pieces
}

// Walls move down the list as pairs join: here A and B join at the first point, which moves C below
// the wall visited next, and D joins F; C and E, visited by no one, must still join.
TEST_F(BriefWalls, PairsMovedDownTheListByEarlierJoinsStillJoin)
{
    RbStory* story = AddStory("1F");
    Wall(story, "A", "P1", {0, 0}, {1000, 0});
    Wall(story, "B", "P1", {1000, 0}, {2000, 0});
    Wall(story, "C", "P2", {0, 5000}, {1000, 5000});
    Wall(story, "D", "P3", {0, 9000}, {1000, 9000});
    Wall(story, "E", "P2", {1000, 5000}, {2000, 5000});
    Wall(story, "F", "P3", {1000, 9000}, {2000, 9000});
    Build();
    std::vector<std::string> brief = Brief(story);
    std::sort(brief.begin(), brief.end());
    EXPECT_EQ(brief, (std::vector<std::string>{"A (0,0)-(2000,0)", "C (0,5000)-(2000,5000)", "D (0,9000)-(2000,9000)"}));
}

// Only the first piece of a pier gets the pier's results; the joined wall, a copy of whichever piece
// the join keeps (C for this chain), carries them all the same, the larger of each where two hold some.
TEST_F(BriefWalls, AJoinedWallKeepsThePierResultsOfThePieceHoldingThem)
{
    struct Results { float asw, hasw, left, right; };
    const struct { const char* what; Results a, b; Results expected; } cases[] = {
        {"first piece", {3.2f, 2.0f, 400.0f, 500.0f}, {0, 0, 0, 0}, {3.2f, 2.0f, 400.0f, 500.0f}},
        {"middle piece", {0, 0, 0, 0}, {1.5f, 0.0f, 0.0f, 300.0f}, {1.5f, 0.0f, 0.0f, 300.0f}},
        {"two pieces", {3.2f, 1.0f, 400.0f, 200.0f}, {4.1f, 2.0f, 300.0f, 500.0f}, {4.1f, 2.0f, 400.0f, 500.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RbStory* story = AddStory("1F");
        RbWall* a = Wall(story, "A", "P1", {0, 0}, {1000, 0});
        RbWall* b = Wall(story, "B", "P1", {1000, 0}, {2500, 0});
        Wall(story, "C", "P1", {2500, 0}, {4000, 0});
        a->SetAswHAswData(c.a.asw, c.a.hasw);
        a->SetShrZoneData(c.a.left, c.a.right);
        b->SetAswHAswData(c.b.asw, c.b.hasw);
        b->SetShrZoneData(c.b.left, c.b.right);
        Build();
        ASSERT_EQ(Brief(story), std::vector<std::string>{"C (0,0)-(4000,0)"});
        const RbWall* joined = story->GetWallsForReifBriefArray()[0];
        EXPECT_EQ(joined->GetAswValue(), c.expected.asw);
        EXPECT_EQ(joined->GetHAswValue(), c.expected.hasw);
        EXPECT_EQ(joined->GetShrZoneLeft(), c.expected.left);
        EXPECT_EQ(joined->GetShrZoneRt(), c.expected.right);
        m_structure.m_arStories.DeleteAll();
    }
}

TEST_F(BriefWalls, PiecesOfOtherSizesPiersOrDirectionsStayApart)
{
    RbStory* story = AddStory("1F");
    Wall(story, "A", "P1", {0, 0}, {1000, 0}, 200);
    Wall(story, "B", "P1", {1000, 0}, {2000, 0}, 250);
    Wall(story, "C", "P2", {2000, 0}, {3000, 0}, 250);
    Wall(story, "D", "P2", {3000, 0}, {3000, 2000}, 250);
    Build();
    EXPECT_EQ(Brief(story).size(), 4u);
}

TEST_F(BriefWalls, PiecesThatBothStartAtTheSharedPointKeepBothExtents)
{
    RbStory* story = AddStory("1F");
    // Two pieces of one line that each start at the shared point (their ends left unordered).
    Wall(story, "A", "P1", {1000, 0}, {2000, 0});
    Wall(story, "B", "P1", {1000, 0}, {0, 0});
    RefillWallsForReifBrief(m_structure);
    BuildWallsForReifBrief(m_structure);
    ASSERT_EQ(Brief(story).size(), 1u);
    const RbWall* joined = story->GetWallsForReifBriefArray()[0];
    const double low = std::min(joined->m_ptStart.x, joined->m_ptEnd.x);
    const double high = std::max(joined->m_ptStart.x, joined->m_ptEnd.x);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 2000.0);
}

TEST_F(BriefWalls, EndPointsAreOrderedByXThenY)
{
    const struct { CPoint2d a, b, first, second; } cases[] = {
        {{5000, 0}, {0, 0}, {0, 0}, {5000, 0}},
        {{0, 5000}, {5000, 0}, {5000, 0}, {0, 5000}},
        {{5000, 0}, {0, 5000}, {0, 5000}, {5000, 0}},
        {{0, 0}, {0, 5000}, {0, 0}, {0, 5000}},
    };
    for (const auto& c : cases) {
        CPoint2d a = c.a, b = c.b;
        OrderEndPoints(&a, &b);
        EXPECT_EQ(a.x, c.first.x);
        EXPECT_EQ(a.y, c.first.y);
        EXPECT_EQ(b.x, c.second.x);
        EXPECT_EQ(b.y, c.second.y);
    }
}

TEST_F(BriefWalls, EachBriefWallTakesTheFirstMessageOfItsStoryAndPier)
{
    RbStory* story = AddStory("1F");
    Wall(story, "A", "P1", {0, 0}, {1000, 0});
    Wall(story, "B", "P2", {0, 3000}, {1000, 3000});
    Build();
    CArray<tagPierMessage, const tagPierMessage&> messages;
    messages.Add(tagPierMessage{"1F", "P1", "No Message"});
    messages.Add(tagPierMessage{"2F", "P1", "Other story"});
    messages.Add(tagPierMessage{"1F", "P1", "Overstressed"});
    messages.Add(tagPierMessage{"1F", "P1", "Later"});
    AttachPierMessages(m_structure, messages);
    CMyArray<RbWall*, RbWall*>& brief = story->GetWallsForReifBriefArray();
    EXPECT_EQ(brief[0]->GetWarnMsg(), "Overstressed");
    EXPECT_EQ(brief[1]->GetWarnMsg(), "No Message");
}

}  // namespace
