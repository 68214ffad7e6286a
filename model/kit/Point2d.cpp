/*
 * Compares, measures and moves plan points, and builds the vector between two of them. Rotate
 * works in polar form: it takes the radius from DistanceTo and the direction from AngleTo, adds
 * the angle and converts back to x and y.
 */
#include "model/kit/Point2d.h"

#include "platform/CSize.h"

#include <cmath>

namespace {
const double kPointEqualTol = 0.0001;
const double kRotateMinRadius = 0.000001;
const double kVectorSnap = 0.000001;
const double kPi = 3.14159265358979323846;
}

CVector2d::CVector2d(const CPoint2d& from, const CPoint2d& to) : x(to.x - from.x), y(to.y - from.y)
{
    if (std::fabs(x) < kVectorSnap) x = 0.0;
    if (std::fabs(y) < kVectorSnap) y = 0.0;
}

BOOL CPoint2d::operator==(const CPoint2d& other) const
{
    return std::fabs(other.x - x) < kPointEqualTol && std::fabs(other.y - y) < kPointEqualTol;
}

bool CPoint2d::IsEqual(const CPoint2d& other, double tol) const
{
    return std::fabs(other.x - x) <= tol && std::fabs(other.y - y) <= tol;
}

double CPoint2d::DistanceTo(const CPoint2d& other) const
{
    double dx = other.x - x;
    double dy = other.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

double CPoint2d::AngleTo(const CPoint2d& other) const
{
    double distance = DistanceTo(other);
    // Coincident points have no direction; 0 keeps every caller's arithmetic finite.
    if (distance == 0.0) return 0.0;
    double sine = (other.y - y) / distance;
    // Rounding can push the quotient just past 1, where asin would return NaN.
    if (sine > 1.0) sine = 1.0;
    if (sine < -1.0) sine = -1.0;
    double a = std::asin(sine);
    // asin covers only the right half-plane, so a target to the left is mirrored: from (0, 0) to
    // (-1, 1) asin gives pi/4 and the result is 3*pi/4.
    return (other.x - x < 0.0) ? kPi - a : a;
}

void CPoint2d::Offset(CSize size)
{
    x += size.cx;
    y += size.cy;
}

CPoint2d& CPoint2d::operator+=(const CVector2d& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

CPoint2d& CPoint2d::Rotate(double angle, CPoint2d center)
{
    double r = DistanceTo(center);
    if (r <= kRotateMinRadius) return *this;
    double t = center.AngleTo(*this) + angle;
    x = center.x + r * std::cos(t);
    y = center.y + r * std::sin(t);
    return *this;
}
