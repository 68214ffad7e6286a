/*
 * Turns the seismic grade texts into indices and back through one fixed table, and ranks the
 * indices by severity.
 */
#include "model/kit/SeisGrade.h"

namespace {

// The position here is the index, and kRank in SeisGradeSeverity is laid out in the same order.
const char* const kSeisGradeNames[kSeisGradeCount] = {
    "Non Seismic", "Grade I", "Grade II", "Grade III", "Grade IV",
};

} // namespace

const char* SeisGradeName(int index)
{
    return (index >= 0 && index < kSeisGradeCount) ? kSeisGradeNames[index] : nullptr;
}

int SeisGradeIndex(CString text)
{
    for (int i = 0; i < kSeisGradeCount; ++i) {
        if (_mbsicmp(text.c_str(), kSeisGradeNames[i]) == 0)
            return i;
    }
    return -1;
}

BOOL IsSeisGradeName(CString text)
{
    return SeisGradeIndex(text) >= 0 ? 1 : 0;
}

int SeisGradeSeverity(int index)
{
    static const int kRank[kSeisGradeCount] = {0, 4, 3, 2, 1};
    return (index >= 0 && index < kSeisGradeCount) ? kRank[index] : -1;
}
