// The queries of a form group over the values of one merge's members, and its set operations on
// member identities: what a division or a host's own grouping of the members builds on.
#include "grouping/RbFormGroup.h"
#include "tests/grouping/GroupingFixture.h"

namespace {

// The protected queries and operators of the form group, in the open for the test.
class FormGroupProbe : public RbFormGroup
{
public:
    FormGroupProbe() {}
    explicit FormGroupProbe(std::vector<std::pair<int, int>> members)   // (floor, id)
    {
        for (auto& m : members) {
            tagTAG_ID id;
            id.byFloor = static_cast<BYTE>(m.first);
            id.nID = m.second;
            *this |= RbFormGroup(id);
        }
    }
    using RbFormGroup::Average;
    using RbFormGroup::GroupBy;
    using RbFormGroup::Maximun;
    using RbFormGroup::Minimum;
    using RbFormGroup::Total;
    using RbFormGroup::operator|=;
    using RbFormGroup::operator+=;
    using RbFormGroup::operator&=;
    using RbFormGroup::operator^=;
    using RbFormGroup::operator==;

    std::vector<std::pair<int, int>> Members() const
    {
        std::vector<std::pair<int, int>> members;
        for (int i = 0; i < Count(); ++i)
            members.push_back({(*this)[i].byFloor, (*this)[i].nID});
        return members;
    }
};

typedef std::vector<std::pair<int, int>> Members;

// One one-span beam group (id 1) per story, its span given value 0 and value 1 of each member.
class FormGroupQueries : public GroupingTest
{
protected:
    void Build(std::vector<std::pair<double, double>> values)
    {
        RbBeamMerge* merge = new RbBeamMerge(&set);
        set.AddMerge(merge);
        for (size_t s = 0; s < values.size(); ++s) {
            RbBeamGroup* group = AddChain(*AddStory(std::to_string(s + 1).append("F").c_str()), 1, 0.0, 1);
            SetSpanRein(*group, 0, values[s].first);
            SetSpanRein(*group, 1, values[s].second);
            merge->AddMerge(1, static_cast<short>(s));
        }
        ASSERT_EQ(all.Initialize(merge, 0), static_cast<int>(values.size()));
    }
    ~FormGroupQueries() override { all.UnInitialize(); }

    FormGroupProbe all;
};

}  // namespace

TEST_F(FormGroupQueries, ValueQueriesOverTheMembers)
{
    Build({{100.0, 2.0}, {95.0, -1.0}, {60.0, 200000.0}});
    EXPECT_FLOAT_EQ(all.Average(0), 85.0f);
    EXPECT_FLOAT_EQ(all.Maximun(0), 100.0f);
    EXPECT_FLOAT_EQ(all.Maximun(1), -1.0f);   // a missing design value marks the whole index
    EXPECT_FLOAT_EQ(all.Minimum(0), 60.0f);
    EXPECT_FLOAT_EQ(all.Minimum(1), -1.0f);
    EXPECT_FLOAT_EQ(all.Total(), 100.0f + 2.0f + 95.0f - 1.0f + 60.0f + 200000.0f);
    // Values past 100000 are no minimum; a group without members has none either.
    FormGroupProbe last(Members{{2, 1}}), none;
    EXPECT_FLOAT_EQ(last.Minimum(1), 100000.0f);
    EXPECT_FLOAT_EQ(none.Minimum(0), 100000.0f);
    EXPECT_FLOAT_EQ(none.Maximun(0), 0.0f);
    EXPECT_FLOAT_EQ(none.Total(), 0.0f);
    // An index outside the member's values (11 per span).
    for (int i : {-1, 11}) {
        EXPECT_FLOAT_EQ(all.Average(i), -1.0f) << i;
        EXPECT_FLOAT_EQ(all.Maximun(i), -1.0f) << i;
        EXPECT_FLOAT_EQ(all.Minimum(i), -1.0f) << i;
    }
}

TEST_F(FormGroupQueries, GroupByTakesTheBandAboveLoUpToHi)
{
    // 100.000005 is stored as the float just above 100; 100.00002 lies beyond the band's edge.
    Build({{90.0, 0.0}, {95.0, 0.0}, {100.000005, 0.0}, {100.00002, 0.0}, {99.0, 0.0}});
    FormGroupProbe band(Members{{7, 7}});   // emptied first
    EXPECT_EQ(all.GroupBy(90.0f, 100.0f, 0, band), 3);
    EXPECT_EQ(band.Members(), (Members{{1, 1}, {2, 1}, {4, 1}}));
    EXPECT_EQ(all.GroupBy(100.0f, 90.0f, 0, band), 0);
    EXPECT_EQ(band.Count(), 0);
}

TEST(FormGroupSets, SetOperationsKeepTheLeftOrderAndTellFloorsApart)
{
    const Members left = {{0, 1}, {1, 1}, {0, 2}, {2, 3}};
    const FormGroupProbe right(Members{{2, 3}, {1, 2}, {0, 1}});   // {1, 2} differs from {0, 2} by floor
    struct Case { const char* op; Members result; };
    const Case cases[] = {
        {"|=", {{0, 1}, {1, 1}, {0, 2}, {2, 3}, {1, 2}}},
        {"+=", {{0, 1}, {1, 1}, {0, 2}, {2, 3}, {1, 2}}},
        {"&=", {{0, 1}, {2, 3}}},
        {"^=", {{1, 1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        FormGroupProbe group(left);
        const std::string op = c.op;
        if (op == "|=") group |= right;
        if (op == "+=") group += right;
        if (op == "&=") group &= right;
        if (op == "^=") group ^= right;
        EXPECT_EQ(group.Members(), c.result) << c.op;
    }
    EXPECT_EQ(FormGroupProbe(Members{{0, 1}, {2, 3}}) == FormGroupProbe(Members{{2, 3}, {0, 1}}), 1);
    EXPECT_EQ(FormGroupProbe(Members{{0, 1}, {2, 3}}) == FormGroupProbe(Members{{0, 1}, {1, 3}}), 0);
    EXPECT_EQ(FormGroupProbe(Members{{0, 1}}) == FormGroupProbe(Members{{0, 1}, {1, 3}}), 0);
    EXPECT_EQ(FormGroupProbe() == FormGroupProbe(), 1);
    // Equal counts are not enough: a member held twice leaves another out.
    FormGroupProbe twice(Members{{0, 1}, {0, 2}});
    twice[1] = twice[0];
    const FormGroupProbe pair(Members{{0, 1}, {0, 2}});
    EXPECT_EQ(twice == pair, 0);
    EXPECT_EQ(pair == twice, 0);
}
