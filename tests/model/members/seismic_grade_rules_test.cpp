#include "model/kit/SeisGrade.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"

#include <gtest/gtest.h>

TEST(SeisGradeTexts, IndexIgnoresCase)
{
    struct Case { const char* text; int index; };
    const Case cases[] = {
        {"Non Seismic", 0}, {"non seismic", 0}, {"Grade I", 1}, {"GRADE ii", 2}, {"Grade III", 3},
        {"grade iv", 4}, {"", -1}, {"Grade V", -1}, {"Grade I ", -1}, {"一级", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeisGradeIndex(c.text), c.index) << c.text;
        EXPECT_EQ(IsSeisGradeName(c.text), c.index >= 0 ? 1 : 0) << c.text;
    }
    for (int i = 0; i < kSeisGradeCount; ++i)
        EXPECT_EQ(SeisGradeIndex(SeisGradeName(i)), i);
    EXPECT_EQ(SeisGradeName(5), nullptr);
}

// The two classes keep different rules: a wall with the flag set always takes the index, -1 for a
// text that is no grade; a spandrel takes it only for a grade name.
TEST(SetSeisGrade, WallAndSpandrelRules)
{
    struct Case { const char* text; int flag; double wallV1; double spandrelV1; };
    const Case cases[] = {
        {"grade iii", 1, 3.0, 3.0},
        {"Grade II", 0, 9.0, 9.0},
        {"Special", 1, -1.0, 9.0},
        {"", 1, -1.0, 9.0},
        {"NON SEISMIC", 2, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        RbWall wall;
        RbSpandrel spandrel;
        wall.SetV(1, 9.0);
        spandrel.SetV(1, 9.0);
        wall.SetSeisGrade(c.text, c.flag);
        spandrel.SetSeisGrade(c.text, c.flag);
        EXPECT_EQ(wall.GetV(1), c.wallV1) << c.text;
        EXPECT_EQ(spandrel.GetV(1), c.spandrelV1) << c.text;
        EXPECT_EQ(wall.GetSeisGrade(), CString(c.text));   // stored as given
        EXPECT_EQ(spandrel.GetSeisGrade(), CString(c.text));
    }
}
