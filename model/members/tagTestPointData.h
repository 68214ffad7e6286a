// tagTestPointData: the design results of a beam span at one design station. A plain record of six
// doubles that hosts walk through the pointer GetTpds hands out, so its layout must stay as it is.
#pragma once

struct tagTestPointData
{
    double station = -1.0;     // mm from the I end (start node)
    double topSteel = -1.0;    // top longitudinal steel area, mm²
    double bottomSteel = -1.0; // bottom longitudinal steel area, mm²
    double torsionLong = -1.0; // longitudinal torsion steel area, mm²
    double torsionTrans = -1.0; // transverse torsion steel per length, mm²/mm
    double shear = -1.0;       // shear steel per length, mm²/mm
};

static_assert(sizeof(tagTestPointData) == 6 * sizeof(double), "hosts index the records as six doubles");
