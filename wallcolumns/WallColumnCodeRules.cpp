/*
 * Turns grade, intensity, member kind and plan sizes into a boundary element's least steel area,
 * edge length and stirrup ratio. Each length rule picks a section kind and a lower bound, then
 * leaves the rest to one shared maximum, so the two rule sets part only where a helper or the
 * stirrup rule tests the set. Constrained steel follows from the arguments alone, while
 * constructional steel also reads the element's walls, structure and owner. Nothing is stored
 * between calls.
 */
#include "wallcolumns/WallColumnCodeRules.h"

#include "model/kit/MaterialTables.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "wallcolumns/RbWallColumn.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>
#include <limits>

namespace {

// Six bars of 16 mm and six of 14 mm: the least a tall building's constrained member carries.
const double kGGMinAsGrade1 = 1206.3715789784806;
const double kGGMinAsGrade2 = 923.6282401553991;
const double kMinLc = 450.0;
const double kMaxConstructionalRatio = 0.05;

// Only grades 1 and 2 have a value. The result is the largest of the ratio's area, Asw and, for
// GG, the bar minimum: grade 1 with Ac 80000 and Asw 800 gives 960 under KZ but about 1206.4 under
// GG.
double ConstrainedMinAs(WallColumnRuleSet set, LONG g, double Ac, double Asw)
{
    double rho;
    if (g == 1)
        rho = 0.012;
    else if (g == 2)
        rho = 0.010;
    else
        return -1.0;
    double as = std::max(rho * Ac, -1.0);
    as = std::max(as, Asw);
    if (set == RULE_SET_GG)
        as = std::max(as, g == 1 ? kGGMinAsGrade1 : kGGMinAsGrade2);
    return as;
}

// The ratio of grade g from a row of four (grades 1 to 4) and the value of every other grade.
double GradeRatio(LONG g, const double (&row)[4], double other)
{
    return g >= 1 && g <= 4 ? row[g - 1] : other;
}

// Class 1 has its own values only in a tall building, where the grade plays no part; otherwise it
// shares the class 2 rows. A case without a value gives 0, not -1.0, so the caller's floor alone
// decides.
double ConstructionalRatio(LONG g, int tall, int reinforce, int c)
{
    static const double kClass0Tall[4] = {0.012, 0.010, 0.009, 0.008};
    static const double kClass0[4] = {0.008, 0.008, 0.008, 0.008};
    static const double kClass2TallReinforce[4] = {0.0, 0.0, 0.005, 0.005};
    static const double kClass2Tall[4] = {0.008, 0.006, 0.004, 0.004};
    static const double kClass2Reinforce[4] = {0.010, 0.008, 0.005, 0.005};
    if (c == 0)
        return GradeRatio(g, tall ? kClass0Tall : kClass0, 0.0);
    if (c == 1 && tall)
        return reinforce ? 0.012 : 0.010;
    if (tall)
        return GradeRatio(g, reinforce ? kClass2TallReinforce : kClass2Tall, 0.0);
    return reinforce ? GradeRatio(g, kClass2Reinforce, 0.0) : 0.0;
}

// The largest length / thickness of the element's walls. A wall of no thickness counts as
// endlessly slender, one of neither length nor thickness not at all.
double MaxWallSlenderness(RbWallColumn* element)
{
    double ratio = 0.0;
    if (element == nullptr)
        return ratio;
    // The first null item ends the loop, so walls after a gap would not be counted. The infinity
    // set below survives later walls because max keeps it, and it lands in the most slender class.
    for (LONG i = 0; RbWall* wall = element->WallItem(i); ++i) {
        double thickness = WallThickness(*wall), length = WallLength(*wall);
        if (thickness > 0.0)
            ratio = std::max(ratio, length / thickness);
        else if (length > 0.0)
            ratio = std::numeric_limits<double>::infinity();
    }
    return ratio;
}

// Intensity matters for grade 1 only; grade 2 takes its factor at every intensity. Grade 1 at
// intensity 7 has a value under GG but not under KZ. With hw 4000, grade 1 at intensity 8 gives
// 800 for section kind 1 and 600 for kind 2.
double TableLcOf(WallColumnRuleSet set, int s, LONG g, int i, double hw)
{
    bool grade1At = g == 1 && (i == 8 || (set == RULE_SET_GG && i == 7));
    double factor = -1.0;
    if (s == 1) {
        if (g == 1 && i == 9)
            factor = 0.25;
        else if (grade1At || g == 2)
            factor = 0.20;
    } else if (s == 2) {
        if (g == 1 && i == 9)
            factor = 0.20;
        else if (grade1At || g == 2)
            factor = 0.15;
    }
    return factor < 0.0 ? -1.0 : factor * hw;
}

// The largest of the table value, 1.5·bw, 450 and the shape's own lower bound.
double ShapeLc(WallColumnRuleSet set, int s, LONG g, int i, double hw, double bw, double lowerBound)
{
    // A table answer of -1.0 simply loses to 450, so the shape rules return at least 450 even
    // where the table has no value.
    return std::max({TableLcOf(set, s, g, i, hw), 1.5 * bw, kMinLc, lowerBound});
}

// A flange counts as effective from three times its thickness: bf 200 with hf 500 gives 1, with hf
// 600 gives 2.
int FlangeSection(double bf, double hf) { return 3.0 * bf > hf ? 1 : 2; }
// The same test on the two flanges' averages, so a long flange can make up for a short one:
// thicknesses 200 and 200 with lengths 400 and 700 give 2.
int TwoFlangeSection(double b1, double h1, double b2, double h2) { return 1.5 * (b1 + b2) > h1 + h2 ? 1 : 2; }
bool NoEndColumn(double bw, double c2) { return 2.0 * bw > c2; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Minimum longitudinal steel

template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::EdgeMinAs(LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element)
{
    if (k == EDGE_CONSTRAINED)
        return ConstrainedMinAs(Set, g, Ac, Asw);
    // The set is not passed on here: the constructional ratio takes the tall-building flag from
    // the element itself, so both sets give the same answer for one element.
    if (k == EDGE_CONSTRUCTIONAL)
        return ConstructionalMinAs(g, Ac, Asw, reinforce, element);
    return -1.0;
}

double EdgeMinAs(int tall, LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element)
{
    return tall ? EdgeMinAsGG(k, g, Ac, Asw, reinforce, element) : EdgeMinAsKZ(k, g, Ac, Asw, reinforce, element);
}

double ConstructionalMinAs(LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element)
{
    // The most slender wall sets the class for the whole element: 1700 long by 200 thick is 8.5,
    // class 2.
    double ratio = MaxWallSlenderness(element);
    int c = ratio > 8.0 ? 2 : (ratio > 5.0 ? 1 : 0);
    return ConstructionalMinAsByClass(g, Ac, reinforce, element, c);
}

double ConstructionalMinAsByClass(LONG g, double Ac, int reinforce, RbWallColumn* element, int c)
{
    int tall = element != nullptr ? element->IsTallBuilding() : 0;
    double rho = ConstructionalRatio(g, tall, reinforce, c);
    // Only class 0 is raised for concrete above 60: a tall building's grade 2 goes from 0.010 to
    // 0.011.
    if (c == 0) {
        if (element != nullptr && element->GetWallsMaxConcreteMat() > 60)
            rho += 0.001;
        if (rho >= kMaxConstructionalRatio)
            rho = kMaxConstructionalRatio;
    }
    // The owner's ratio is a floor, applied after the raise and the cap; without an element or
    // owner it is 0 and has no effect.
    double rov = (element != nullptr && element->GetOwner() != nullptr) ? element->GetOwner()->GetRov() : 0.0;
    return std::max(rho, rov) * Ac;
}

// ---------------------------------------------------------------------------------------------
// Length lc

template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::TableLc(int s, LONG g, int i, double hw)
{
    return TableLcOf(Set, s, g, i, hw);
}

template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::RectLc(LONG g, int i, double hw, double bw)
{
    return ShapeLc(Set, 1, g, i, hw, bw, 0.0);
}

template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::FlangeLc(LONG g, int i, double bw, double hw, double bf, double hf)
{
    return ShapeLc(Set, FlangeSection(bf, hf), g, i, hw, bw, bf + 300.0);
}

template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::TwoFlangeLc(LONG g, int i, double bw, double hw, double b1, double h1, double b2,
                                          double h2)
{
    return ShapeLc(Set, TwoFlangeSection(b1, h1, b2, h2), g, i, hw, bw, std::max(b1, b2) + 300.0);
}

template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::ColumnLc(LONG g, int i, double bw, double hw, double c1, double c2)
{
    return ShapeLc(Set, NoEndColumn(bw, c2) ? 1 : 2, g, i, hw, bw, c1 + 300.0);
}

template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::ColumnFlangeLc(LONG g, int i, double bw, double hw, double bf, double hf, double c1,
                                             double c2)
{
    // Either an effective column or an effective flange is enough for kind 2; kind 1 needs both to
    // fall short.
    int s = NoEndColumn(bw, c2) && FlangeSection(bf, hf) == 1 ? 1 : 2;
    return ShapeLc(Set, s, g, i, hw, bw, c1 + 300.0);
}

// The flange sizes come length first here, unlike TwoFlangeLc, which takes thickness first. All
// are doubles, so a swapped call still compiles.
template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::ColumnTwoFlangeLc(LONG g, int i, double bw, double hw, double c1, double c2,
                                                double h1, double b1, double h2, double b2)
{
    int s = NoEndColumn(bw, c2) && TwoFlangeSection(b1, h1, b2, h2) == 1 ? 1 : 2;
    return ShapeLc(Set, s, g, i, hw, bw, c1 + 300.0);
}

// ---------------------------------------------------------------------------------------------
// Stirrup ratio

double StirrupRatio(double fc, double fyv, double lambdaV)
{
    // The cap bounds fyv from above only, so it must arrive positive. With fc 14.3, fyv 435 and
    // lambdaV 0.2 the ratio is 2.86 / 360, about 0.0079.
    return lambdaV * fc / std::min(fyv, 360.0);
}

template <WallColumnRuleSet Set>
double TWallColumnRules<Set>::EdgeAsv(LONG k, double fc, double fyv)
{
    // A tall building's constructional members need only half the stirrups of its constrained ones.
    if (k == EDGE_CONSTRAINED)
        return StirrupRatio(fc, fyv, 0.2);
    if (k == EDGE_CONSTRUCTIONAL)
        return StirrupRatio(fc, fyv, Set == RULE_SET_GG ? 0.1 : 0.2);
    return -1.0;
}

double EdgeAsv(int tall, LONG k, double fc, double fyv)
{
    return tall ? EdgeAsvGG(k, fc, fyv) : EdgeAsvKZ(k, fc, fyv);
}

double WallConcreteFc(RbWall& wall)
{
    return GetConcreteFc(wall.GetConcreteMat());
}

double StirrupDesignStrength(int degree)
{
    // The 500 grade is designed at the 400 grade's strength.
    return GetRebarFy(degree == 4 ? 3 : degree);
}

double WallStirrupFyv(RbWall& wall)
{
    BYTE bars = 0, stirrups = 0;
    wall.GetRebarDegree(bars, stirrups);
    return StirrupDesignStrength(stirrups);
}

// The header declares both instantiations extern, so these lines supply the code its named rules
// link to; a further rule set needs its own line here.
template struct TWallColumnRules<RULE_SET_KZ>;
template struct TWallColumnRules<RULE_SET_GG>;
