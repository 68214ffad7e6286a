// CPoint3d: a plan point with elevation (millimetres), used by spandrels and the import.
#pragma once

class CPoint3d
{
public:
    // Coordinates start at 0 so that no copy of a fresh point ever carries stray bits.
    CPoint3d() : x(0.0), y(0.0), z(0.0) {}
    CPoint3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
    CPoint3d(const CPoint3d&) = default;
    CPoint3d& operator=(const CPoint3d&) = default;
    virtual ~CPoint3d() {}

    double x;
    double y;
    double z;
};
