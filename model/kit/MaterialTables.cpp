/*
 * Looks up concrete and steel strengths and combines them into the minimum stirrup ratio of a
 * column. CalcMinRowDens limits the two strengths, takes a characteristic value for the axial
 * ratio and seismic grade, and then raises the result to the minimums that apply. Throughout, -1.0
 * means that no value exists, and each caller here tests for it before calculating further.
 */
#include "model/kit/MaterialTables.h"

namespace {

struct FcEntry
{
    int grade;
    double fc;
};

const FcEntry kConcreteFc[] = {
    {15, 7.2},  {20, 9.6},  {25, 11.9}, {30, 14.3}, {35, 16.7}, {40, 19.1}, {45, 21.1},
    {50, 23.1}, {55, 25.3}, {60, 27.5}, {65, 29.7}, {70, 31.8}, {75, 33.8}, {80, 35.9},
};

// The confined-zone rule never takes concrete weaker than C35 nor stirrups stronger than HRB400.
const double kMinRuleFc = 16.7;
const double kMaxRuleFyv = 360.0;

// Stirrup characteristic values by axial compression ratio bound; grade I stops at 0.9.
const double kAxialBounds[] = {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.05};
const int kBoundCount = sizeof(kAxialBounds) / sizeof(kAxialBounds[0]);
// One row for each seismic grade 1 to 3, one column for each bound; -1.0 marks a combination with
// no value.
const double kLambdaV[3][kBoundCount] = {
    {0.10, 0.11, 0.13, 0.15, 0.17, 0.20, 0.23, -1.0, -1.0},
    {0.08, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.22, 0.24},
    {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22},
};
const double kTiedColumnMinimum[3] = {0.008, 0.006, 0.004};

// λv of seismic grade 1..3 for axial ratio n, less the spiral allowance; -1.0 above the last bound.
double StirrupCharacteristic(double n, int seisGrade, bool spiral)
{
    double lambda = -1.0;
    for (int i = 0; i < kBoundCount; ++i) {
        // The first bound not below n decides, without interpolation: n = 0.45 uses the 0.5
        // column, which is 0.11 for grade 2.
        if (n <= kAxialBounds[i]) {
            lambda = kLambdaV[seisGrade - 1][i];
            break;
        }
    }
    // Leaves before the allowance so that -1.0 is passed on unchanged.
    if (lambda < 0.0 || !spiral)
        return lambda;
    if (seisGrade == 3 && n <= 0.4)
        return lambda - 0.01;
    return lambda - 0.02;
}

} // namespace

double GetConcreteFc(int grade)
{
    for (const FcEntry& entry : kConcreteFc) {
        // Only listed grades match; one in between, such as 32, gives -1.0.
        if (entry.grade == grade)
            return entry.fc;
    }
    return -1.0;
}

double GetRebarFy(int degree)
{
    switch (degree) {
    case 1: return 210.0;
    case 2: return 300.0;
    case 3: return 360.0;
    default: return -1.0;
    }
}

double CalcMinRowDens(double n, int concreteGrade, int stirrupDegree, double shearSpanRatio,
                      int reserved, int seisGrade, int columnType, CString latReinf, int intensity)
{
    double fc = GetConcreteFc(concreteGrade);
    if (fc < 0.0)
        return -1.0;
    if (fc < kMinRuleFc)
        fc = kMinRuleFc;
    double fyv = GetRebarFy(stirrupDegree);
    if (fyv < 0.0)
        return -1.0;
    if (fyv > kMaxRuleFyv)
        fyv = kMaxRuleFyv;
    // Also keeps seisGrade - 1 inside the tables below, as grade 4 never reaches them.
    if (seisGrade < 1 || seisGrade > 4)
        return -1.0;

    double rho = 0.004;
    if (seisGrade != 4) {
        double lambda = StirrupCharacteristic(n, seisGrade, latReinf.CompareNoCase("Spiral") == 0);
        if (lambda < 0.0)
            return -1.0;
        // With n = 0.45, grade 2, no spiral, C40 and degree 3 this is 0.11 * 19.1 / 360, about
        // 0.0058; column type 1 then raises it to 0.006.
        rho = lambda * fc / fyv;
        if (columnType == 1 && rho < kTiedColumnMinimum[seisGrade - 1])
            rho = kTiedColumnMinimum[seisGrade - 1];
    }
    // Applies to grade 4 as well and comes last, so it overrides the smaller minimums: 0.006
    // becomes 0.012, or 0.015 at intensity 9.
    if (shearSpanRatio <= 2.0) {
        double shortColumnMinimum = intensity == 9 ? 0.015 : 0.012;
        if (rho < shortColumnMinimum)
            rho = shortColumnMinimum;
    }
    return rho;
}
