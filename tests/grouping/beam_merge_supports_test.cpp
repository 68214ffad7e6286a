// The support widths of a beam merge: per support position the narrowest column over its members,
// and the narrowest column of all.
#include "tests/grouping/GroupingFixture.h"

namespace {

class BeamMergeSupports : public GroupingTest
{
protected:
    // A two-span chain on each of two stories (500 mm columns at its three nodes), in one merge.
    BeamMergeSupports() : merge(new RbBeamMerge(&set))
    {
        for (int s = 0; s < 2; ++s) {
            AddChain(*AddStory(s == 0 ? "1F" : "2F"), 1, 0.0, 2);
            merge->AddMerge(1, static_cast<short>(s));
        }
        set.AddMerge(merge);
    }
    RbColumn* ColumnOf(int story, double x)
    {
        CMyArray<RbColumn*, RbColumn*>& columns = data.m_arStories[story]->GetColumnArray();
        return columns[columns.FindIndexByID(NodeAt(x, 0.0))];
    }
    std::vector<int> BraceWidths()
    {
        CArray<int, int> widths;
        merge->GetMinBraceWidth(widths);
        return std::vector<int>(widths.GetData(), widths.GetData() + widths.GetSize());
    }

    RbBeamMerge* merge;
};

}  // namespace

TEST_F(BeamMergeSupports, EachSupportTakesTheNarrowestColumnOverTheMembers)
{
    EXPECT_EQ(BraceWidths(), (std::vector<int>{500, 500, 500}));
    EXPECT_EQ(merge->GetMinColumnWidth(), 500);
    ColumnOf(1, 6000.0)->SetSize((300u << 16) | 400u);
    ColumnOf(0, 6000.0)->SetSize((500u << 16) | 400u);
    // Across the beam's direction the high half counts once the column is turned by 90 degrees.
    EXPECT_EQ(BraceWidths(), (std::vector<int>{500, 400, 500}));
    ColumnOf(1, 6000.0)->SetAngle(3.14159265358979323846 / 2);
    EXPECT_EQ(BraceWidths(), (std::vector<int>{500, 300, 500}));
}

TEST_F(BeamMergeSupports, AMissingColumnGivesMinusOneAtItsPosition)
{
    CMyArray<RbColumn*, RbColumn*>& columns = data.m_arStories[1]->GetColumnArray();
    RbColumn* last = ColumnOf(1, 12000.0);
    columns.RemoveAt(columns.FindElement(last));
    delete last;
    // The support is still one (the beam span holds it there); no column stands at it.
    const std::vector<int> widths = BraceWidths();
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[2], -1);

    RbBeamMerge none(&set);
    CArray<int, int> nothing;
    none.GetMinBraceWidth(nothing);
    EXPECT_EQ(nothing.GetSize(), 0);
    EXPECT_EQ(none.GetMinColumnWidth(), -1);
}
