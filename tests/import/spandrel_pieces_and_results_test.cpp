// Spandrel pieces from their wall areas to their stories: corners in space, pieces that ETABS stores
// in two stories dropped or moved, flexure and shear results reaching the pieces of their own story,
// unset values, same-named spandrels joined with their depths, thicknesses and shear, and their
// messages.
#include "import/DesignValueSteps.h"
#include "model/members/RbSpandrel.h"
#include "tests/import/ModelStepFixture.h"

namespace {

// The readers find their rows by table name, so these must match the export's spelling exactly,
// the design code's part included.
const char kFlexureTable[] = "Shearwalls - Spandrel Flexure Data - Chinese 2002";
const char kShearTable[] = "Shearwalls - Spandrel Shear Data - Chinese 2002";

// Depth in the high half, thickness in the low one. The cast comes before the shift because a WORD
// is promoted to int, and 40000 << 16 does not fit in a signed int.
DWORD SizeWord(WORD depth, WORD thickness) { return (static_cast<DWORD>(depth) << 16) | thickness; }

// Piece builds a wall piece with its two result placeholders, Flexure and Shear write the design
// rows, and JoinReadAndHandOver runs the import steps over them. Until the hand-over the fixture
// owns the pieces; afterwards their stories do.
class SpandrelPieces : public ModelStepFixture
{
protected:
    ~SpandrelPieces() override
    {
        // A piece found in its owner's array is freed with that story, so only those not handed
        // over are deleted here. The loop reads each piece, so m_pieces must not hold one that is
        // already freed.
        for (int i = 0; i < m_pieces.GetSize(); ++i) {
            RbStory* owner = m_pieces[i]->GetOwner();
            if (owner == nullptr || owner->GetSpandrelArray().FindElement(m_pieces[i]) < 0) delete m_pieces[i];
        }
    }

    // A piece of area `name` in story, of spandrel `label` whose story is labelStory.
    RbSpandrel* Piece(RbStory* story, const char* name, const char* label, const char* labelStory,
                      DWORD size = SizeWord(600, 200))
    {
        RbSpandrel* piece = new RbSpandrel;
        piece->SetName(name);
        // This only names the story. The piece enters the story's own array at the hand-over,
        // which is why the destructor looks there.
        piece->SetOwner(story);
        piece->m_strSpandrelLabel = label;
        // May differ from the owner's name: ETABS can store a piece in one story while its
        // spandrel belongs to another.
        piece->m_strLabelStory = labelStory;
        piece->SetSize(size);
        m_pieces.Add(piece);
        // One flexure and one shear placeholder per piece, added in step, so that index i means
        // the same piece in all three lists. They carry the story, label and area name by which
        // results are led to the piece.
        CSpandrelFlexureResult flexure;
        flexure.SetStory(story);
        flexure.SetSpandrelLabel(label);
        flexure.SetAreaName(name);
        m_flexurePieces.Add(flexure);
        CSpandrelShearResult shear;
        shear.SetStory(story);
        shear.SetSpandrelLabel(label);
        shear.SetAreaName(name);
        m_shearPieces.Add(shear);
        return piece;
    }
    // A vertical panel along x from x0 to x1 at y, from zBottom to zTop.
    static void Panel(RbSpandrel* piece, double x0, double x1, double y, double zBottom, double zTop)
    {
        // The corners run round the panel: along the bottom edge, up, and back along the top.
        piece->m_arCornerPoints.Add(CPoint3d(x0, y, zBottom));
        piece->m_arCornerPoints.Add(CPoint3d(x1, y, zBottom));
        piece->m_arCornerPoints.Add(CPoint3d(x1, y, zTop));
        piece->m_arCornerPoints.Add(CPoint3d(x0, y, zTop));
    }
    // Steel areas are in the export's length unit squared, and nullptr writes a null. Calls for
    // the same table add rows to it.
    void Flexure(const char* story, const char* label, const char* station, ExportValue top, ExportValue bottom,
                 const char* message = "No Message")
    {
        m_fx.Table(kFlexureTable).Row({{"Story", story}, {"SpandLbl", label}, {"StnLoc", station}, {"TopSteel", top},
                                       {"BotSteel", bottom}, {"Message", message}});
    }
    void Shear(const char* story, const char* label, const char* station, ExportValue aVert,
               const char* message = "No Message")
    {
        m_fx.Table(kShearTable).Row({{"Story", story}, {"SpandLbl", label}, {"StnLoc", station}, {"AVert", aVert},
                                     {"Message", message}});
    }
    // Steps 24 and 25 after the corners: joining, results, hand-over.
    void JoinReadAndHandOver(WORD lengthCode = 1)
    {
        const CModelImportContext& context = Open(lengthCode);
        // Joining comes first because it can delete pieces or move them to another story, and the
        // results must meet the final set. Flexure is read straight onto the pieces; shear is
        // gathered in m_lists and then applied. The hand-over comes last, when each piece's owner
        // is settled.
        JoinSpandrelPieces(m_structure, m_pieces, m_flexurePieces, m_shearPieces);
        ReadSpandrelFlexure(context, &m_flexurePieces, m_lists, m_pieces);
        ReadSpandrelShear(context, &m_shearPieces, m_lists);
        ApplySpandrelShear(m_lists.spandrelShearResults, m_pieces);
        HandSpandrelPiecesToStories(m_pieces);
    }

    SpandrelPieceList m_pieces;
    CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&> m_flexurePieces;
    CArray<CSpandrelShearResult, const CSpandrelShearResult&> m_shearPieces;
    CDesignImportLists m_lists;
};

TEST_F(SpandrelPieces, CornersStandAtTheirStorysLevelOrAtTheLevelBelow)
{
    RbStory* story = AddStory("2F");
    m_structure.m_arStoryLevels.Add(tagStoryLevelData{"2F", 3000.0, 6000.0, 2});
    m_structure.m_arStoryLevels.Add(tagStoryLevelData{"1F", 3000.0, 3000.0, 2});
    m_fx.Table("Point Coordinates").Row({{"Point", "1"}, {"X", 1.0}, {"Y", 2.0}, {"DZBelow", 0.5}});
    m_fx.Table("Point Coordinates").Row({{"Point", "2"}, {"X", 3.0}, {"Y", 2.0}, {"DZBelow", 0.0}});
    CArray<tagWallConnectivityData, const tagWallConnectivityData&> walls;
    tagWallConnectivityData wc;
    wc.strWall = "A1";
    wc.strPoint1 = "1";
    wc.strPoint2 = "2";
    // The same point serves twice, once at its own story and once below, so the two corners differ
    // only in level.
    wc.strPoint3 = "2";
    wc.strPoint4 = "9";   // no such point: no corner
    wc.strPt1Story = "Same";
    wc.strPt2Story = "Same";
    wc.strPt3Story = "Below";
    wc.strPt4Story = "Same";
    walls.Add(wc);
    RbSpandrel* piece = Piece(story, "A1", "S1", "2F");
    const CModelImportContext& context = Open(1000);
    CFrameImportLists points;
    // The corners are looked up among these points, so they must be read first.
    ReadPoints(context, points);
    PlaceSpandrelCorners(context, points, walls, m_pieces);

    // Three corners from four points: the unknown point 9 is skipped and the others stay.
    ASSERT_EQ(piece->m_arCornerPoints.GetSize(), 3);
    EXPECT_EQ(piece->m_arCornerPoints[0].x, 1000.0);
    EXPECT_EQ(piece->m_arCornerPoints[0].y, 2000.0);
    // The level of 2F less DZBelow in millimetres: 6000 - 0.5 * 1000 = 5500.
    EXPECT_EQ(piece->m_arCornerPoints[0].z, 5500.0);
    // "Below" takes the level of 1F, 3000, and point 2 has no DZBelow to subtract.
    EXPECT_EQ(piece->m_arCornerPoints[2].z, 3000.0);
    EXPECT_EQ(piece->m_arCornerStories[2], "Below");
}

TEST_F(SpandrelPieces, APieceOutsideItsSpandrelsStoryIsDroppedWhenAPieceOfItStandsOnIt)
{
    RbStory* s4 = AddStory("4F");
    RbStory* s5 = AddStory("5F");
    RbSpandrel* lower = Piece(s4, "A1", "S1", "5F");
    RbSpandrel* upper = Piece(s5, "A2", "S1", "5F");
    Panel(lower, 0, 2000, 0, 11400, 12000);
    // The upper piece begins at 12004 and the lower ends at 12000: a gap of 4 mm still counts as
    // standing on it.
    Panel(upper, 0, 2000, 0, 12004, 12600);
    JoinSpandrelPieces(m_structure, m_pieces, m_flexurePieces, m_shearPieces);
    ASSERT_EQ(m_pieces.GetSize(), 1);
    EXPECT_EQ(m_pieces[0], upper);
    (void)lower;   // deleted by the join
}

TEST_F(SpandrelPieces, APieceWithoutAPartnerMovesToItsSpandrelsStoryWithItsPlaceholders)
{
    RbStory* s4 = AddStory("4F");
    RbStory* s5 = AddStory("5F");
    RbSpandrel* alone = Piece(s4, "A1", "S1", "5F");
    RbSpandrel* elsewhere = Piece(s4, "A2", "S2", "9F");   // names no story: stays
    Panel(alone, 0, 2000, 0, 11400, 12000);
    JoinSpandrelPieces(m_structure, m_pieces, m_flexurePieces, m_shearPieces);
    ASSERT_EQ(m_pieces.GetSize(), 2);
    EXPECT_EQ(alone->GetOwner(), s5);
    EXPECT_EQ(elsewhere->GetOwner(), s4);
    // The placeholders must move with the piece, or the rows of 5F would not find it.
    EXPECT_EQ(m_flexurePieces[0].GetStory(), s5);
    EXPECT_EQ(m_shearPieces[0].GetStory(), s5);
    EXPECT_EQ(m_flexurePieces[1].GetStory(), s4);
}

TEST_F(SpandrelPieces, SteelAndShearReachThePiecesOfTheirOwnStoryOnly)
{
    RbStory* s1 = AddStory("1F");
    RbStory* s2 = AddStory("2F");
    // Area names repeat from story to story in ETABS.
    RbSpandrel* p1 = Piece(s1, "A1", "S1", "1F");
    RbSpandrel* p2 = Piece(s2, "A1", "S1", "2F");
    Flexure("1F", "S1", "Left", 1200.0, 800.0);
    // Only the bottom steel is null, so the top value of the same row must still arrive.
    Flexure("1F", "S1", "Right", 1100.0, nullptr);
    Flexure("2F", "S1", "Left", 300.0, 200.0);
    Flexure("2F", "S1", "End", 350.0, 250.0);
    Shear("1F", "S1", "Left", 0.8);
    Shear("1F", "S1", "Right", 1.1);
    Shear("2F", "S1", "Left", 0.3);
    Shear("2F", "S1", "Right", nullptr);
    JoinReadAndHandOver();

    ASSERT_EQ(s1->GetSpandrelArray().GetSize(), 1);
    ASSERT_EQ(s2->GetSpandrelArray().GetSize(), 1);
    // The story receives the very object that was built, not a copy.
    EXPECT_EQ(s1->GetSpandrelArray()[0], p1);
    EXPECT_FLOAT_EQ(p1->GetTopSteelForLeft(), 1200.0f);
    EXPECT_FLOAT_EQ(p1->GetBotSteelForLeft(), 800.0f);
    EXPECT_FLOAT_EQ(p1->GetTopSteelForRt(), 1100.0f);
    EXPECT_FLOAT_EQ(p1->GetBotSteelForRt(), -1.0f);    // null
    EXPECT_FLOAT_EQ(p2->GetTopSteelForLeft(), 300.0f);
    EXPECT_FLOAT_EQ(p2->GetTopSteelForRt(), 350.0f);   // any other station is the right end
    // AVert is the larger of the two stations.
    EXPECT_FLOAT_EQ(p1->GetAVert(), 1.1f);
    // A null at one station does not hide the value at the other.
    EXPECT_FLOAT_EQ(p2->GetAVert(), 0.3f);
    m_pieces.RemoveAll();   // the stories own them now
}

// Both stations written in millimetres, centimetres and metres (the length code) import alike: the
// steel areas by the square of the code, AVert (steel per length) by the code; null stays unset.
class SpandrelUnits : public SpandrelPieces, public ::testing::WithParamInterface<WORD>
{
};

TEST_P(SpandrelUnits, EveryUnitSystemGivesTheValuesInMillimetres)
{
    const double L = GetParam(), A = L * L;
    RbStory* s1 = AddStory("1F");
    RbSpandrel* piece = Piece(s1, "A1", "S1", "1F");
    // With code 1000 the row holds 1200 / 1000000 = 0.0012, which the import multiplies by 1000
    // squared to get 1200 again. The shear value 0.8 is written as 0.0008 and multiplied by 1000
    // once.
    Flexure("1F", "S1", "Left", 1200.0 / A, 800.0 / A);
    Flexure("1F", "S1", "Right", 1100.0 / A, nullptr);
    Shear("1F", "S1", "Left", 0.8 / L);
    Shear("1F", "S1", "Right", 1.1 / L);
    JoinReadAndHandOver(GetParam());
    EXPECT_FLOAT_EQ(piece->GetTopSteelForLeft(), 1200.0f);
    EXPECT_FLOAT_EQ(piece->GetBotSteelForLeft(), 800.0f);
    EXPECT_FLOAT_EQ(piece->GetTopSteelForRt(), 1100.0f);
    EXPECT_FLOAT_EQ(piece->GetBotSteelForRt(), -1.0f);
    EXPECT_FLOAT_EQ(piece->GetAVert(), 1.1f);
    m_pieces.RemoveAll();   // the story owns it now
}

INSTANTIATE_TEST_SUITE_P(LengthCodes, SpandrelUnits, ::testing::Values(1, 10, 1000));

TEST_F(SpandrelPieces, PiecesWithoutResultsEndWithTheUnsetValues)
{
    RbStory* s1 = AddStory("1F");
    RbSpandrel* piece = Piece(s1, "A1", "S1", "1F");
    // No piece carries the label S9, so these rows reach nothing and A1 is left without results.
    Flexure("1F", "S9", "Left", 1.0, 1.0);
    Shear("1F", "S9", "Left", 1.0);
    JoinReadAndHandOver();
    // The flexure table leaves the new piece's zeros; the shear steel stays unset.
    EXPECT_FLOAT_EQ(piece->GetTopSteelForLeft(), 0.0f);
    EXPECT_FLOAT_EQ(piece->GetAVert(), -1.0f);
    // The message names the piece by its area, A1, and not by its spandrel label S1.
    EXPECT_TRUE(m_sink.Shown("警告：读取1F，连梁“A1”的设计信息失败，或许是在etabs中没有对此连梁做设计！"));
}

TEST_F(SpandrelPieces, SameNamedSpandrelsOfAStoryBecomeOneAsDeepAsAllOfThem)
{
    // Depths add up and the thickness stays: 600 + 500 = 1100. In the last case 70000 does not fit
    // in 16 bits, so the depth stops at 65535 instead of wrapping round to 4464.
    const struct {
        std::vector<WORD> depths;
        DWORD joined;
    } cases[] = {
        {{600, 500}, SizeWord(1100, 200)},
        {{600, 500, 400}, SizeWord(1500, 200)},
        {{40000, 30000}, SizeWord(65535, 200)},
    };
    for (const auto& c : cases) {
        RbStory* story = AddStory("1F");
        for (size_t k = 0; k < c.depths.size(); ++k) {
            RbSpandrel* s = new RbSpandrel;
            s->SetName("S1");
            s->SetSize(SizeWord(c.depths[k], 200));
            // Only the last piece carries the shear steel.
            s->SetAVert(k + 1 == c.depths.size() ? 0.9f : -1.0f);
            story->GetSpandrelArray().Add(s);
        }
        RbSpandrel* other = new RbSpandrel;
        other->SetName("S2");
        other->SetSize(SizeWord(700, 250));
        story->GetSpandrelArray().Add(other);
        RbSpandrel* first = story->GetSpandrelArray()[0];
        // A second list of the same pointers. The join frees the spandrels it merges, so it must
        // take them out of here too, or the list would point to freed objects.
        SpandrelPieceList listed;
        for (int i = 0; i < story->GetSpandrelArray().GetSize(); ++i) listed.Add(story->GetSpandrelArray()[i]);

        JoinSameNamedSpandrels(m_structure, &listed);
        ASSERT_EQ(story->GetSpandrelArray().GetSize(), 2);
        EXPECT_EQ(listed.GetSize(), 2);   // the freed ones are no longer listed
        // The first spandrel of the name survives and keeps its place, so pointers to it stay
        // good.
        EXPECT_EQ(story->GetSpandrelArray()[0], first);
        EXPECT_EQ(first->GetSize(), c.joined);
        EXPECT_FLOAT_EQ(first->GetAVert(), 0.9f);   // the shear reaches the joined spandrel
        EXPECT_EQ(other->GetSize(), SizeWord(700, 250));
        // Frees the story with its spandrels, so that the next case starts with a single 1F.
        m_structure.m_arStories.DeleteAll();
    }
}

TEST_F(SpandrelPieces, EachSpandrelTakesTheFirstMessageOfItsStoryAndLabelThatSaysSomething)
{
    RbStory* s1 = AddStory("1F");
    RbSpandrel* said = Piece(s1, "A1", "S1", "1F");
    RbSpandrel* quiet = Piece(s1, "A2", "S2", "1F");
    Flexure("1F", "S1", "Left", 1.0, 1.0, "No Message");
    Flexure("1F", "S2", "Left", 1.0, 1.0, "No Message");
    Shear("1F", "S1", "Left", 1.0, "Shear exceeds");
    // Same label but another story: this text must not reach the S2 of 1F.
    Shear("2F", "S2", "Left", 1.0, "Other story");
    JoinReadAndHandOver();
    // Runs after the hand-over because it is given the structure, not m_pieces, and so finds
    // spandrels through their stories.
    AttachSpandrelMessages(m_structure, m_lists.spandrelMessages);
    EXPECT_EQ(said->GetWarnMsg(), "Shear exceeds");
    // With nothing better for its story and label, the spandrel keeps the "No Message" text.
    EXPECT_EQ(quiet->GetWarnMsg(), "No Message");
    // The flexure rows' messages come first, then the shear rows'.
    ASSERT_EQ(m_lists.spandrelMessages.GetSize(), 4);
    EXPECT_EQ(m_lists.spandrelMessages[2].strMessage, "Shear exceeds");
}

}  // namespace
