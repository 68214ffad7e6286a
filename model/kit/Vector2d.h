// CVector2d: the difference of two plan points (millimetres), used by the point arithmetic and the
// segment-intersection test of the geometry kit.
#pragma once

class CPoint2d;

class CVector2d
{
public:
    CVector2d() : x(0.0), y(0.0) {}
    CVector2d(double vx, double vy) : x(vx), y(vy) {}
    // to - from; a component whose magnitude is below 0.000001 (strictly) is snapped to 0, so that
    // rounding noise never decides the sign of a dot product.
    CVector2d(const CPoint2d& from, const CPoint2d& to);
    CVector2d(const CVector2d&) = default;
    CVector2d& operator=(const CVector2d&) = default;
    virtual ~CVector2d() {}

    double DotProduct(const CVector2d& other) const { return x * other.x + y * other.y; }

    double x;
    double y;
};
