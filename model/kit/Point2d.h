// CPoint2d: the plan point (millimetres) in which every axis node, grid point, member end and outline
// vertex is held. Two points are equal when both coordinates differ by less than 0.0001.
#pragma once

#include "model/kit/Vector2d.h"
#include "platform/Types.h"

class CSize;

class CPoint2d
{
public:
    // Coordinates start at 0 so that no copy of a fresh point ever carries stray bits.
    CPoint2d() : x(0.0), y(0.0) {}
    CPoint2d(double px, double py) : x(px), y(py) {}
    CPoint2d(const CPoint2d&) = default;
    CPoint2d& operator=(const CPoint2d&) = default;
    virtual ~CPoint2d() {}

    void Set(double px, double py) { x = px; y = py; }

    // Comparison: operator== is strict (< 0.0001 on both axes), IsEqual inclusive (<= tol).
    BOOL operator==(const CPoint2d& other) const;
    BOOL operator!=(const CPoint2d& other) const { return !(*this == other); }
    bool IsEqual(const CPoint2d& other, double tol) const;

    // Measures
    double DistanceTo(const CPoint2d& other) const;
    // Direction from this point to other in [-pi/2, 3*pi/2); 0 for coincident points.
    double AngleTo(const CPoint2d& other) const;

    // Arithmetic
    void Offset(CSize size);
    CVector2d ToVector() const { return CVector2d(x, y); }
    CPoint2d operator+(const CVector2d& v) const { return CPoint2d(x + v.x, y + v.y); }
    CPoint2d operator+(const CPoint2d& other) const { return CPoint2d(x + other.x, y + other.y); }
    CPoint2d& operator+=(const CVector2d& v);
    CPoint2d& operator+=(const CPoint2d& other) { return *this += other.ToVector(); }
    // Turns the point counter-clockwise by angle about center; a point within 0.000001 of center stays.
    CPoint2d& Rotate(double angle, CPoint2d center);

    double x;
    double y;
};
