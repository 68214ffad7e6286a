// Material tables of the concrete code GB50010-2002 and the seismic stirrup rule of GB50011-2001.
// Strengths are N/mm²; a result of -1.0 means the input is outside the tables.
#pragma once

#include "platform/CString.h"

// Design compressive strength fc of concrete C<grade> (grade 30 for C30); -1.0 for a grade not tabled.
double GetConcreteFc(int grade);

// Design tensile strength fy of a rebar degree: 1 (HPB235) 210, 2 (HRB335) 300, 3 (HRB400) 360;
// -1.0 for any other degree, 4 (500 MPa) included.
double GetRebarFy(int degree);

// Minimum volumetric stirrup ratio of a column's confined zone (a fraction: 0.008 is 0.8 %).
// seisGrade is 1 to 4 for grades I to IV; -1.0 when the ratio cannot be determined (concrete grade or
// stirrup degree not tabled, axial ratio above the grade's last bound, or a seismic grade outside 1..4).
// reserved is not read; latReinf "Spiral" (any case) marks spiral stirrups.
double CalcMinRowDens(double n, int concreteGrade, int stirrupDegree, double shearSpanRatio,
                      int reserved, int seisGrade, int columnType, CString latReinf, int intensity);
