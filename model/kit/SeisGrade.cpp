#include "wallcolumns/SeisGrade.h"

#include "model/members/RbWall.h"
#include "platform/CArray.h"

#include <cstdarg>

namespace {

const char* const kSeisGradeNames[kSeisGradeCount] = {
    "Non Seismic", "Grade I", "Grade II", "Grade III", "Grade IV",
};

// Rank of each grade index by severity: "Non Seismic" lowest, "Grade I" highest.
int SeverityRank(int index)
{
    static const int kRank[kSeisGradeCount] = {0, 4, 3, 2, 1};
    return kRank[index];
}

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

CString MaxSeisGradeOfWalls(const CArray<RbWall*, RbWall*>& walls)
{
    int best = -1;
    for (int i = 0; i < walls.GetSize(); ++i) {
        if (walls[i] == nullptr)
            continue;
        int index = SeisGradeIndex(walls[i]->GetSeisGrade());
        if (index >= 0 && (best < 0 || SeverityRank(index) > SeverityRank(best)))
            best = index;
    }
    return best >= 0 ? CString(kSeisGradeNames[best]) : CString();
}

int WallColumnSeisGrade(LONG n, ...)
{
    CArray<RbWall*, RbWall*> walls;
    va_list args;
    va_start(args, n);
    for (LONG i = 0; i < n; ++i)
        walls.Add(va_arg(args, RbWall*));
    va_end(args);
    return SeisGradeIndex(MaxSeisGradeOfWalls(walls));
}
