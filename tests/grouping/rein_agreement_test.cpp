// Dividing a merge's members into form groups whose reinforcement agrees within a tolerance, and
// the envelope built from the members' maxima with the INI amplification factors of framepost.ini.
#include "grouping/RbFormGroup.h"
#include "tests/grouping/GroupingFixture.h"

namespace {

class ReinAgreement : public GroupingTest
{
protected:
    ReinAgreement()
    {
        for (int s = 0; s < 3; ++s)
            AddStory(std::to_string(s + 1).append("F").c_str());
    }

    // A beam merge filed in the set, one one-span group of the type per story listed (stories are
    // added as needed), each span given the values (index, value) of its member.
    RbBeamMerge* Merge(std::vector<std::vector<std::pair<int, double>>> members, BYTE type = 1)
    {
        while (data.m_arStories.GetSize() < static_cast<int>(members.size()))
            AddStory(std::to_string(data.m_arStories.GetSize() + 1).append("F").c_str());
        RbBeamMerge* merge = new RbBeamMerge(&set);
        set.AddMerge(merge);
        for (size_t s = 0; s < members.size(); ++s) {
            RbBeamGroup* group = AddChain(*data.m_arStories[s], 1, 0.0, 1, type);
            for (auto& value : members[s])
                SetSpanRein(*group, value.first, value.second);
            merge->AddMerge(1, static_cast<short>(s));
        }
        return merge;
    }

    // The floors of each part of the division.
    static std::vector<std::vector<int>> Divide(RbMerge& merge, double tolerance)
    {
        RbFormGroup group;
        group.Initialize(&merge, 0);
        CArray<RbFormGroup*, RbFormGroup*> parts;
        group.DivideByGroup(tolerance, parts);
        std::vector<std::vector<int>> floors;
        for (int p = 0; p < parts.GetSize(); ++p) {
            floors.emplace_back();
            for (int m = 0; m < parts[p]->Count(); ++m)
                floors.back().push_back((*parts[p])[m].byFloor);
            delete parts[p];
        }
        group.UnInitialize();
        return floors;
    }

    void WriteIni(const std::string& text) { CIniReader::SetPathOverride(folder.Write("framepost.ini", text).c_str()); }
};

typedef std::vector<std::vector<int>> Parts;

}  // namespace

TEST_F(ReinAgreement, MembersAreDividedWhereTheirValuesDisagree)
{
    struct Case { std::vector<std::vector<std::pair<int, double>>> members; Parts parts; };
    const Case cases[] = {
        // The 95 member is the core; the 100 member is deferred and then joins.
        {{{{0, 100.0}, {1, 100.0}}, {{0, 95.0}, {1, 100.0}}}, {{1, 0}}},
        // The 90 member is the core; the 100 member lies above it and becomes a part of its own.
        {{{{0, 100.0}}, {{0, 90.0}}}, {{1}, {0}}},
        // No member inside the band: the first member stands in as the core.
        {{{{0, 100.0}}, {{0, 50.0}}}, {{0}, {1}}},
        // Missing design values (-1.0) put every member into the band of their index.
        {{{{0, -1.0}, {1, 10.0}}, {{0, -1.0}, {1, 10.0}}, {{0, -1.0}, {1, 10.0}}}, {{0, 1, 2}}},
        // All values zero: nothing disagrees.
        {{{}, {}, {}}, {{0, 1, 2}}},
        // The stand-in core 0 has the smaller first value; 1 is deferred, and joins because its
        // total lies near the sum of the maxima although its first value is not near theirs.
        {{{{0, 100.0}, {1, 100.0}, {2, 100.0}}, {{0, 112.0}, {1, 94.0}, {2, 94.0}}}, {{0, 1}}},
        // The rest of each level is divided again, the part below the core's maxima first.
        {{{{0, 10.0}}, {{0, 100.0}}, {{0, 1000.0}}, {{0, 50.0}}, {{0, 500.0}}, {{0, 95.0}}},
         {{0}, {1, 5}, {3}, {2}, {4}}},
        {{{{0, 100.0}}, {{0, 97.0}}, {{0, 60.0}}, {{0, 58.0}}, {{0, 140.0}}, {{0, 135.0}}, {{0, 20.0}}},
         {{0, 1}, {2, 3}, {6}, {5, 4}}},
        // A missing value (-1.0) makes that value's maximum -1.0 for every group holding it.
        {{{{0, -1.0}, {1, 100.0}}, {{0, 50.0}, {1, 98.0}}, {{0, -1.0}, {1, 60.0}}}, {{0}, {2}, {1}}},
        // Two alike members and one whose values cross theirs.
        {{{{0, 100.0}, {1, 100.0}}, {{0, 100.0}, {1, 100.0}}, {{0, 150.0}, {1, 20.0}}}, {{0, 1}, {2}}},
    };
    for (const Case& c : cases) {
        RbBeamMerge* merge = Merge(c.members);
        EXPECT_EQ(Divide(*merge, 0.1), c.parts);
        set.Empty(MERGE_BEAM);
        for (int s = 0; s < data.m_arStories.GetSize(); ++s) {
            data.m_arStories[s]->GetBeamGroupArray().DeleteAll();
            data.m_arStories[s]->GetBeamSpanArray().DeleteAll();
        }
    }
}

TEST_F(ReinAgreement, AGroupWithoutARunOrMembersHasNoParts)
{
    RbFormGroup group;
    group.UnInitialize();
    CArray<RbFormGroup*, RbFormGroup*> parts;
    EXPECT_EQ(group.DivideByGroup(0.1, parts), 0);
    RbFormGroup none;
    EXPECT_EQ(none.DivideByGroup(0.1, parts), 0);
    EXPECT_EQ(parts.GetSize(), 0);
    const RbFormGroup& view = none;
    EXPECT_EQ(view[3].byFloor, 255);
}

TEST_F(ReinAgreement, FrameBeamEnvelopesAreAmplifiedByTheFrameBeamFactors)
{
    WriteIni("[框架梁]\r\n支座负筋放大系数=1.2\r\n跨中正筋放大系数 = 1.1\r\n抗扭纵筋放大系数=1.5\r\n"
             "[次梁]\r\n支座负筋放大系数=2.0\r\n跨中正筋放大系数=3.0\r\n");
    const std::vector<std::pair<int, double>> a = {{0, 100.0}, {1, 50.0}, {2, 30.0}, {3, 80.0}, {6, 10.0}};
    const std::vector<std::pair<int, double>> b = {{0, 120.0}, {1, 40.0}, {2, 35.0}, {3, 60.0}, {6, 8.0}};
    RbBeamMerge* frame = Merge({a, b});
    frame->UpdateRein();
    ASSERT_EQ(frame->GetReinCount(), 1);
    const double expected[] = {144.0, 55.0, 35.0, 96.0, 0.0, 0.0, 15.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(frame->GetRein(i), expected[i], 1e-4) << i;

    // A secondary beam takes the other section and no torsion factor.
    set.Empty(MERGE_BEAM);
    for (int s = 0; s < 2; ++s) {
        data.m_arStories[s]->GetBeamGroupArray().DeleteAll();
        data.m_arStories[s]->GetBeamSpanArray().DeleteAll();
    }
    RbBeamMerge* secondary = Merge({a, b}, 2);
    secondary->UpdateRein();
    EXPECT_NEAR(secondary->GetRein(0), 240.0, 1e-4);
    EXPECT_NEAR(secondary->GetRein(1), 150.0, 1e-4);
    EXPECT_NEAR(secondary->GetRein(3), 160.0, 1e-4);
    EXPECT_NEAR(secondary->GetRein(6), 10.0, 1e-4);
}

TEST_F(ReinAgreement, MissingFactorsAreOneAndTextThatIsNoNumberIsZero)
{
    RbBeamMerge* merge = Merge({{{0, 100.0}, {1, 50.0}, {3, -1.0}}});
    merge->UpdateRein();   // no file
    EXPECT_NEAR(merge->GetRein(0), 100.0, 1e-4);
    EXPECT_NEAR(merge->GetRein(1), 50.0, 1e-4);

    WriteIni("[框架梁]\n支座负筋放大系数=abc\n跨中正筋放大系数=2\n");
    merge->UpdateRein();   // read afresh
    EXPECT_EQ(merge->GetRein(0), 0.0);
    EXPECT_NEAR(merge->GetRein(1), 100.0, 1e-4);
    EXPECT_EQ(merge->GetRein(3), -0.0);   // a missing value (-1.0) times the factor 0.0

    WriteIni("[框架梁]\n支座负筋放大系数=1.5\n");
    merge->UpdateRein();
    EXPECT_NEAR(merge->GetRein(3), -1.5, 1e-6);
}

TEST_F(ReinAgreement, TheValueEnvelopeKeepsTheLargestMagnitudeWithItsSign)
{
    RbBeamMerge* merge = Merge({{}, {}, {}});
    const double v2[] = {20.0, -30.0, 30.0};
    for (int s = 0; s < 3; ++s) {
        RbBeamGroup::SpanList spans;
        merge->GetMember(s)->GetBeams(&spans);
        spans[0]->SetV(2, v2[s]);
    }
    merge->UpdateRein();
    EXPECT_EQ(merge->GetV(2), -30.0);   // equal magnitudes keep the first met
}

TEST_F(ReinAgreement, ColumnEnvelopesTakeTheMaximaStoryByStoryWithoutFactors)
{
    WriteIni("[框架梁]\n支座负筋放大系数=9\n[次梁]\n支座负筋放大系数=9\n");
    for (int s = 0; s < 2; ++s) {
        for (double x : {0.0, 6000.0}) {
            RbColumn* column = AddColumnAt(*data.m_arStories[s], x, 0.0);
            column->SetType(1);
            column->SetRein(0, 1000.0 + 100.0 * s + x / 60.0);
            column->SetV(2, x == 0.0 ? -5.0 : 4.0);   // value 1 (the grade) must agree
        }
    }
    ASSERT_TRUE(set.MergeColumn(-1.0));
    ASSERT_EQ(set.GetColumnMergeSet().GetSize(), 1);
    RbColumnMerge& merge = *set.GetColumnMergeSet()[0];
    ASSERT_EQ(merge.GetReinValueCount(), 14);
    EXPECT_EQ(merge.GetRein(0), 1100.0);
    EXPECT_EQ(merge.GetRein(7), 1200.0);
    EXPECT_EQ(merge.GetV(2), -5.0);
    EXPECT_EQ(merge.GetV(7), -5.0);
}
