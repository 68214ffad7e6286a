// The governing seismic grade of a set of walls and the decision between a constrained and a
// constructional edge member: rule by tall-building flag, structure type, grade, intensity and the
// bottom reinforced region (the reinforce stories and the one story above them).
#include "tests/wallcolumns/WallColumnFixture.h"

#include "wallcolumns/WallColumnSeisGrade.h"

#include <vector>

namespace {

class EdgeMemberKind : public WallColumnTest
{
protected:
    // Every call adds another wall with the same name and place to the story; the tests use the
    // returned pointers, and only the grade differs.
    RbWall* GradedWall(const char* grade)
    {
        WallTraits traits;
        traits.grade = grade;
        return AddBriefWall(*story, "Q", CPoint2d(0, 0), CPoint2d(1000, 0), traits);
    }
};

}  // namespace

TEST_F(EdgeMemberKind, MostSevereGradeOfWalls)
{
    // Grades match in any letter case and come back in one fixed spelling. Non Seismic yields to
    // any numbered grade, and a list without a known grade gives an empty text.
    struct Case { std::vector<const char*> grades; const char* expected; };
    const std::vector<Case> cases = {
        {{"Grade III", "grade i"}, "Grade I"},   // as the model writes it
        {{"Non Seismic", "grade iv"}, "Grade IV"},
        {{"GRADE II", "Grade III", "Non Seismic"}, "Grade II"},
        {{"non seismic"}, "Non Seismic"},
        {{"一级", "Grade V", ""}, ""},
        {{}, ""},
    };
    RbWallColumnBuilder builder(&data, 0);
    for (const Case& c : cases) {
        CArray<RbWall*, RbWall*> walls;
        std::vector<RbWall*> list;
        for (const char* grade : c.grades) {
            walls.Add(GradedWall(grade));
            list.push_back(walls[walls.GetSize() - 1]);
        }
        EXPECT_EQ(MaxSeisGradeOfWalls(walls), CString(c.expected)) << c.expected;
        // The array version and the pointer-and-count version must agree, the empty list included.
        EXPECT_EQ(builder.MaxSeisGradeOfWallList(list.data(), static_cast<LONG>(list.size())), CString(c.expected));
    }
}

TEST_F(EdgeMemberKind, GradeIndexOfTheWallsGiven)
{
    RbWall* third = GradedWall("Grade III");
    RbWall* first = GradedWall("grade i");
    RbWall* none = GradedWall("Non Seismic");
    RbWall* unknown = GradedWall("Grade V");
    // The first argument is the number of walls that follow. The grades here are 3, 1 and 0, and
    // the result is 1: the lowest number above zero wins, so this is not a plain minimum. Zero is
    // returned when the only wall is non-seismic, and -1 when no grade can be read.
    EXPECT_EQ(WallColumnSeisGrade(3, third, first, none), 1);
    EXPECT_EQ(WallColumnSeisGrade(2, third, none), 3);
    EXPECT_EQ(WallColumnSeisGrade(1, none), 0);
    EXPECT_EQ(WallColumnSeisGrade(1, unknown), -1);
    EXPECT_EQ(WallColumnSeisGrade(1, static_cast<RbWall*>(nullptr)), -1);
    EXPECT_EQ(WallColumnSeisGrade(0), -1);
}

TEST_F(EdgeMemberKind, DecisionByFlagTypeGradeIntensityAndRegion)
{
    // 1F and 2F are reinforce stories: 3F, right above them, still counts; 4F does not.
    story->SetReinforce(1);
    // Stories are added from the bottom up, since the rule depends on which one lies directly
    // above the highest reinforce story.
    AddStory("2F")->SetReinforce(1);
    AddStory("3F");
    AddStory("4F");
    struct Case { int tall; LONG type; const char* grade; int intensity; const char* story; LONG kind; };
    const Case cases[] = {
        {1, 2, "Grade II", 8, "1F", 1}, {1, 2, "Grade III", 8, "1F", 2}, {1, 2, "grade i", 7, "3f", 1},
        {1, 2, "Grade I", 8, "4F", 2}, {1, 0, "Grade I", 8, "2F", 1},   // the tall flag rules any type
        {0, 2, "Grade I", 7, "1F", 2}, {0, 2, "Grade I", 8, "1F", 1}, {0, 2, "Grade I", 9, "3F", 1},
        {0, 2, "Grade I", 9, "4F", 2}, {0, 2, "Grade II", 6, "2F", 1}, {0, 2, "Grade II", 8, "4F", 2},
        {0, 2, "Grade III", 8, "1F", 2}, {0, 2, "", 8, "1F", 2},
        {0, 1, "grade ii", 8, "1F", 1}, {0, 1, "Grade I", 7, "1F", 1}, {0, 1, "Grade IV", 8, "1F", 2},
        {0, 1, "Grade I", 8, "4F", 2},
        {0, 0, "Grade I", 8, "1F", -1}, {0, 3, "Grade III", 8, "4F", -1},
    };
    RbWallColumnBuilder builder(&data, 0);
    for (const Case& c : cases) {
        // The type changes after the builder was made, so the builder has to read it from the data
        // at each decision instead of keeping an early copy.
        data.SetStructType(c.type);
        EXPECT_EQ(builder.DecideEdgeMemberKind(c.tall, c.grade, c.intensity, c.story), c.kind)
            << c.tall << " " << c.type << " " << c.grade << " " << c.intensity << " " << c.story;
    }
}

TEST_F(EdgeMemberKind, OnlyTheStoryRightAboveTheHighestReinforceStoryJoinsTheRegion)
{
    // The first story stays unreinforced here, so the region is 2F and 3F and does not reach down
    // to the ground.
    AddStory("2F")->SetReinforce(1);
    AddStory("3F");
    AddStory("4F");
    RbWallColumnBuilder builder(&data, 0);
    EXPECT_EQ(builder.DecideEdgeMemberKind(1, "Grade I", 8, "2F"), 1);
    EXPECT_EQ(builder.DecideEdgeMemberKind(1, "Grade I", 8, "3F"), 1);
    EXPECT_EQ(builder.DecideEdgeMemberKind(1, "Grade I", 8, "4F"), 2);
    EXPECT_EQ(builder.DecideEdgeMemberKind(1, "Grade I", 8, "1F"), 2);   // below the region, not reinforced
}

TEST_F(EdgeMemberKind, AxialRatioIsAboveEveryLimit)
{
    RbWallColumnBuilder builder(&data, 0);
    EXPECT_DOUBLE_EQ(builder.EdgeAxialRatio("Grade I", 8), 1.2);
    // For the same grade the ratio drops from 1.2 at intensity 8 to 1.1 at 9, and the lower-case
    // grade is accepted.
    EXPECT_DOUBLE_EQ(builder.EdgeAxialRatio("grade i", 9), 1.1);
    EXPECT_DOUBLE_EQ(builder.EdgeAxialRatio("Grade II", 7), 1.3);
}

TEST_F(EdgeMemberKind, NamesCountAcrossBothPrefixes)
{
    RbWallColumnBuilder builder(&data, 0);
    EXPECT_EQ(builder.MakeEdgeMemberName(1), CString("YAZ<1>"));
    EXPECT_EQ(builder.MakeEdgeMemberName(2), CString("GAZ<2>"));
    // An undecided kind of -1 takes the GAZ prefix too and still uses up a number, so no number
    // repeats under either prefix.
    EXPECT_EQ(builder.MakeEdgeMemberName(-1), CString("GAZ<3>"));
    EXPECT_EQ(builder.GetNameCounter(), 3);
    // The start value is the last number already used: 40 makes the next name 41, so a later
    // builder can carry on from an earlier one's counter.
    RbWallColumnBuilder later(&data, 40);
    EXPECT_EQ(later.MakeEdgeMemberName(1), CString("YAZ<41>"));
}
