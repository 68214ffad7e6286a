// The code rules of both rule sets: minimum As of constrained and constructional members, lc from the
// code table and of every shape, the stirrup ratio, and the -1.0 answers for inputs without a value.
#include "tests/wallcolumns/WallColumnFixture.h"

#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"

namespace {

// Areas of six bars: 6 x pi x 16² / 4 = 1206.37 and 6 x pi x 14² / 4 = 923.63. The GG rule set
// uses them as a floor for constrained members, the first at grade 1 and the second at grade 2.
const double kSixBars16 = 1206.3715789784806;
const double kSixBars14 = 923.6282401553991;

}  // namespace

// The expected minimum is the largest of the grade's ratio times Ac (0.012 at grade 1, 0.010 at
// grade 2), the Asw passed in and, in GG alone, the six-bar area.
TEST(EdgeMinAs, ConstrainedMembersInBothRuleSets)
{
    struct Case { LONG k, g; double ac, asw, kz, gg; };
    // For example, Ac 50000 at grade 2 gives 0.010 x 50000 = 500 in KZ, which GG lifts to 923.63;
    // with an Asw of 950, that value beats both and the two sets agree.
    const Case cases[] = {
        {1, 1, 100000, 500, 1200, kSixBars16},
        {1, 1, 200000, 0, 2400, 2400},
        {1, 1, 100000, 1500, 1500, 1500},
        {1, 2, 100000, 0, 1000, 1000},
        {1, 1, 50000, 0, 600, kSixBars16},
        {1, 2, 50000, 0, 500, kSixBars14},
        {1, 2, 50000, 950, 950, 950},
        // Grades without a ratio and kinds other than 1 and 2.
        {1, 3, 100000, 0, -1.0, -1.0}, {1, 4, 100000, 0, -1.0, -1.0}, {1, 0, 100000, 0, -1.0, -1.0},
        {1, -1, 100000, 0, -1.0, -1.0}, {0, 1, 100000, 0, -1.0, -1.0}, {3, 1, 100000, 0, -1.0, -1.0},
        {-1, 1, 100000, 0, -1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << " g " << c.g << " Ac " << c.ac << " Asw " << c.asw);
        // A null element is enough for the kinds listed here. Kind 2 takes its minimum from the
        // element's walls, so it is tested on a real element in
        // SlendernessOfTheWallsPicksTheClass.
        EXPECT_DOUBLE_EQ(EdgeMinAsKZ(c.k, c.g, c.ac, c.asw, 0, nullptr), c.kz);
        EXPECT_DOUBLE_EQ(EdgeMinAsGG(c.k, c.g, c.ac, c.asw, 0, nullptr), c.gg);
        // The first argument of EdgeMinAs selects the rule set, 0 for KZ and 1 for GG.
        EXPECT_DOUBLE_EQ(EdgeMinAs(0, c.k, c.g, c.ac, c.asw, 0, nullptr), c.kz);
        EXPECT_DOUBLE_EQ(EdgeMinAs(1, c.k, c.g, c.ac, c.asw, 0, nullptr), c.gg);
    }
}

// A constructional member's ratio comes from its walls' slenderness, the tall-building flag, the
// story's reinforce flag and the grade, and is never below the story's rov.
class ConstructionalMinAsTest : public WallColumnTest
{
protected:
    // Each call adds one more wall and element to the same story, so a test can reach earlier
    // elements by index in call order. The wall keeps the default thickness of 200, which makes
    // its slenderness length / 200.
    RbRectWallColumn* ElementOnWall(double length, int concrete = 30)
    {
        WallTraits traits;
        traits.concrete = concrete;
        RbWall* wall = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(length, 0), traits);
        RbWallColumnBuilder builder(&data, 0);
        return builder.BuildRectWallColumn(1, wall, 2, "1F", CPoint2d(0, 0), 1);
    }
};

// The class is passed in directly here, so the slenderness of the 3000 wall does not choose the
// row. Concrete 30 keeps the high-strength raise out of the figures.
TEST_F(ConstructionalMinAsTest, RatioByClassTallFlagReinforceAndGrade)
{
    RbRectWallColumn* element = ElementOnWall(3000);
    ASSERT_NE(element, nullptr);
    struct Case { int c, tall, reinforce; double rho[6]; };   // g = 1, 2, 3, 4, 0, -1
    // Class 1 in a tall building ignores the grade, even 0 and -1. A ratio of 0 means that the
    // table asks for nothing, and the minimum is then 0 because no rov has been set yet.
    const Case cases[] = {
        {0, 1, 0, {0.012, 0.010, 0.009, 0.008, 0, 0}},
        {0, 1, 1, {0.012, 0.010, 0.009, 0.008, 0, 0}},
        {0, 0, 1, {0.008, 0.008, 0.008, 0.008, 0, 0}},
        {1, 1, 1, {0.012, 0.012, 0.012, 0.012, 0.012, 0.012}},
        {1, 1, 0, {0.010, 0.010, 0.010, 0.010, 0.010, 0.010}},
        {1, 0, 1, {0.010, 0.008, 0.005, 0.005, 0, 0}},
        {1, 0, 0, {0, 0, 0, 0, 0, 0}},
        {2, 1, 1, {0, 0, 0.005, 0.005, 0, 0}},
        {2, 1, 0, {0.008, 0.006, 0.004, 0.004, 0, 0}},
        {2, 0, 1, {0.010, 0.008, 0.005, 0.005, 0, 0}},
        {2, 0, 0, {0, 0, 0, 0, 0, 0}},
    };
    const LONG grades[6] = {1, 2, 3, 4, 0, -1};
    for (const Case& c : cases) {
        // The tall flag is not an argument of the function; it is state of the data object and
        // must be set before the calls of each row.
        data.SetTallBuilding(c.tall);
        for (int j = 0; j < 6; ++j) {
            SCOPED_TRACE(testing::Message() << "class " << c.c << " tall " << c.tall << " reinforce "
                                            << c.reinforce << " g " << grades[j]);
            EXPECT_NEAR(ConstructionalMinAsByClass(grades[j], 100000, c.reinforce, element, c.c),
                        c.rho[j] * 100000, 1e-9);
        }
    }
    // The story's rov is the least ratio.
    story->SetRov(0.005f);
    data.SetTallBuilding(0);
    // The table gives 0 here, so rov decides. The expected value multiplies the float itself:
    // 0.005f x 100000 is about 499.99999, which differs from 500 by more than the tolerance of
    // 1e-6.
    EXPECT_NEAR(ConstructionalMinAsByClass(1, 100000, 0, element, 2), 0.005f * 100000.0, 1e-6);
    // The class 0 ratio of 0.008 stays above rov, so the result is 800 and not 500: rov is a
    // floor, not an addition.
    EXPECT_NEAR(ConstructionalMinAsByClass(1, 100000, 0, element, 0), 800, 1e-9);
}

TEST_F(ConstructionalMinAsTest, HighStrengthConcreteRaisesTheClassZeroRatio)
{
    RbRectWallColumn* element = ElementOnWall(1000, 65);   // 1000 / 200 = 5: class 0
    data.SetTallBuilding(1);
    // Concrete 65 lifts the tall, grade 1 ratio from 0.012 to 0.013, hence 1300 instead of 1200.
    EXPECT_NEAR(ConstructionalMinAsByClass(1, 100000, 0, element, 0), 1300, 1e-9);
    EXPECT_NEAR(ConstructionalMinAsByClass(1, 100000, 0, element, 2), 800, 1e-9);   // class 2: no raise
    // This call works out the class from the wall itself. An Asw of 5000 would win for a
    // constrained member, but here the result stays 1300.
    EXPECT_NEAR(ConstructionalMinAs(1, 100000, 5000, 0, element), 1300, 1e-9);      // Asw plays no part
}

TEST_F(ConstructionalMinAsTest, SlendernessOfTheWallsPicksTheClass)
{
    // Not tall, reinforce story: class 0 gives 0.008, class 1 and 2 the grade-1 row 0.010.
    struct Case { double length; double rho; };
    // The limit of class 0 is inclusive: 1000 / 200 = 5 still belongs to it, while 1001 / 200 =
    // 5.005 does not. Classes 1 and 2 share 0.010 at grade 1, so these rows cannot tell them
    // apart.
    const Case cases[] = {{1000, 0.008}, {1001, 0.010}, {1600, 0.010}, {3000, 0.010}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        RbRectWallColumn* element = ElementOnWall(c.length);
        EXPECT_NEAR(ConstructionalMinAs(1, 100000, 0, 1, element), c.rho * 100000, 1e-9);
    }
    // Outside the reinforce stories a slender wall of a structure that is not tall needs only rov.
    story->SetRov(0.0025f);
    // Index 3 is the element of the last loop pass, on the 3000 wall. Its table ratio is 0 without
    // the reinforce flag, leaving rov to give about 250.
    EXPECT_NEAR(ConstructionalMinAs(1, 100000, 0, 0, story->GetRectWallColumnArray()[3]), 0.0025f * 100000.0, 1e-6);
    // Through the rule sets a kind-2 member takes the constructional minimum.
    EXPECT_NEAR(EdgeMinAsKZ(2, 1, 100000, 0, 1, story->GetRectWallColumnArray()[3]), 1000, 1e-9);
}

// The two rule sets differ only for grade 1 at 7, where KZ has no value and GG uses the same
// factor as at 8.
TEST(LcRules, CodeTableInBothRuleSets)
{
    struct Case { int s; LONG g; int i; double kz, gg; };   // factors of hw
    const Case cases[] = {
        {1, 1, 9, 0.25, 0.25}, {1, 1, 8, 0.20, 0.20}, {1, 1, 7, -1, 0.20}, {1, 2, 6, 0.20, 0.20},
        {2, 1, 9, 0.20, 0.20}, {2, 1, 8, 0.15, 0.15}, {2, 1, 7, -1, 0.15}, {2, 2, 9, 0.15, 0.15},
        {1, 3, 8, -1, -1}, {2, 4, 8, -1, -1}, {1, 0, 8, -1, -1}, {3, 1, 8, -1, -1}, {0, 2, 8, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " g " << c.g << " i " << c.i);
        // A negative factor marks a missing entry, for which the function returns plain -1.0; it
        // must not be scaled by the 3000 of hw. A real entry is scaled, so 0.25 gives 750.
        EXPECT_DOUBLE_EQ(TableLcKZ(c.s, c.g, c.i, 3000), c.kz < 0 ? -1.0 : c.kz * 3000);
        EXPECT_DOUBLE_EQ(TableLcGG(c.s, c.g, c.i, 3000), c.gg < 0 ? -1.0 : c.gg * 3000);
    }
}

// The rules run while the table is being built, and the loop only compares results. A missing
// table value of -1.0 drops out because the other bounds are larger: the rect at grade 1 and 7
// falls back to 450 in KZ, while GG has 0.20 x 5000 = 1000.
TEST(LcRules, ShapeRulesTakeTheLargestBound)
{
    struct Case { const char* what; double kz, gg, expectedKz, expectedGg; };
    // Several rows are pairs in which one input moves the table factor from 0.20 to 0.15.
    // Lengthening the flange from 500 to 700, for instance, lowers lc from 0.20 x 5000 = 1000 to
    // 0.15 x 5000 = 750.
    const Case cases[] = {
        {"rect: 450 bound", RectLcKZ(1, 8, 1000, 200), RectLcGG(1, 8, 1000, 200), 450, 450},
        {"rect: table", RectLcKZ(1, 8, 5000, 300), RectLcGG(1, 8, 5000, 300), 1000, 1000},
        {"rect: 1.5 bw", RectLcKZ(3, 8, 5000, 400), RectLcGG(3, 8, 5000, 400), 600, 600},
        {"rect: grade 1 at 7", RectLcKZ(1, 7, 5000, 200), RectLcGG(1, 7, 5000, 200), 450, 1000},
        {"flange: short flange, s 1", FlangeLcKZ(1, 8, 200, 5000, 200, 500), FlangeLcGG(1, 8, 200, 5000, 200, 500), 1000, 1000},
        {"flange: bf + 300", FlangeLcKZ(1, 8, 200, 1000, 200, 500), FlangeLcGG(1, 8, 200, 1000, 200, 500), 500, 500},
        {"flange: effective, s 2", FlangeLcKZ(1, 8, 200, 5000, 200, 700), FlangeLcGG(1, 8, 200, 5000, 200, 700), 750, 750},
        {"two flanges: s 1", TwoFlangeLcKZ(1, 8, 200, 5000, 200, 300, 250, 300), TwoFlangeLcGG(1, 8, 200, 5000, 200, 300, 250, 300), 1000, 1000},
        {"two flanges: s 2", TwoFlangeLcKZ(1, 8, 200, 5000, 200, 300, 250, 400), TwoFlangeLcGG(1, 8, 200, 5000, 200, 300, 250, 400), 750, 750},
        {"two flanges: thicker + 300", TwoFlangeLcKZ(1, 8, 200, 1000, 200, 300, 400, 300), TwoFlangeLcGG(1, 8, 200, 1000, 200, 300, 400, 300), 700, 700},
        {"column: end column, c1 + 300", ColumnLcKZ(1, 8, 200, 4000, 500, 600), ColumnLcGG(1, 8, 200, 4000, 500, 600), 800, 800},
        {"column: small column, s 1", ColumnLcKZ(1, 8, 400, 6000, 500, 600), ColumnLcGG(1, 8, 400, 6000, 500, 600), 1200, 1200},
        {"column: grade 1 at 7", ColumnLcKZ(1, 7, 400, 8000, 500, 600), ColumnLcGG(1, 7, 400, 8000, 500, 600), 800, 1600},
        {"column flange: s 1", ColumnFlangeLcKZ(1, 8, 400, 6000, 200, 500, 500, 600), ColumnFlangeLcGG(1, 8, 400, 6000, 200, 500, 500, 600), 1200, 1200},
        {"column flange: flange, s 2", ColumnFlangeLcKZ(1, 8, 400, 6000, 200, 700, 500, 600), ColumnFlangeLcGG(1, 8, 400, 6000, 200, 700, 500, 600), 900, 900},
        {"column flange: column, s 2", ColumnFlangeLcKZ(1, 8, 200, 6000, 200, 500, 500, 600), ColumnFlangeLcGG(1, 8, 200, 6000, 200, 500, 500, 600), 900, 900},
        {"column two flanges: s 1", ColumnTwoFlangeLcKZ(1, 8, 400, 6000, 500, 600, 300, 200, 300, 250), ColumnTwoFlangeLcGG(1, 8, 400, 6000, 500, 600, 300, 200, 300, 250), 1200, 1200},
        {"column two flanges: s 2", ColumnTwoFlangeLcKZ(1, 8, 400, 6000, 500, 600, 300, 200, 400, 250), ColumnTwoFlangeLcGG(1, 8, 400, 6000, 500, 600, 300, 200, 400, 250), 900, 900},
        {"no grade: bounds only", ColumnLcKZ(3, 8, 400, 6000, 100, 100), ColumnLcGG(-1, 8, 400, 6000, 100, 100), 600, 600},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.kz, c.expectedKz) << c.what;
        EXPECT_DOUBLE_EQ(c.gg, c.expectedGg) << c.what;
    }
}

TEST(StirrupRules, RatioAndKinds)
{
    EXPECT_DOUBLE_EQ(StirrupRatio(14.3, 400, 0.2), 0.2 * 14.3 / 360);   // fyv counts at most 360
    EXPECT_DOUBLE_EQ(StirrupRatio(14.3, 210, 0.2), 0.2 * 14.3 / 210);
    struct Case { LONG k; double kz, gg; };   // λv
    // Kind 2 is where the sets part: at strength 300, KZ gives 0.2 x 14.3 / 300 = 0.00953 and GG
    // half of that. Other kinds return -1.0.
    const Case cases[] = {{1, 0.2, 0.2}, {2, 0.2, 0.1}, {0, -1, -1}, {3, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_DOUBLE_EQ(EdgeAsvKZ(c.k, 14.3, 300), c.kz < 0 ? -1.0 : c.kz * 14.3 / 300);
        EXPECT_DOUBLE_EQ(EdgeAsvGG(c.k, 14.3, 300), c.gg < 0 ? -1.0 : c.gg * 14.3 / 300);
        EXPECT_DOUBLE_EQ(EdgeAsv(0, c.k, 14.3, 300), EdgeAsvKZ(c.k, 14.3, 300));
        EXPECT_DOUBLE_EQ(EdgeAsv(1, c.k, 14.3, 300), EdgeAsvGG(c.k, 14.3, 300));
    }
    // Values outside the tables go in as they are.
    EXPECT_DOUBLE_EQ(EdgeAsvKZ(1, -1.0, 300), -0.2 / 300);
}

TEST_F(WallColumnTest, WallStrengthsComeFromItsGradeAndSectionRecord)
{
    struct Case { int degree; double fyv; };
    const Case cases[] = {{1, 210}, {2, 300}, {3, 360}, {4, 360}, {0, -1}, {5, -1}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(StirrupDesignStrength(c.degree), c.fyv) << c.degree;

    // The bar and stirrup degrees differ on purpose: stirrup degree 2 gives 300, whereas bar
    // degree 3 would give 360 and the fixture's record "Q" 210.
    AddSection("Q300", 3, 2);
    WallTraits traits;
    traits.section = "q300";   // records are found ignoring case
    traits.concrete = 35;
    RbWall* wall = AddBriefWall(*story, "Q1", CPoint2d(0, 0), CPoint2d(3000, 0), traits);
    EXPECT_DOUBLE_EQ(WallStirrupFyv(*wall), 300);
    EXPECT_DOUBLE_EQ(WallConcreteFc(*wall), 16.7);
    // The strengths are looked up at each call, so changing the wall's section name or concrete
    // shows in the next result.
    wall->SetSectionName("NONE");   // no record: degree 0
    EXPECT_DOUBLE_EQ(WallStirrupFyv(*wall), -1.0);
    wall->SetConcreteMat(90);
    EXPECT_DOUBLE_EQ(WallConcreteFc(*wall), -1.0);
}
