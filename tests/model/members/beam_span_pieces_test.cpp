/*
 * Checks what a new beam span starts with, what a copy takes along, and how a span's container of
 * pieces copies, counts and flattens them. The containers are built from a shared list of named
 * spans, which the helper empties and refills on each call. Because containers hold copies of the
 * spans they are given, they outlive that list, and the tests lean on this when they build several
 * in a row.
 */
#include "tests/model/BeamSpanFixture.h"

namespace {

class BeamSpanPieces : public BeamSpanFixture
{
protected:
    // Deletes the spans of the previous call and returns the same array refilled, so earlier
    // references and element pointers must not be used after another call.
    RbBeamSpan::SpanArray& Spans(std::vector<const char*> names)
    {
        list.DeleteAll();
        for (const char* name : names) {
            RbBeamSpan* span = new RbBeamSpan;
            Place(*span, name, 0, Node(0, 0), Node(1000, 0));
            list.Add(span);
        }
        return list;
    }
    static std::vector<std::string> Names(const RbBeamSpan::SpanArray& spans)
    {
        std::vector<std::string> names;
        for (int i = 0; i < spans.GetSize(); ++i)
            names.push_back(spans[i]->GetName().c_str());
        return names;
    }
    RbBeamSpan::SpanArray list;
};

TEST_F(BeamSpanPieces, NewSpanDefaults)
{
    RbBeamSpan span;
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(span.GetRein(i), 0.0);
    // All values are 0 here, yet the span reports results: zero does not mean absent.
    EXPECT_TRUE(span.HasRein());
    EXPECT_EQ(span.GetParentID(), -1);
    EXPECT_EQ(span.GetCardinalPoint(), 10);
    EXPECT_STREQ(span.GetJtOffCSys(), "Local");
    EXPECT_TRUE(span.GetTpdArray().IsEmpty());
    EXPECT_EQ(Container(span), nullptr);
    // The relative elevations start unset: the first read computes them.
    span.SetSize((600u << 16) | 300u);
    span.SetCardinalPoint(2);
    double eI = 0, eJ = 0;
    span.GetRelElevation(&eI, &eJ);
    EXPECT_EQ(eI, 600.0);
    EXPECT_EQ(eJ, 600.0);
}

TEST_F(BeamSpanPieces, CopyCarriesAllButTwoTextsAndCopiesPiecesAsMiniBeams)
{
    RbBeamSpan source;
    Place(source, "B1", 3, Node(0, 0), Node(2000, 0));
    source.SetAnalysisSect("B300X600");
    source.SetDesignProc("Program Determined");
    source.SetDesignSect("B300X600");
    source.SetOriginName("B17");
    source.SetErrMsg("E");
    source.SetType(0x42);
    AddRecords(source.GetTpdArray(), {Record(10, 1, 2, 3)});
    RbBeamElements* full = RbBeamElements::FromSpansAsFullSpans(Spans({"P1", "P2"}));
    // The flag is copied as a plain number: the copy keeps 1 although its pieces change from full
    // spans to mini beams.
    full->SetPieceClassFlag(1);
    GiveContainer(source, full);

    std::unique_ptr<RbBeamSpan> copy(new RbBeamSpan(source));
    EXPECT_STREQ(copy->GetAnalysisSect(), "");
    EXPECT_STREQ(copy->GetDesignProc(), "");
    EXPECT_STREQ(copy->GetDesignSect(), "B300X600");
    EXPECT_STREQ(copy->GetOriginName(), "B17");
    EXPECT_STREQ(copy->GetErrMsg(), "E");
    EXPECT_EQ(copy->GetType(), 0x42);
    EXPECT_EQ(copy->GetTpdArray().GetSize(), 1);
    EXPECT_EQ(copy->GetTpdArray()[0].bottomSteel, 2);
    RbBeamElements* copied = Container(*copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetPieceClassFlag(), 1);
    EXPECT_EQ(Names(copied->GetPieces()), (std::vector<std::string>{"P1", "P2"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(dynamic_cast<RbMiniBeam*>(copied->GetPieces()[i]), nullptr);
    GiveContainer(source, nullptr);  // the source's pieces go; the copy's stay
    EXPECT_EQ(Names(copied->GetPieces()), (std::vector<std::string>{"P1", "P2"}));
}

// Exactly one piece means not split; an empty container counts as split, just like two or three
// pieces.
TEST_F(BeamSpanPieces, SplitFlagFollowsThePieceCount)
{
    std::unique_ptr<RbBeamElements> one(RbBeamElements::FromSpansAsMiniBeams(Spans({"A"})));
    std::unique_ptr<RbBeamElements> two(RbBeamElements::FromSpansAsFullSpans(Spans({"A", "B"})));
    std::unique_ptr<RbBeamElements> three(RbBeamElements::FromSpansAsMiniBeams(Spans({"A", "B", "C"})));
    RbBeamElements empty;
    EXPECT_FALSE(one->IsSplit());
    EXPECT_TRUE(two->IsSplit());
    EXPECT_TRUE(three->IsSplit());
    EXPECT_TRUE(empty.IsSplit());
    EXPECT_EQ(dynamic_cast<RbMiniBeam*>(two->GetPieces()[0]), nullptr);
    EXPECT_NE(dynamic_cast<RbMiniBeam*>(three->GetPieces()[0]), nullptr);
}

// With no pieces or a single one, Explode returns 0 and adds nothing. Otherwise it returns 1 and
// appends copies of the leaves after whatever the output already holds: P2 is replaced by P2a and
// P2b in its place, giving P1, P2a, P2b, P3.
TEST_F(BeamSpanPieces, ExplodeFlattensTheLeavesDepthFirst)
{
    RbBeamSpan::SpanArray out;
    RbBeamSpan plain;
    EXPECT_EQ(plain.Explode(out), 0);
    GiveContainer(plain, RbBeamElements::FromSpansAsMiniBeams(Spans({"ONLY"})));
    EXPECT_EQ(plain.Explode(out), 0);
    EXPECT_EQ(out.GetSize(), 0);

    // Both inner containers must be built before the outer list, since a later call to Spans would
    // delete the pieces they are to be attached to.
    std::unique_ptr<RbBeamElements> lone(RbBeamElements::FromSpansAsMiniBeams(Spans({"P3only"})));
    std::unique_ptr<RbBeamElements> pair(RbBeamElements::FromSpansAsMiniBeams(Spans({"P2a", "P2b"})));
    RbBeamSpan::SpanArray& pieces = Spans({"P1", "P2", "P3"});
    // The piece takes over the container, hence the release from the smart pointer.
    GiveContainer(*pieces[1], pair.release());
    // A piece whose container holds one piece is passed on whole, without its container.
    GiveContainer(*pieces[2], lone.release());
    RbBeamSpan span;
    GiveContainer(span, RbBeamElements::FromSpansAsMiniBeams(pieces));

    RbBeamSpan* already = new RbBeamSpan;
    already->SetName("HELD");
    out.Add(already);
    EXPECT_EQ(span.Explode(out), 1);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"HELD", "P1", "P2a", "P2b", "P3"}));
    // Starts at 1 to skip HELD, a plain span that was in the output beforehand.
    for (int i = 1; i < out.GetSize(); ++i) {
        EXPECT_NE(dynamic_cast<RbMiniBeam*>(out[i]), nullptr);
        EXPECT_EQ(Container(*out[i]), nullptr);
    }
    EXPECT_EQ(Container(span)->GetPieces().GetSize(), 3);  // the span keeps its pieces
}

}  // namespace
