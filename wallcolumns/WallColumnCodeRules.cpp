#include "wallcolumns/WallColumnCodeRules.h"

#include "model/kit/MaterialTables.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "wallcolumns/RbWallColumn.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>
#include <limits>

namespace {

enum RuleSet { KZ, GG };

// Six bars of 16 mm and six of 14 mm: the least a tall building's constrained member carries.
const double kGGMinAsGrade1 = 1206.3715789784806;
const double kGGMinAsGrade2 = 923.6282401553991;
const double kMinLc = 450.0;
const double kMaxConstructionalRatio = 0.05;

double ConstrainedMinAs(RuleSet set, LONG g, double Ac, double Asw)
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
    if (set == GG)
        as = std::max(as, g == 1 ? kGGMinAsGrade1 : kGGMinAsGrade2);
    return as;
}

double EdgeMinAsOf(RuleSet set, LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element)
{
    if (k == EDGE_CONSTRAINED)
        return ConstrainedMinAs(set, g, Ac, Asw);
    if (k == EDGE_CONSTRUCTIONAL)
        return ConstructionalMinAs(g, Ac, Asw, reinforce, element);
    return -1.0;
}

// The ratio of grade g from a row of four (grades 1 to 4) and the value of every other grade.
double GradeRatio(LONG g, const double (&row)[4], double other)
{
    return g >= 1 && g <= 4 ? row[g - 1] : other;
}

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
    for (LONG i = 0; RbWall* wall = element->WallItem(i); ++i) {
        double thickness = WallThickness(*wall), length = WallLength(*wall);
        if (thickness > 0.0)
            ratio = std::max(ratio, length / thickness);
        else if (length > 0.0)
            ratio = std::numeric_limits<double>::infinity();
    }
    return ratio;
}

double TableLcOf(RuleSet set, int s, LONG g, int i, double hw)
{
    bool grade1At = g == 1 && (i == 8 || (set == GG && i == 7));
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
double ShapeLc(RuleSet set, int s, LONG g, int i, double hw, double bw, double lowerBound)
{
    return std::max({TableLcOf(set, s, g, i, hw), 1.5 * bw, kMinLc, lowerBound});
}

int FlangeSection(double bf, double hf) { return 3.0 * bf > hf ? 1 : 2; }
int TwoFlangeSection(double b1, double h1, double b2, double h2) { return 1.5 * (b1 + b2) > h1 + h2 ? 1 : 2; }
bool NoEndColumn(double bw, double c2) { return 2.0 * bw > c2; }

double FlangeLcOf(RuleSet set, LONG g, int i, double bw, double hw, double bf, double hf)
{
    return ShapeLc(set, FlangeSection(bf, hf), g, i, hw, bw, bf + 300.0);
}

double TwoFlangeLcOf(RuleSet set, LONG g, int i, double bw, double hw, double b1, double h1, double b2, double h2)
{
    return ShapeLc(set, TwoFlangeSection(b1, h1, b2, h2), g, i, hw, bw, std::max(b1, b2) + 300.0);
}

double ColumnLcOf(RuleSet set, LONG g, int i, double bw, double hw, double c1, double c2)
{
    return ShapeLc(set, NoEndColumn(bw, c2) ? 1 : 2, g, i, hw, bw, c1 + 300.0);
}

double ColumnFlangeLcOf(RuleSet set, LONG g, int i, double bw, double hw, double bf, double hf, double c1,
                        double c2)
{
    int s = NoEndColumn(bw, c2) && FlangeSection(bf, hf) == 1 ? 1 : 2;
    return ShapeLc(set, s, g, i, hw, bw, c1 + 300.0);
}

double ColumnTwoFlangeLcOf(RuleSet set, LONG g, int i, double bw, double hw, double c1, double c2, double h1,
                           double b1, double h2, double b2)
{
    int s = NoEndColumn(bw, c2) && TwoFlangeSection(b1, h1, b2, h2) == 1 ? 1 : 2;
    return ShapeLc(set, s, g, i, hw, bw, c1 + 300.0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Minimum longitudinal steel

double EdgeMinAsKZ(LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element)
{
    return EdgeMinAsOf(KZ, k, g, Ac, Asw, reinforce, element);
}

double EdgeMinAsGG(LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element)
{
    return EdgeMinAsOf(GG, k, g, Ac, Asw, reinforce, element);
}

double EdgeMinAs(int tall, LONG k, LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element)
{
    return tall ? EdgeMinAsGG(k, g, Ac, Asw, reinforce, element) : EdgeMinAsKZ(k, g, Ac, Asw, reinforce, element);
}

double ConstructionalMinAs(LONG g, double Ac, double Asw, int reinforce, RbWallColumn* element)
{
    double ratio = MaxWallSlenderness(element);
    int c = ratio > 8.0 ? 2 : (ratio > 5.0 ? 1 : 0);
    return ConstructionalMinAsByClass(g, Ac, reinforce, element, c);
}

double ConstructionalMinAsByClass(LONG g, double Ac, int reinforce, RbWallColumn* element, int c)
{
    int tall = element != nullptr ? element->IsTallBuilding() : 0;
    double rho = ConstructionalRatio(g, tall, reinforce, c);
    if (c == 0) {
        if (element != nullptr && element->GetWallsMaxConcreteMat() > 60)
            rho += 0.001;
        if (rho >= kMaxConstructionalRatio)
            rho = kMaxConstructionalRatio;
    }
    double rov = (element != nullptr && element->GetOwner() != nullptr) ? element->GetOwner()->GetRov() : 0.0;
    return std::max(rho, rov) * Ac;
}

// ---------------------------------------------------------------------------------------------
// Length lc

double TableLcKZ(int s, LONG g, int i, double hw) { return TableLcOf(KZ, s, g, i, hw); }
double TableLcGG(int s, LONG g, int i, double hw) { return TableLcOf(GG, s, g, i, hw); }

double RectLcKZ(LONG g, int i, double hw, double bw) { return ShapeLc(KZ, 1, g, i, hw, bw, 0.0); }
double RectLcGG(LONG g, int i, double hw, double bw) { return ShapeLc(GG, 1, g, i, hw, bw, 0.0); }

double FlangeLcKZ(LONG g, int i, double bw, double hw, double bf, double hf)
{
    return FlangeLcOf(KZ, g, i, bw, hw, bf, hf);
}

double FlangeLcGG(LONG g, int i, double bw, double hw, double bf, double hf)
{
    return FlangeLcOf(GG, g, i, bw, hw, bf, hf);
}

double TwoFlangeLcKZ(LONG g, int i, double bw, double hw, double b1, double h1, double b2, double h2)
{
    return TwoFlangeLcOf(KZ, g, i, bw, hw, b1, h1, b2, h2);
}

double TwoFlangeLcGG(LONG g, int i, double bw, double hw, double b1, double h1, double b2, double h2)
{
    return TwoFlangeLcOf(GG, g, i, bw, hw, b1, h1, b2, h2);
}

double ColumnLcKZ(LONG g, int i, double bw, double hw, double c1, double c2)
{
    return ColumnLcOf(KZ, g, i, bw, hw, c1, c2);
}

double ColumnLcGG(LONG g, int i, double bw, double hw, double c1, double c2)
{
    return ColumnLcOf(GG, g, i, bw, hw, c1, c2);
}

double ColumnFlangeLcKZ(LONG g, int i, double bw, double hw, double bf, double hf, double c1, double c2)
{
    return ColumnFlangeLcOf(KZ, g, i, bw, hw, bf, hf, c1, c2);
}

double ColumnFlangeLcGG(LONG g, int i, double bw, double hw, double bf, double hf, double c1, double c2)
{
    return ColumnFlangeLcOf(GG, g, i, bw, hw, bf, hf, c1, c2);
}

double ColumnTwoFlangeLcKZ(LONG g, int i, double bw, double hw, double c1, double c2, double h1, double b1,
                           double h2, double b2)
{
    return ColumnTwoFlangeLcOf(KZ, g, i, bw, hw, c1, c2, h1, b1, h2, b2);
}

double ColumnTwoFlangeLcGG(LONG g, int i, double bw, double hw, double c1, double c2, double h1, double b1,
                           double h2, double b2)
{
    return ColumnTwoFlangeLcOf(GG, g, i, bw, hw, c1, c2, h1, b1, h2, b2);
}

// ---------------------------------------------------------------------------------------------
// Stirrup ratio

double StirrupRatio(double fc, double fyv, double lambdaV)
{
    return lambdaV * fc / std::min(fyv, 360.0);
}

double EdgeAsvKZ(LONG k, double fc, double fyv)
{
    if (k == EDGE_CONSTRAINED || k == EDGE_CONSTRUCTIONAL)
        return StirrupRatio(fc, fyv, 0.2);
    return -1.0;
}

double EdgeAsvGG(LONG k, double fc, double fyv)
{
    if (k == EDGE_CONSTRAINED)
        return StirrupRatio(fc, fyv, 0.2);
    if (k == EDGE_CONSTRUCTIONAL)
        return StirrupRatio(fc, fyv, 0.1);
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
