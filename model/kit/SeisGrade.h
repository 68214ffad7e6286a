// The seismic grade texts that walls, spandrels and the boundary elements share, and their index:
// "Non Seismic" 0, "Grade I" 1 ... "Grade IV" 4. Texts are compared ignoring case (GBK aware).
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

enum { kSeisGradeCount = 5 };

// The grade text as the model writes it, for index 0..4; null for any other index.
const char* SeisGradeName(int index);

// The index of text among the grade texts; -1 for any other text.
int SeisGradeIndex(CString text);

// 1 when text is one of the five grade texts, else 0.
BOOL IsSeisGradeName(CString text);

// The rank of a grade index by severity: "Non Seismic" 0, "Grade IV" 1 ... "Grade I" 4; -1 for any
// other index.
int SeisGradeSeverity(int index);
