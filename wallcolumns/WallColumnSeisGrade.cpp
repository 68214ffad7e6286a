/*
 * Scans walls for the most severe recognised grade; the variadic form gathers its arguments for
 * the same scan.
 */
#include "wallcolumns/WallColumnSeisGrade.h"

#include "model/kit/SeisGrade.h"
#include "model/members/RbWall.h"

#include <cstdarg>

CString MaxSeisGradeOfWalls(const CArray<RbWall*, RbWall*>& walls)
{
    int best = -1;
    for (int i = 0; i < walls.GetSize(); ++i) {
        if (walls[i] == nullptr)
            continue;
        int index = SeisGradeIndex(walls[i]->GetSeisGrade());
        // Testing best < 0 first keeps -1 out of SeisGradeSeverity.
        if (index >= 0 && (best < 0 || SeisGradeSeverity(index) > SeisGradeSeverity(best)))
            best = index;
    }
    return best >= 0 ? CString(SeisGradeName(best)) : CString();
}

int WallColumnSeisGrade(LONG n, ...)
{
    CArray<RbWall*, RbWall*> walls;
    va_list args;
    va_start(args, n);
    // Varargs are unchecked: n must not exceed the RbWall* arguments passed.
    for (LONG i = 0; i < n; ++i)
        walls.Add(va_arg(args, RbWall*));
    va_end(args);
    return SeisGradeIndex(MaxSeisGradeOfWalls(walls));
}
