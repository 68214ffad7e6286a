// The seismic grade texts that walls, spandrels and the boundary elements share, and their index:
// "Non Seismic" 0, "Grade I" 1 ... "Grade IV" 4. Texts are compared ignoring case (GBK aware).
#pragma once

#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

enum { kSeisGradeCount = 5 };

// The grade text as the model writes it, for index 0..4; null for any other index.
const char* SeisGradeName(int index);

// The index of text among the grade texts; -1 for any other text.
int SeisGradeIndex(CString text);

// 1 when text is one of the five grade texts, else 0.
BOOL IsSeisGradeName(CString text);

// The seismic grades of a set of walls. Null walls are passed over.
class RbWall;

// The most severe grade text among the walls ("Non Seismic" < "Grade IV" < ... < "Grade I"), as the
// model writes it; empty when no wall carries one of the five texts.
CString MaxSeisGradeOfWalls(const CArray<RbWall*, RbWall*>& walls);
// SeisGradeIndex of the most severe grade of the n walls given after n (each an RbWall*).
int WallColumnSeisGrade(LONG n, ...);
