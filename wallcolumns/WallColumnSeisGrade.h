// The seismic grade of a boundary element: the most severe grade among the walls it stands on, by the
// grade texts of model/kit/SeisGrade.h.
#pragma once

#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

class RbWall;

// Null walls are passed over.
// The most severe grade text among the walls ("Non Seismic" < "Grade IV" < ... < "Grade I"), as the
// model writes it; empty when no wall carries one of the five texts.
CString MaxSeisGradeOfWalls(const CArray<RbWall*, RbWall*>& walls);
// SeisGradeIndex of the most severe grade of the n walls given after n (each an RbWall*).
int WallColumnSeisGrade(LONG n, ...);
