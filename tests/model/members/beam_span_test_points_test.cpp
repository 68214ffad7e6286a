/*
 * Checks how test point records are shared between a span and its pieces, and how they are
 * condensed into the span's indexed results. Mini beam pieces keep no list of their own: they read
 * and replace a slice of the parent's, found through the story. Full-span pieces made by joining
 * carry their own records, which are shifted and merged for the parent. Updating a piece therefore
 * also rebuilds the parent, while an orphaned piece does nothing.
 */
#include "tests/model/BeamSpanFixture.h"

namespace {

// The indices an empty record list sets to -1: top steel 0, 2, 3, bottom steel 8, 1, 9, then 6, 10
// and the shear pair 4, 5. Index 7 is left out because the updates must not touch it.
const int kResultIndices[10] = {0, 2, 3, 8, 1, 9, 6, 10, 4, 5};

class BeamSpanTestPoints : public BeamSpanFixture
{
protected:
    // A span of 6000 mm in three pieces of 2000, with records at 0, 1000, ... 6000.
    RbBeamSpan* ThreePieces()
    {
        int a = Node(0, 0), b = Node(2000, 0), c = Node(4000, 0), d = Node(6000, 0);
        RbBeamSpan* span = AddSpan("B1", 1, a, d, 300);
        // Each record's top value is its station in metres, so a result tells which record it came
        // from.
        for (int s = 0; s <= 6000; s += 1000)
            AddRecords(span->GetTpdArray(), {Record(s, s / 1000.0)});
        Divide(*span, {b, c});
        return span;
    }
    static std::vector<double> Stations(tagTestPointData* p, int n)
    {
        std::vector<double> out;
        for (int i = 0; i < n; ++i)
            out.push_back(p[i].station);
        return out;
    }
    static std::vector<double> Stations(RbBeamSpan& span)
    {
        tagTestPointData* p = nullptr;
        // The qualified call bypasses any override, so this reads the span's own list rather than
        // a slice of a parent's.
        int n = span.RbBeamSpan::GetTpds(p);
        return Stations(p, n);
    }
    static RbBeamSpan::SpanArray& Pieces(RbBeamSpan& span) { return Container(span)->GetPieces(); }
};

// A slice leaves out the piece's start and includes its end, so a record on a junction belongs to
// the piece before it and the record at 0 to none. Stations stay measured from the parent's start.
TEST_F(BeamSpanTestPoints, PiecesReadTheirSliceOfTheParent)
{
    RbBeamSpan* span = ThreePieces();
    std::vector<std::vector<double>> expected = {{1000, 2000}, {3000, 4000}, {5000, 6000}};
    for (int i = 0; i < 3; ++i) {
        tagTestPointData* p = nullptr;
        int n = Pieces(*span)[i]->GetTpds(p);
        EXPECT_EQ(Stations(p, n), expected[i]) << "piece " << i;
        if (n > 0) {
            EXPECT_EQ(p, &span->GetTpdArray()[2 * i + 1]);  // hosts walk the parent's own records
        }
    }
    RbBeamSpan fresh;
    // Starts out non-null, so the check below proves that an empty span resets the pointer.
    tagTestPointData* p = &span->GetTpdArray()[0];
    EXPECT_EQ(fresh.GetTpds(p), 0);
    EXPECT_EQ(p, nullptr);
}

TEST_F(BeamSpanTestPoints, PiecesReplaceTheirSlice)
{
    RbBeamSpan* span = ThreePieces();
    RbBeamSpan::TestPointArray records;
    AddRecords(records, {Record(2500), Record(3000), Record(3500)});
    // The middle piece owns the records at 3000 and 4000; those two go and the three new ones take
    // their place.
    Pieces(*span)[1]->Set9Tpds(records);
    EXPECT_EQ(Stations(*span), (std::vector<double>{0, 1000, 2000, 2500, 3000, 3500, 5000, 6000}));

    // A piece on which no record lies puts its records where its slice begins.
    span->GetTpdArray().SetSize(2);  // 0 and 1000 are left
    // Records are inserted as given: 2500 to 3500 lie before this piece's range of 4000 to 6000
    // and are still stored.
    Pieces(*span)[2]->Set9Tpds(records);
    EXPECT_EQ(Stations(*span), (std::vector<double>{0, 1000, 2500, 3000, 3500}));
}

TEST_F(BeamSpanTestPoints, SpanReplacesItsWholeList)
{
    RbBeamSpan* span = ThreePieces();
    RbBeamSpan::TestPointArray four;
    AddRecords(four, {Record(9), Record(8), Record(7), Record(6)});
    // The descending stations show that the list is taken in the given order, without sorting.
    span->Set9Tpds(four);
    EXPECT_EQ(Stations(*span), (std::vector<double>{9, 8, 7, 6}));
    // Source and target are the same array here, so emptying the target before copying would lose
    // the records.
    span->Set9Tpds(span->GetTpdArray());
    EXPECT_EQ(Stations(*span), (std::vector<double>{9, 8, 7, 6}));
}

// The zone rule takes a maximum over the first k records, the next m and the rest. Nine tops of 1
// to 9 with k 2 and m 5 give 2, 7 and 9. Shear values that are all negative give 0.
TEST_F(BeamSpanTestPoints, ZoneRule)
{
    RbBeamSpan* span = AddSpan("B1", 1, Node(0, 0), Node(8000, 0), 300);
    RbBeamSpan::TestPointArray records;
    for (int i = 0; i < 9; ++i)
        AddRecords(records, {Record(i * 1000, i + 1, 0, -1)});
    span->SetRein(7, 42);
    span->Update3tpdBy(records);  // k 2, m 5
    EXPECT_EQ(span->GetRein(0), 2);
    EXPECT_EQ(span->GetRein(2), 7);
    EXPECT_EQ(span->GetRein(3), 9);
    EXPECT_EQ(span->GetRein(5), 0);

    RbBeamSpan::TestPointArray two;
    AddRecords(two, {Record(0, 3, 4), Record(1000, 5, 1)});
    // This variant ignores zones: the largest top, 5, fills all three top results and the largest
    // bottom, 4, all three bottom ones.
    span->Update3tpdAsBy(two);
    for (int i : {0, 2, 3})
        EXPECT_EQ(span->GetRein(i), 5);
    for (int i : {8, 1, 9})
        EXPECT_EQ(span->GetRein(i), 4);
    RbBeamSpan::TestPointArray unusable;
    AddRecords(unusable, {Record(0)});
    // A record with nothing but a station gives 0 for steel, whereas the empty list below gives
    // -1.
    span->Update3tpdAsBy(unusable);
    for (int i : {0, 2, 3, 8, 1, 9})
        EXPECT_EQ(span->GetRein(i), 0);

    RbBeamSpan::TestPointArray none;
    span->Update3tpdBy(none);
    for (int i : kResultIndices)
        EXPECT_EQ(span->GetRein(i), -1);
    EXPECT_EQ(span->GetRein(7), 42);
}

// The nine PKPM sections: 0-1 the I end, 2-6 the middle, 7-8 the J end, stations evenly spaced.
TEST_F(BeamSpanTestPoints, NineSectionRule)
{
    struct Case {
        int n;
        double top0, top2, top3, bottom8, bottom1, bottom9;
    } cases[] = {
        {9, 10, 14, 18, 21, 26, 28},
        {8, 10, 14, 17, 21, 26, 27},
        {7, 10, 14, 16, 21, 26, -1},
        {5, 10, 14, 14, 21, 24, -1},  // shorter lists take what they have
        {2, 10, -1, 11, 21, -1, -1},
        {1, 10, -1, 10, 20, -1, -1},
    };
    // Top steel is read at single sections: the first, number 4 and the last one present. Bottom
    // steel is the maximum of each group. With 7 records the tops are 10, 14 and 16, the bottoms
    // 21 and 26, and the J group, having no section, gives -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " records");
        RbBeamSpan* span = AddSpan("B1", 1, Node(0, 0), Node(8000, 0), 300);
        RbBeamSpan::TestPointArray records;
        for (int i = 0; i < c.n; ++i)
            AddRecords(records, {Record(0, 10 + i, 20 + i, 1)});
        span->Update3tpdPkpm(records);
        EXPECT_EQ(span->GetRein(0), c.top0);
        EXPECT_EQ(span->GetRein(2), c.top2);
        EXPECT_EQ(span->GetRein(3), c.top3);
        EXPECT_EQ(span->GetRein(8), c.bottom8);
        EXPECT_EQ(span->GetRein(1), c.bottom1);
        EXPECT_EQ(span->GetRein(9), c.bottom9);
        EXPECT_EQ(span->GetRein(4), 1);
    }
}

TEST_F(BeamSpanTestPoints, NineSectionRuleSpacesTheStationsEvenly)
{
    RbBeamSpan* span = AddSpan("B1", 1, Node(0, 0), Node(8000, 0), 300);
    RbBeamSpan::TestPointArray records;
    // The 10s sit on the supports and the inner values are at most 1, so a result of 5 can come
    // only from interpolating at the zone limits.
    double shear[9] = {10, 0, 1, 1, 1, 1, 1, 0, 10};
    for (double v : shear)
        AddRecords(records, {Record(0, 1, 1, v)});  // the stored stations play no part
    span->Update3tpdPkpm(records);
    EXPECT_DOUBLE_EQ(span->GetRein(4), 5.0);  // 0 / 1000 and 7000 / 8000 interpolated at 500 and 7500
    RbBeamSpan::TestPointArray none;
    span->Update3tpdPkpm(none);
    for (int i : kResultIndices)
        EXPECT_EQ(span->GetRein(i), -1);
}

// The piece condenses its own slice, and the parent is then redone from its full list. Seven tops
// of 0 to 6 put two records in the first zone, so index 0 becomes 1 rather than 0.
TEST_F(BeamSpanTestPoints, MiniBeamUpdatesItselfAndItsParent)
{
    RbBeamSpan* span = ThreePieces();
    RbBeamSpan* piece = Pieces(*span)[1];
    piece->Update3tpd();
    EXPECT_EQ(piece->GetRein(0), 4);  // its records 3000 and 4000 carry tops 3 and 4
    EXPECT_EQ(span->GetRein(3), 6);   // the parent from all seven
    EXPECT_EQ(span->GetRein(0), 1);
}

// A span made by linking keeps full-span pieces with records of their own, each measured from the
// piece's start; the parent is rebuilt from all of them measured from its own start.
TEST_F(BeamSpanTestPoints, JoinedPieceRecordsAscendAlongTheParent)
{
    int a = Node(0, 0), b = Node(3000, 0), c = Node(6000, 0);
    RbBeamSpan* parent = AddSpan("B1", 10, a, c, 300);
    RbBeamSpan first, second;
    Place(first, "B1", 10, a, b, 300);
    Place(second, "B2", 11, b, c, 300);
    AddRecords(first.GetTpdArray(), {Record(0, 1, 0, 2), Record(1500, 2, 0, 1), Record(3000, 3, 0, 0.5)});
    // The second list has no record at its own station 0, which would repeat the junction at 3000.
    // Shifted by 3000 it supplies 4500 and 6000; unshifted, the merged stations would run
    // backwards.
    AddRecords(second.GetTpdArray(), {Record(1500, 4, 0, 1), Record(3000, 5, 0, 2)});
    RbBeamSpan::SpanArray chain;
    chain.Add(new RbBeamSpan(first));
    chain.Add(new RbBeamSpan(second));
    RbBeamElements* container = RbBeamElements::FromSpansAsFullSpans(chain);
    container->SetPieceClassFlag(1);
    GiveContainer(*parent, container);

    // Updating one piece is enough to rebuild the parent from both lists. Tops 1 to 5 split into
    // 1, then 2 to 4, then 5.
    Pieces(*parent)[0]->Update3tpd();
    EXPECT_EQ(parent->GetRein(0), 1);
    EXPECT_EQ(parent->GetRein(2), 4);
    EXPECT_EQ(parent->GetRein(3), 5);
    // Stations 0, 1500, 3000, 4500, 6000: interpolated at 500 and 5500 mm.
    EXPECT_NEAR(parent->GetRein(4), 2.0 - 500.0 / 1500.0, 1e-12);
    EXPECT_EQ(Pieces(*parent)[0]->GetRein(3), 3);
}

// Pieces of a span that is not in its story's list (a nested container, a deleted parent) have no
// parent: they find no records, store none and keep their values.
TEST_F(BeamSpanTestPoints, PieceWithoutParentAnswersNothing)
{
    RbBeamSpan outside;
    int a = Node(0, 0), b = Node(2000, 0), c = Node(4000, 0);
    // Placing the span fills in its data without adding it to the story, which is why its pieces
    // can't find it.
    Place(outside, "B9", 9, a, c);
    AddRecords(outside.GetTpdArray(), {Record(1000, 1), Record(3000, 2)});
    Divide(outside, {b});
    RbBeamSpan* piece = Pieces(outside)[0];
    ASSERT_EQ(piece->GetParent(), nullptr);
    tagTestPointData* p = nullptr;
    EXPECT_EQ(piece->GetTpds(p), 0);
    EXPECT_EQ(p, nullptr);
    RbBeamSpan::TestPointArray records;
    // Station 500 lies on this piece, so the record is dropped for want of a parent and not
    // because of its position.
    AddRecords(records, {Record(500, 7)});
    piece->Set9Tpds(records);
    EXPECT_EQ(Stations(outside), (std::vector<double>{1000, 3000}));
    piece->SetRein(0, 42);
    piece->Update3tpd();
    piece->Update3tpdPkpm();
    EXPECT_EQ(piece->GetRein(0), 42);
}

}  // namespace
