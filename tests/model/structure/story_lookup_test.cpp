// A story's look-ups: members by id and kind (spans answering through their pieces), columns by the
// integer rectangle of their section (lower edges in, upper edges out), and nodes on wall, spandrel
// and beam axes.
#include "tests/model/BeamSpanFixture.h"
#include "tests/model/structure/ModelFixture.h"

#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamGroup.h"
#include "platform/CMap.h"
#include "platform/CacheCheck.h"

#include <string>

namespace {

struct Opener : BeamSpanFixture
{
    using BeamSpanFixture::GiveContainer;
};

class StoryLookup : public ModelTest
{
protected:
    StoryLookup() : story(*AddStory(data, "1F", 3000)) {}

    RbDataObj data;
    RbStory& story;
};

}  // namespace

TEST_F(StoryLookup, ComponentsByKind)
{
    int a = Node(data, 0, 0), b = Node(data, 6000, 0), c = Node(data, 6000, 6000);
    RbColumn* column = AddColumn(story, a, a, 500);
    RbWall* wall = AddWall(story, 31, a, b);
    RbSpandrel* spandrel = AddSpandrel(story, 41, b, c);
    RbBeamSpan* span = NewSpan(story, "B1", 51, a, b);
    story.GetBeamSpanArray().Add(span);
    RbBeamSpan* odd = NewSpan(story, "B2", 52, b, c);
    story.GetNonsprisematicBeamArray().Add(odd);

    EXPECT_EQ(story.GetComponentPtr(51, 0), span);
    EXPECT_EQ(story.GetComponentPtr(52, 0), odd);   // after the divided spans, the non-prismatic ones
    EXPECT_EQ(story.GetComponentPtr(a, 2), column);
    EXPECT_EQ(story.GetComponentPtr(31, 3), wall);
    EXPECT_EQ(story.GetComponentPtr(41, 4), spandrel);
    // Each kind searches its own members only.
    EXPECT_EQ(story.GetComponentPtr(a, 1), nullptr);
    EXPECT_EQ(story.GetComponentPtr(31, 2), nullptr);
    EXPECT_EQ(story.GetComponentPtr(41, 3), nullptr);
    for (int kind : {5, 6, 7, -1})
        EXPECT_EQ(story.GetComponentPtr(a, kind), nullptr) << kind;
    // The data object forwards by story index.
    EXPECT_EQ(data.GetComponentPtr(0, 31, 3), wall);
}

TEST_F(StoryLookup, SpanOfPiecesAnswersForItsPieces)
{
    int a = Node(data, 0, 0), m = Node(data, 3000, 0), b = Node(data, 6000, 0);
    RbBeamSpan* span = NewSpan(story, "B1", 51, a, b);
    story.GetBeamSpanArray().Add(span);
    RbBeamSpan::SpanArray pieces;
    pieces.Add(NewSpan(story, "B1", 51, a, m));
    pieces.Add(NewSpan(story, "B1(2)", RbBeamSpan::PieceId(51, 0), m, b));
    Opener::GiveContainer(*span, RbBeamElements::FromSpansAsMiniBeams(pieces));

    RbBasic* first = story.GetComponentPtr(51, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, span);   // the piece with the span's id, not the span
    RbBasic* second = story.GetComponentPtr(RbBeamSpan::PieceId(51, 0), 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), CString("B1(2)"));
    EXPECT_EQ(story.GetComponentPtr(99, 0), nullptr);
}

TEST_F(StoryLookup, ColumnRectangleHoldsItsLowerEdgesOnly)
{
    int n = Node(data, 1000.0, 1000.0);
    RbColumn* square = AddColumn(story, n, n, 500);   // no y extent: 500 × 500
    struct Case { double x, y; int hit; } cases[] = {
        {750.0, 750.0, n}, {1000.0, 750.0, n}, {750.0, 1249.9, n}, {1249.9, 1000.0, n},
        {1250.0, 1000.0, 0}, {1000.0, 1250.0, 0}, {749.9, 1000.0, 0}, {1000.0, 749.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(story.HasColumn(CPoint2d(c.x, c.y)), c.hit) << c.x << "," << c.y;

    // An odd extent loses its half millimetre; the first end offset moves the rectangle.
    square->SetSize(501);
    EXPECT_EQ(story.HasColumn(CPoint2d(1250.5, 1000.0)), 0);
    EXPECT_EQ(story.HasColumn(CPoint2d(750.0, 1000.0)), n);
    square->GetOffset(0) = CSize(100, 0);
    EXPECT_EQ(story.HasColumn(CPoint2d(1300.0, 1000.0)), n);
    EXPECT_EQ(story.HasColumn(CPoint2d(800.0, 1000.0)), 0);

    // By node: through the map; a node the map lacks finds nothing.
    EXPECT_EQ(story.HasColumn(n), n);
    EXPECT_EQ(story.HasColumn(12345), 0);
    EXPECT_EQ(story.GetColumnByID(n), n);
    EXPECT_EQ(story.GetColumnByID(n + 1), 0);
}

// The passes that look columns up for every span end answer from an index of the rectangles; it
// must answer as the scan does: the first column in array order, across the cells of its grid, for
// rectangles far larger than a cell, and not once the pass is over.
TEST_F(StoryLookup, ColumnIndexAnswersAsTheScan)
{
    int a = Node(data, 1000.0, 1000.0), b = Node(data, 1100.0, 1000.0), far = Node(data, -38000.0, 52000.0);
    int wide = Node(data, 60000.0, 60000.0);
    int first = AddColumn(story, a, a, 500)->GetID();               // 750..1250 square
    int second = AddColumn(story, b, b, 500)->GetID();              // overlaps it from 850 on
    int distant = AddColumn(story, far, far, 600, 400)->GetID();
    int large = AddColumn(story, wide, wide, 60000, 40000)->GetID(); // 30000..90000 x 40000..80000
    AddColumn(story, 4242, 4242, 500);                               // its node is not in the map
    struct Case { double x, y; int hit; } cases[] = {
        {800.0, 1000.0, first},   {1200.0, 1000.0, first}, {1300.0, 1000.0, second}, {1349.9, 1249.9, second},
        {1350.0, 1000.0, 0},      {-38300.0, 51800.0, distant}, {-37700.0, 51800.0, 0},
        {30000.0, 40000.0, large}, {89999.0, 79999.0, large}, {90000.0, 60000.0, 0}, {60000.0, 39999.0, 0},
        {0.0, 0.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(story.HasColumn(CPoint2d(c.x, c.y)), c.hit) << "scan " << c.x << "," << c.y;
    {
        RbStory::ColumnIndexScope outer(story);
        {
            RbStory::ColumnIndexScope inner(story);
        }
        for (const Case& c : cases)
            EXPECT_EQ(story.HasColumn(CPoint2d(c.x, c.y)), c.hit) << "index " << c.x << "," << c.y;
        EXPECT_EQ(story.HasColumn(b), first);
    }
    // The index goes with its scope: a column moved afterwards is found where it now stands.
    story.GetColumnArray()[0]->GetOffset(0) = CSize(3000, 0);
    EXPECT_EQ(story.HasColumn(CPoint2d(4000.0, 1000.0)), first);
    EXPECT_EQ(story.HasColumn(CPoint2d(800.0, 1000.0)), 0);
}

TEST_F(StoryLookup, NodesOnWallSpandrelAndBeamAxes)
{
    int a = Node(data, 0, 0), b = Node(data, 4000, 0), mid = Node(data, 2000, 0);
    int c = Node(data, 0, 3000), cmid = Node(data, 0, 1500), off = Node(data, 2000, 5);
    AddWall(story, 1, a, b);
    AddSpandrel(story, 2, a, c);
    story.GetBeamSpanArray().Add(NewSpan(story, "B1", 3, c, b));

    double angle = -1.0;
    EXPECT_EQ(story.HasWall(mid, &angle), 6);
    EXPECT_DOUBLE_EQ(angle, 0.0);
    EXPECT_EQ(story.HasWall(mid, nullptr), 6);
    EXPECT_EQ(story.HasWall(off, &angle), 0);
    EXPECT_EQ(story.HasWall(777, &angle), 0);
    EXPECT_EQ(story.HasSpandrel(cmid, &angle), 6);
    EXPECT_NEAR(angle, 3.14159265358979 / 2, 1e-9);
    EXPECT_EQ(story.HasSpandrel(mid, nullptr), 0);

    int onBeam = Node(data, 2000, 1500);
    EXPECT_EQ(story.HasBeam(onBeam), 1);
    EXPECT_EQ(story.HasBeam(b), 1);
    EXPECT_EQ(story.HasBeam(mid), 0);
}

TEST_F(StoryLookup, NamesIgnoreCaseAndEmptyNamesFindNothing)
{
    int a = Node(data, 0, 0);
    RbColumn* column = AddColumn(story, a, a, 500);
    column->SetName("KZ1");
    RbWall* wall = new RbWall;
    wall->SetName("Q1");
    story.GetWallsForReifBriefArray().Add(wall);

    EXPECT_EQ(story.GetColumnByName("kz1"), column);
    EXPECT_EQ(story.GetWallReifBriefByName("q1"), wall);
    EXPECT_EQ(story.GetWallReifBriefByName(""), nullptr);
    EXPECT_EQ(story.GetColumnByName("KZ2"), nullptr);
    EXPECT_EQ(story.GetWallColByName("KZ1"), nullptr);
}

// Spans by id, with and without the index of a scope: the first span of an id in list order, empty
// places passed over, -1 for an id no span has; the index goes with its scope.
TEST_F(StoryLookup, SpanIdIndexAnswersAsTheListSearch)
{
    int a = Node(data, 0, 0), b = Node(data, 6000, 0);
    CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story.GetBeamSpanArray();
    for (int id : {7, 3, 7, 5})
        spans.Add(NewSpan(story, "B", id, a, b));
    spans.InsertAt(0, static_cast<RbBeamSpan*>(nullptr));
    const struct { int id, place; } cases[] = {{7, 1}, {3, 2}, {5, 4}, {9, -1}, {0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(story.FindBeamSpanIndex(c.id), c.place) << "search " << c.id;
    {
        RbStory::SpanIdIndexScope outer(story);
        {
            RbStory::SpanIdIndexScope inner(story);
        }
        for (const auto& c : cases)
            EXPECT_EQ(story.FindBeamSpanIndex(c.id), c.place) << "index " << c.id;
    }
    spans.RemoveAt(0);
    delete spans[0];
    spans.RemoveAt(0);
    spans.Add(NewSpan(story, "B", 9, a, b));
    EXPECT_EQ(story.FindBeamSpanIndex(7), 1);
    EXPECT_EQ(story.FindBeamSpanIndex(9), 3);
}

// Columns and beam groups by id, with and without the index of a scope: the first of an id in list
// order, empty places passed over, -1 for an id none has; the index goes with its scope.
TEST_F(StoryLookup, MemberIdIndexAnswersAsTheListSearch)
{
    CMyArray<RbColumn*, RbColumn*>& columns = story.GetColumnArray();
    CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = story.GetBeamGroupArray();
    for (int id : {7, 3, 7, 5}) {
        AddColumn(story, id, id, 500);
        RbBeamGroup* group = new RbBeamGroup;
        group->SetOwner(&story);
        group->SetID(id);
        groups.Add(group);
    }
    columns.InsertAt(0, static_cast<RbColumn*>(nullptr));
    groups.InsertAt(0, static_cast<RbBeamGroup*>(nullptr));
    const struct { int id, place; } cases[] = {{7, 1}, {3, 2}, {5, 4}, {9, -1}, {0, -1}};
    auto expectAll = [&](const char* how) {
        for (const auto& c : cases) {
            EXPECT_EQ(story.FindColumnIndex(c.id), c.place) << how << " column " << c.id;
            EXPECT_EQ(story.FindBeamGroupIndex(c.id), c.place) << how << " group " << c.id;
            EXPECT_EQ(story.GetColumnByID(c.id), c.place >= 0 ? c.id : 0) << how << " column " << c.id;
        }
    };
    expectAll("search");
    {
        RbStory::MemberIdIndexScope outer(story);
        {
            RbStory::MemberIdIndexScope inner(story);
        }
        expectAll("index");
    }
    columns.RemoveAt(0);
    delete columns[0];
    columns.RemoveAt(0);
    groups.RemoveAt(0);
    delete groups[0];
    groups.RemoveAt(0);
    EXPECT_EQ(story.FindColumnIndex(7), 1);
    EXPECT_EQ(story.FindBeamGroupIndex(7), 1);
    EXPECT_EQ(story.FindColumnIndex(3), 0);
    EXPECT_EQ(story.FindBeamGroupIndex(3), 0);
}

// The axis test of a wall is skipped for a node far from the wall's box; a node the tolerance puts
// on the wall, beside an end or beside the axis, is still found, however large the tolerance.
TEST_F(StoryLookup, NodesBesideAWallWithinTheToleranceAreOnIt)
{
    int a = Node(data, 0, 0), b = Node(data, 4000, 0);
    AddWall(story, 1, a, b);
    const struct { float tol; double x, y; int hit; } cases[] = {
        {50.0f, -49.0, 0.0, 6},  {50.0f, 4049.0, 0.0, 6},  {50.0f, -35.0, 35.0, 6}, {50.0f, 4035.0, -35.0, 6},
        {50.0f, -49.0, -49.0, 6}, {50.0f, 2000.0, 49.9, 6}, {50.0f, 2000.0, 50.1, 0}, {50.0f, -51.0, 0.0, 0},
        {50.0f, 4000.0, 51.0, 0}, {0.0f, 0.0, 0.0, 6},     {0.0f, 2000.0, 0.0, 6},  {0.0f, 2000.0, 5.0, 0},
    };
    for (const auto& c : cases) {
        ModelState().fMergeTol = c.tol;
        EXPECT_EQ(story.HasWall(Node(data, c.x, c.y), nullptr), c.hit) << c.tol << " " << c.x << "," << c.y;
    }
}

// In a build with the cache checks on, a pass that breaks the promise of a look-up's cache stops
// at the first stale answer, naming the cache; without the checks the cache answers as it was made.
TEST(StaleCacheDeathTest, StopsNamingTheCache)
{
    if (!RcCacheChecksOn())
        GTEST_SKIP() << "built without the cache checks";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case
    {
        const char* name;
        void (*breakPromise)(RbDataObj& data, RbStory& story);
    };
    const Case cases[] = {
        {"story column rectangles",
         [](RbDataObj& data, RbStory& story) {
             const int node = Node(data, 0, 0);
             AddColumn(story, node, node, 500);
             RbStory::ColumnIndexScope scope(story);
             data.m_mapAxisNode.SetAt(node, CPoint2d(9000, 9000));   // the column moves
             story.HasColumn(CPoint2d(9000, 9000));
         }},
        {"story span ids",
         [](RbDataObj& data, RbStory& story) {
             const int a = Node(data, 0, 0), b = Node(data, 6000, 0);
             RbBeamSpan* span = NewSpan(story, "B1", 51, a, b);
             story.GetBeamSpanArray().Add(span);
             RbStory::SpanIdIndexScope scope(story);
             span->SetID(52);
             story.FindBeamSpanIndex(52);
         }},
        {"story column and beam-group ids",
         [](RbDataObj& data, RbStory& story) {
             RbStory::MemberIdIndexScope scope(story);
             AddColumn(story, 7, 7, 500);
             story.FindColumnIndex(7);
         }},
        {"axis node id index",
         [](RbDataObj& data, RbStory& story) {
             CMap<int, int, CPoint2d, CPoint2d>& map = data.m_mapAxisNode;
             map[5] = CPoint2d(1.0, 2.0);   // past the index
             CPoint2d point;
             data.m_mapAxisNode.GetPointOfId(5, &point);
         }},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH(
            {
                RbDataObj data;
                c.breakPromise(data, *AddStory(data, "1F", 3000));
            },
            std::string("stale cache: ") + c.name)
            << c.name;
    }
}
