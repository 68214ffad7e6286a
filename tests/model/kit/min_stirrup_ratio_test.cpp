/*
 * Checks the minimum stirrup ratio for columns, and the concrete and rebar strengths by grade and
 * degree. Each row of the case table holds one set of arguments for CalcMinRowDens and the ratio
 * it must return, with -1 for input that has no ratio. Expected values are written as coefficient
 * × fc / fyv where the formula governs, and as plain numbers where a fixed value does.
 */
#include "model/kit/MaterialTables.h"

#include <gtest/gtest.h>

namespace {

struct RatioCase
{
    // Printed when a row fails, so it has to tell the row apart from the others.
    const char* what;
    double n;
    int concrete;
    int stirrupDegree;
    double shearSpan;
    int seisGrade;
    int columnType;
    const char* latReinf;
    int intensity;
    double expected;
};

// λv × fc / fyv, fc never below C35's 16.7.
const double kFc35 = 16.7;
// The C30 rows use 16.7 because their own fc, 14.3, is below that floor; 19.1 is above it and
// stays.
const double kFc40 = 19.1;

const RatioCase kCases[] = {
    {"grade I, n between bounds uses the next bound", 0.45, 30, 1, 3.0, 1, 0, "Ties", 8, 0.13 * kFc35 / 210.0},
    {"n exactly on a bound uses that bound", 0.3, 30, 1, 3.0, 1, 0, "Ties", 8, 0.10 * kFc35 / 210.0},
    {"C40 keeps its own fc", 0.5, 40, 2, 3.0, 2, 0, "Ties", 8, 0.11 * kFc40 / 300.0},
    {"tied column raised to grade I minimum", 0.3, 30, 3, 3.0, 1, 1, "Ties", 8, 0.008},
    {"tied column raised to grade II minimum", 0.3, 30, 3, 3.0, 2, 1, "Ties", 8, 0.006},
    {"tied column raised to grade III minimum", 0.3, 30, 3, 3.0, 3, 1, "Ties", 8, 0.004},
    {"short column at intensity 8", 0.45, 30, 1, 1.5, 1, 1, "Ties", 8, 0.012},
    {"short column at intensity 9", 0.45, 30, 1, 1.5, 1, 1, "Ties", 9, 0.015},
    {"shear span exactly 2.0 counts as short", 0.45, 30, 1, 2.0, 1, 1, "Ties", 8, 0.012},
    {"grade I above 0.9 is outside the table", 0.95, 30, 1, 3.0, 1, 1, "Ties", 8, -1.0},
    {"grade II at 1.05 uses its last bound", 1.05, 30, 1, 3.0, 2, 0, "Ties", 8, 0.24 * kFc35 / 210.0},
    {"grade II above 1.05 is outside the table", 1.06, 30, 1, 3.0, 2, 0, "Ties", 8, -1.0},
    {"grade III at 1.0", 1.0, 30, 1, 3.0, 3, 0, "Ties", 8, 0.20 * kFc35 / 210.0},
    {"spiral, grade I, any case", 0.45, 30, 1, 3.0, 1, 0, "SPIRAL", 8, 0.11 * kFc35 / 210.0},
    {"spiral, grade III at n 0.4", 0.4, 30, 1, 3.0, 3, 0, "Spiral", 8, 0.06 * kFc35 / 210.0},
    {"spiral, grade III above 0.4", 0.5, 30, 1, 3.0, 3, 0, "Spiral", 8, 0.07 * kFc35 / 210.0},
    {"grade IV is a flat 0.004", 0.95, 30, 1, 3.0, 4, 0, "Ties", 8, 0.004},
    {"grade IV short column", 0.95, 30, 1, 1.0, 4, 0, "Ties", 9, 0.015},
    {"concrete grade not tabled", 0.45, 32, 1, 3.0, 1, 0, "Ties", 8, -1.0},
    {"stirrup degree 0", 0.45, 30, 0, 3.0, 1, 0, "Ties", 8, -1.0},
    // Degree 4 (500 MPa) has no design strength in the table, so no ratio is found for it.
    {"stirrup degree 4", 0.45, 30, 4, 3.0, 1, 0, "Ties", 8, -1.0},
    {"seismic grade outside 1 to 4", 0.45, 30, 1, 3.0, 5, 0, "Ties", 8, -1.0},
};

} // namespace

TEST(MinStirrupRatio, FollowsTheCodeTable)
{
    for (const RatioCase& c : kCases) {
        // The fifth argument is 1 for every row, so these cases say nothing about other values of
        // it.
        double rho = CalcMinRowDens(c.n, c.concrete, c.stirrupDegree, c.shearSpan, 1, c.seisGrade,
                                    c.columnType, c.latReinf, c.intensity);
        EXPECT_NEAR(rho, c.expected, 1e-12) << c.what;
    }
}

TEST(MaterialTables, StrengthsByGradeAndDegree)
{
    EXPECT_DOUBLE_EQ(GetConcreteFc(15), 7.2);
    EXPECT_DOUBLE_EQ(GetConcreteFc(30), 14.3);
    EXPECT_DOUBLE_EQ(GetConcreteFc(80), 35.9);
    // 32 lies between tabled grades and gives -1, not a neighbour's strength or an interpolated
    // one.
    EXPECT_DOUBLE_EQ(GetConcreteFc(32), -1.0);
    EXPECT_DOUBLE_EQ(GetConcreteFc(0), -1.0);
    EXPECT_DOUBLE_EQ(GetRebarFy(1), 210.0);
    EXPECT_DOUBLE_EQ(GetRebarFy(2), 300.0);
    EXPECT_DOUBLE_EQ(GetRebarFy(3), 360.0);
    EXPECT_DOUBLE_EQ(GetRebarFy(0), -1.0);
    EXPECT_DOUBLE_EQ(GetRebarFy(4), -1.0);
}
