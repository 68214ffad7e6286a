#include "tests/model/BeamSpanFixture.h"

#include "platform/CException.h"

#include <cstring>

namespace {

class BeamSpanArchive : public BeamSpanFixture
{
protected:
    // B1 from node 1 to 4, cut at 2 and 3; its second piece is cut again at 5. The pieces of the
    // outer container are full spans (span linking) when fullSpans is set, else mini beams.
    void BuildNested(RbBeamSpan& span, bool fullSpans)
    {
        int n1 = Node(0, 0), n2 = Node(3000, 0), n3 = Node(6000, 0), n4 = Node(9000, 0), n5 = Node(4500, 0);
        Place(span, "B1", 5, n1, n4);
        span.SetType(0x21);
        span.SetElev(-7);
        span.SetCardinalPoint(8);
        span.SetJtOffCSys("Global");
        span.SetJtOffsetData(1.5, -2.5, 3.25, 4, 5, 6);
        span.SetIDZBelow(120.5f);
        span.SetErrMsg("BEAM FAILS IN SHEAR");  // loads back as it stands
        span.SetAnalysisSect("B300X600");
        span.SetDesignProc("Program Determined");
        span.SetOriginName("B17");
        span.SetDesignSect("B300X600");
        span.SetNonprismatic(1);
        span.SetRelElevation(0.0, -300.0);
        for (int i = 0; i < 11; ++i)
            span.SetRein(i, 100.0 + i);
        AddRecords(span.GetTpdArray(), {Record(0, 1, 2, 3), Record(4500, 4, 5, 6)});

        CUIntArray nodes;
        nodes.Add(n2);
        nodes.Add(n3);
        CArray<CSize, CSize> offsets;
        offsets.Add(CSize(10, 20));
        offsets.Add(CSize(-30, 40));
        RbBeamSpan::SpanArray pieces;
        ASSERT_EQ(span.BreakBeamSpan(pieces, nodes, offsets), 3);
        Divide(*pieces[1], {n5});
        RbBeamElements* container = fullSpans ? RbBeamElements::FromSpansAsFullSpans(pieces)
                                              : RbBeamElements::FromSpansAsMiniBeams(pieces);
        container->SetPieceClassFlag(fullSpans ? 1 : 0);
        GiveContainer(span, container);
    }

    std::unique_ptr<RbBeamSpan> Loaded(const std::vector<BYTE>& bytes, WORD version)
    {
        std::unique_ptr<RbBeamSpan> span(new RbBeamSpan);
        span->SetOwner(story.get());
        CArchive in(bytes.data(), bytes.size());
        span->Load(in, version);
        EXPECT_EQ(in.GetBytesLeft(), 0);
        return span;
    }
};

TEST_F(BeamSpanArchive, NestedPiecesRoundTripWithTheirClasses)
{
    for (bool fullSpans : {false, true}) {
        SCOPED_TRACE(fullSpans ? "full-span pieces" : "mini-beam pieces");
        RbBeamSpan span;
        BuildNested(span, fullSpans);
        std::vector<BYTE> bytes = Saved(span);
        for (WORD version : {1, 2}) {
            std::unique_ptr<RbBeamSpan> copy = Loaded(bytes, version);
            EXPECT_EQ(Saved(*copy), bytes);

            RbBeamElements* outer = Container(*copy);
            ASSERT_NE(outer, nullptr);
            EXPECT_EQ(outer->GetPieceClassFlag(), fullSpans ? 1 : 0);
            ASSERT_EQ(outer->GetPieces().GetSize(), 3);
            const char* names[3] = {"B1", "B1(2)", "B1(3)"};
            for (int i = 0; i < 3; ++i) {
                RbBeamSpan* piece = outer->GetPieces()[i];
                EXPECT_STREQ(piece->GetName(), names[i]);
                EXPECT_EQ(dynamic_cast<RbMiniBeam*>(piece) != nullptr, !fullSpans);
                EXPECT_EQ(piece->GetOwner(), story.get());
                EXPECT_EQ(piece->GetParentID(), 5);
            }
            RbBeamElements* inner = Container(*outer->GetPieces()[1]);
            ASSERT_NE(inner, nullptr);
            ASSERT_EQ(inner->GetPieces().GetSize(), 2);
            EXPECT_NE(dynamic_cast<RbMiniBeam*>(inner->GetPieces()[0]), nullptr);
            EXPECT_STREQ(inner->GetPieces()[1]->GetName(), "B1(2)(2)");
            EXPECT_EQ(Container(*outer->GetPieces()[0]), nullptr);

            EXPECT_STREQ(copy->GetErrMsg(), "BEAM FAILS IN SHEAR");
            EXPECT_STREQ(copy->GetAnalysisSect(), "B300X600");
            EXPECT_EQ(copy->GetTpdArray().GetSize(), 2);
            EXPECT_EQ(copy->GetTpdArray()[1].bottomSteel, 5.0);
        }
    }
}

// The six doubles of a record are archived as its third, second, first, sixth, fourth and fifth.
TEST_F(BeamSpanArchive, TestPointFieldsAreWrittenInTheArchivedOrder)
{
    RbBeamSpan span;
    tagTestPointData r;
    r.station = 1;
    r.topSteel = 2;
    r.bottomSteel = 3;
    r.torsionLong = 4;
    r.torsionTrans = 5;
    r.shear = 6;
    span.GetTpdArray().Add(r);
    std::vector<BYTE> bytes = Saved(span);
    double written[6];
    std::memcpy(written, bytes.data() + bytes.size() - sizeof written, sizeof written);
    EXPECT_EQ(std::vector<double>(written, written + 6), (std::vector<double>{3, 2, 1, 6, 4, 5}));
    std::unique_ptr<RbBeamSpan> copy = Loaded(bytes, 1);
    const tagTestPointData& back = copy->GetTpdArray()[0];
    EXPECT_EQ(std::vector<double>({back.station, back.topSteel, back.bottomSteel, back.torsionLong,
                                   back.torsionTrans, back.shear}),
              (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BeamSpanArchive, ContainerWithoutPiecesLoadsAsNone)
{
    RbBeamSpan span;
    GiveContainer(span, new RbBeamElements);
    std::unique_ptr<RbBeamSpan> copy = Loaded(Saved(span), 1);
    EXPECT_EQ(Container(*copy), nullptr);
}

// Only the design program's "No Message" means no error; every other text is a real error, kept
// in upper case (ASCII letters only: the second byte of a GBK pair stays as it is).
TEST_F(BeamSpanArchive, ErrorMessageOnLoad)
{
    struct Case { const char* saved; const char* loaded; } cases[] = {
        {"No Message", ""},
        {"no message", ""},
        {" No Message ", ""},
        {"", ""},
        {"Beam cannot be designed", "BEAM CANNOT BE DESIGNED"},
        {"NODE offset exceeds span", "NODE OFFSET EXCEEDS SPAN"},
        {"shear stress exceeds maximum", "SHEAR STRESS EXCEEDS MAXIMUM"},
        {"剪压比超限 no good", "剪压比超限 NO GOOD"},
        {"\x81no", "\x81nO"},  // 0x81 'n' is one GBK character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        RbBeamSpan span;
        span.SetErrMsg(c.saved);
        std::unique_ptr<RbBeamSpan> copy = Loaded(Saved(span), 1);
        EXPECT_STREQ(copy->GetErrMsg(), c.loaded);
        EXPECT_EQ(copy->HasDesError(), c.loaded[0] != '\0' ? 1 : 0);
    }
}

// Every cut of the archive ends in CArchiveException, and the span keeps whole containers and lists.
TEST_F(BeamSpanArchive, TruncatedArchiveThrows)
{
    RbBeamSpan span;
    BuildNested(span, false);
    std::vector<BYTE> bytes = Saved(span);
    for (size_t length = 0; length < bytes.size(); length += 7) {
        SCOPED_TRACE(length);
        RbBeamSpan target;
        target.SetOwner(story.get());
        RbBeamSpan::SpanArray held;
        held.Add(new RbBeamSpan);
        held.Add(new RbBeamSpan);
        GiveContainer(target, RbBeamElements::FromSpansAsMiniBeams(held));
        CArchive in(bytes.data(), length);
        EXPECT_THROW(target.Load(in, 1), CArchiveException);
        // The span keeps a whole container, its own or the loaded one, never empty piece slots.
        ASSERT_NE(Container(target), nullptr);
        Saved(target);
    }
}

TEST_F(BeamSpanArchive, DamagedPieceCountThrows)
{
    RbBeamSpan span;
    std::vector<BYTE> bytes = Saved(span);
    // The piece count sits before the test-point count, the last 8 bytes of an empty span.
    const size_t at = bytes.size() - 8;
    for (int bad : {-1, 1000000}) {
        std::memcpy(bytes.data() + at, &bad, 4);
        RbBeamSpan target;
        CArchive in(bytes.data(), bytes.size());
        EXPECT_THROW(target.Load(in, 1), CArchiveException);
    }
}

}  // namespace
