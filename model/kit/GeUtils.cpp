/*
 * Computes plan geometry with explicit tolerances, built up in layers. Angles are first brought
 * into one turn, LineCoefficients turns a point and an angle into a line equation, and
 * IntersectLines solves two of these; the point-on-line and segment tests rest on that crossing.
 * The foot and distance functions work from coordinates or side lengths instead, with separate
 * branches where a denominator would vanish. No state is kept between calls, and results come back
 * by value or through the caller's pointers.
 */
#include "model/kit/GeUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>

namespace {
const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;
const double kHalfPi = 0.5 * kPi;
const double kFine = 0.000001;

// The snap of LineAngle: offsets below 0.001 carry no direction.
double SnapOffset(double d) { return std::fabs(d) < 0.001 ? 0.0 : d; }

// A vertical direction gives 0 just as a level one does, so a caller must tell the two apart
// before comparing slopes, as CheckPtOnSegment does.
double SlopeOrZero(const CPoint2d& from, const CPoint2d& to)
{
    double dx = to.x - from.x;
    return std::fabs(dx) <= 0.001 ? 0.0 : (to.y - from.y) / dx;
}

bool IsStrictlyBetween(double v, double e1, double e2, double widen)
{
    return v > std::min(e1, e2) - widen && v < std::max(e1, e2) + widen;
}

// Heron's formula; 0 when rounding leaves nothing positive under the root.
double TriangleArea(double a, double b, double c)
{
    // Sides 3, 4, 5 give s = 6 and a product of 6 * 3 * 2 * 1 = 36, so the area is 6.
    double s = 0.5 * (a + b + c);
    double product = s * (s - a) * (s - b) * (s - c);
    return product > 0.0 ? std::sqrt(product) : 0.0;
}

double LegOrZero(double hypotenuse, double height)
{
    // Rounding can make the height slightly larger than the hypotenuse; the root of that negative
    // square would be NaN.
    double square = hypotenuse * hypotenuse - height * height;
    return square > 0.0 ? std::sqrt(square) : 0.0;
}

// The foot of p on the line p1-p2 by the dot product; p1 and p2 must differ.
CPoint2d FootByDotProduct(const CPoint2d& p1, const CPoint2d& p2, const CPoint2d& p)
{
    double dx = p2.x - p1.x;
    double dy = p2.y - p1.y;
    double t = ((p.x - p1.x) * dx + (p.y - p1.y) * dy) / (dx * dx + dy * dy);
    return CPoint2d(p1.x + t * dx, p1.y + t * dy);
}
}  // namespace

// ---- Scalars and angles

int TruncatedToInt(double d)
{
    // Written as a negation so that NaN enters this branch too. Casting NaN or a value beyond the
    // int range is undefined, so both bounds are tested before the cast: 3e9 gives INT_MAX, -2.7
    // gives -2.
    if (!(d > INT_MIN))
        return d != d ? 0 : INT_MIN;
    return d < INT_MAX ? static_cast<int>(d) : INT_MAX;
}

double NormalizeAngle(double a)
{
    // An infinite angle would never leave the loops below. Their order matters: a tiny negative
    // angle can round to exactly 2*pi in the first, and the second then brings it to 0.
    if (!std::isfinite(a)) return a;
    while (a < 0.0) a += kTwoPi;
    while (a >= kTwoPi) a -= kTwoPi;
    return a;
}

bool IsDoubleEqual(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

bool IsDoubleNear(double a, double b, double tol) { return std::fabs(a - b) < tol; }

bool IsDoubleEqualRel(double a, double b, double absTol, double relTol)
{
    // Equal values, two zeros included, leave before the divisions. The difference is divided by
    // the value of smaller magnitude; when that is 0 the quotient is infinite, so against 0 only
    // absTol can make a match.
    if (a == b) return true;
    if (std::fabs(a - b) < absTol) return true;
    if (std::fabs(b) <= std::fabs(a)) return std::fabs((a - b) / b) < relTol;
    return std::fabs((a - b) / a) < relTol;
}

double LineAngle(CPoint2d p1, CPoint2d p2, int forward)
{
    double dx = SnapOffset(p2.x - p1.x);
    double dy = SnapOffset(p2.y - p1.y);
    double a;
    // atan covers only the right half plane, so the other directions are shifted: an offset of
    // (1,-1) gives -pi/4 and becomes 7*pi/4, one of (-1,-1) gives pi/4 and becomes 5*pi/4.
    // Coincident points end up at 0, or at pi when forward is 0.
    if (dx > 0.0) {
        a = std::atan(dy / dx);
        if (dy < 0.0) a += kTwoPi;
    } else if (dx < 0.0) {
        a = std::atan(dy / dx) + kPi;
    } else {
        a = dy > 0.0 ? kHalfPi : (dy < 0.0 ? 3.0 * kHalfPi : 0.0);
    }
    if (forward == 0) a += kPi;
    // An angle just short of a full turn reads as 0, so a line falling 1 over 10000 has the same
    // direction as a level one.
    if (a > kTwoPi)
        a -= kTwoPi;
    else if (std::fabs(a - kTwoPi) <= 0.001)
        a = 0.0;
    return a;
}

int AngleRelation(double a1, double a2, double tol)
{
    double n1 = NormalizeAngle(a1);
    double n2 = NormalizeAngle(a2);
    // The difference lies between 0 and 2*pi. Values near 2*pi also mean parallel, since two
    // directions just either side of the x axis normalize to opposite ends of the range.
    double d = std::max(n1, n2) - std::min(n1, n2);
    const double rel = 0.00001;
    if (IsDoubleEqualRel(d, 0.0, tol, rel) || IsDoubleEqualRel(d, kTwoPi, tol, rel) ||
        IsDoubleEqualRel(d, kPi, tol, rel))
        return 2;
    if (IsDoubleEqualRel(d, kHalfPi, tol, rel) || IsDoubleEqualRel(d, 3.0 * kHalfPi, tol, rel)) return 1;
    return 0;
}

// ---- Points

double PointDistance(CPoint2d p1, CPoint2d p2) { return p1.DistanceTo(p2); }

bool IsWithinDistance(const CPoint2d& p1, const CPoint2d& p2, double tol) { return p1.DistanceTo(p2) < tol; }

void PolarPoint(const CPoint2d* origin, double angle, double dist, CPoint2d* out)
{
    out->Set(origin->x + dist * std::cos(angle), origin->y + dist * std::sin(angle));
}

CPoint2d LocalToGlobal(const CPoint2d* origin, double x, double y, double angle)
{
    CPoint2d p(x, y);
    // The turn is made about (0,0) before the shift; the other order would swing the origin's own
    // offset around as well.
    p.Rotate(angle, CPoint2d(0.0, 0.0));
    return CPoint2d(p.x + origin->x, p.y + origin->y);
}

namespace {
void TranslateList(double dx, double dy, int n, va_list points)
{
    for (int i = 0; i < n; ++i) {
        CPoint2d* p = va_arg(points, CPoint2d*);
        // The argument has already been taken from the list, so a null is skipped without putting
        // the later points out of step.
        if (p == nullptr) continue;
        p->x += dx;
        p->y += dy;
    }
}
}  // namespace

void TranslatePoints(double dx, double dy, int n, ...)
{
    va_list points;
    va_start(points, n);
    TranslateList(dx, dy, n, points);
    va_end(points);
}

void MovePoints(double angle, double dist, int n, ...)
{
    va_list points;
    va_start(points, n);
    TranslateList(dist * std::cos(angle), dist * std::sin(angle), n, points);
    va_end(points);
}

bool IsPointBefore(const CPoint2d* p1, const CPoint2d* p2, double tol)
{
    if (std::fabs(p1->x - p2->x) <= tol) {
        // Points equal within tol count as before each other in both directions, so this is not a
        // strict ordering of the kind std::sort requires.
        if (std::fabs(p1->y - p2->y) <= tol) return true;
        return p1->y < p2->y;
    }
    return p1->x < p2->x;
}

// ---- Lines and segments

void LineCoefficients(double x, double y, double angle, double* A, double* B, double* C)
{
    // The line is A*x + B*y + C = 0. Level and vertical lines get exact coefficients, the vertical
    // one because its tangent has no usable value. Through (1,2) at 45 degrees the result is A =
    // -1, B = 1, C = -1.
    double a = NormalizeAngle(angle);
    if (IsDoubleNear(a, 0.0, kFine) || IsDoubleNear(a, kPi, kFine) || IsDoubleNear(a, kTwoPi, kFine)) {
        *A = 0.0;
        *B = 1.0;
        *C = -y;
    } else if (IsDoubleNear(a, kHalfPi, kFine) || IsDoubleNear(a, 3.0 * kHalfPi, kFine)) {
        *A = 1.0;
        *B = 0.0;
        *C = -x;
    } else {
        double t = std::tan(a);
        *A = -t;
        *B = 1.0;
        *C = t * x - y;
    }
}

bool IntersectLines(double a1, double x1, double y1, double a2, double x2, double y2, double* outX,
                    double* outY)
{
    double A1, B1, C1, A2, B2, C2;
    LineCoefficients(x1, y1, a1, &A1, &B1, &C1);
    LineCoefficients(x2, y2, a2, &A2, &B2, &C2);
    // For two lines that are not vertical both B are 1, so this compares their tangents. Leaving
    // here keeps the denominator below away from 0. A level line through (0,0) and a vertical one
    // through (3,5) give denominator 1 and the crossing (3,0).
    if (IsDoubleNear(A2 * B1, B2 * A1, kFine)) return false;
    double denominator = A2 * B1 - B2 * A1;
    *outX = (B2 * C1 - C2 * B1) / denominator;
    *outY = (C2 * A1 - A2 * C1) / denominator;
    return true;
}

bool IsPointOnLine(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b, double tol, bool bounded)
{
    // Testing the ends first also settles a point at a line of no length.
    if (p->IsEqual(*a, tol) || p->IsEqual(*b, tol)) return true;
    double angle = a->AngleTo(*b);
    CPoint2d foot;
    if (!IntersectLines(angle, a->x, a->y, angle + kHalfPi, p->x, p->y, &foot.x, &foot.y)) return false;
    if (p->DistanceTo(foot) > tol) return false;
    if (!bounded) return true;
    // Between the ends the two distances add up to the length. On a line from (0,0) to (10,0) the
    // point (12,0) gives 12 + 2 - 10 = 4 and fails.
    return std::fabs(p->DistanceTo(*a) + p->DistanceTo(*b) - a->DistanceTo(*b)) <= tol;
}

bool IsPointOnLineFine(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b, bool bounded)
{
    return IsPointOnLine(p, a, b, kFine, bounded);
}

int CheckPtOnSegment(CPoint2d p1, CPoint2d p2, CPoint2d p3)
{
    const double tol = 0.001;
    if (p3.IsEqual(p1, tol) || p3.IsEqual(p2, tol)) return 1;
    if (p1.IsEqual(p2, tol)) return -1;
    // A vertical direction has no slope: it matches only another vertical one, never a level one.
    bool segmentVertical = std::fabs(p2.x - p1.x) <= tol;
    bool pointVertical = std::fabs(p3.x - p1.x) <= tol;
    // Without this, (0,5) would match the segment (0,0)-(10,0), because both slopes read as 0.
    if (segmentVertical != pointVertical) return -1;
    if (std::fabs(SlopeOrZero(p1, p2) - SlopeOrZero(p1, p3)) >= tol) return -1;
    // The position is judged along x unless the segment is vertical, where all x values agree and
    // only y can tell.
    if (std::fabs(p1.x - p2.x) >= tol) return IsStrictlyBetween(p3.x, p1.x, p2.x, tol) ? 1 : 0;
    return IsStrictlyBetween(p3.y, p1.y, p2.y, tol) ? 1 : 0;
}

CPoint2d PerpendicularFoot(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b)
{
    // Vertical and level lines come first because the general formula divides by the slope k and
    // by the difference in x. Coinciding a and b are handled as a vertical line.
    if (std::fabs(a->x - b->x) <= kFine) return CPoint2d(a->x, p->y);
    if (std::fabs(a->y - b->y) <= kFine) return CPoint2d(p->x, a->y);
    if (p->IsEqual(*a, kFine) || p->IsEqual(*b, kFine)) return *p;
    double k = (b->y - a->y) / (b->x - a->x);
    if (std::fabs(p->x - a->x) > kFine && std::fabs((p->y - a->y) / (p->x - a->x) - k) <= kFine) return *p;
    // Solves the line with slope k against the perpendicular through p with slope -1/k. For a
    // (0,0), b (2,2) and p (2,0) it gives x = 2 / 2 = 1 and y = 1.
    double x = (k * a->x + p->x / k + (p->y - a->y)) / (1.0 / k + k);
    return CPoint2d(x, (x - a->x) * k + a->y);
}

CPoint2d ProjectPointOnLine(CPoint2d p1, CPoint2d p2, CPoint2d p)
{
    double c = PointDistance(p1, p2);
    if (c < 0.001) return p1;
    // The triangle's height over p1-p2 is the distance of p from the line; d1 and d2 are then the
    // distances of the foot from p1 and p2.
    double h = 2.0 * TriangleArea(c, PointDistance(p1, p), PointDistance(p2, p)) / c;
    double d1 = LegOrZero(PointDistance(p1, p), h);
    double d2 = LegOrZero(PointDistance(p2, p), h);
    // A leg longer than c puts the foot outside p1-p2, so the ends are weighted by a difference,
    // otherwise by a sum. With p1 (0,0) and p2 (10,0), p (3,4) has legs 3 and 7 and gives x = 30 /
    // 10 = 3; p (13,4) has legs 13 and 3 and gives x = -130 / -10 = 13.
    if (c < d1 || c < d2) {
        if (std::fabs(d2 - d1) > 0.001)
            return CPoint2d((p1.x * d2 - p2.x * d1) / (d2 - d1), (p1.y * d2 - p2.y * d1) / (d2 - d1));
    } else if (d1 + d2 > 0.001) {
        return CPoint2d((p2.x * d1 + p1.x * d2) / (d1 + d2), (p2.y * d1 + p1.y * d2) / (d1 + d2));
    }
    // The sides' formula has no usable denominator; the dot product still gives the foot.
    return FootByDotProduct(p1, p2, p);
}

double PointLineDistance(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b, double tol)
{
    if (p->IsEqual(*a, tol) || p->IsEqual(*b, tol)) return 0.0;
    double L = a->DistanceTo(*p);
    double ab = a->DistanceTo(*b);
    // A line of no length has no direction: the distance is the one to its point.
    if (ab == 0.0 || L == 0.0) return L;
    double c = ((p->x - a->x) * (b->x - a->x) + (p->y - a->y) * (b->y - a->y)) / (ab * L);
    // Rounding can push the cosine just past 1, which would make the root below NaN.
    c = std::max(-1.0, std::min(1.0, c));
    return L * std::sqrt(1.0 - c * c);
}

namespace {
// Whether x lies on s-e for the bounded crossing test: at an end, or strictly between the ends.
bool CrossingOnSegment(const CPoint2d& x, const CPoint2d& s, const CPoint2d& e)
{
    if (x.IsEqual(s, kFine) || x.IsEqual(e, kFine)) return true;
    // The vectors between x and the two ends point opposite ways when x lies between them: 3 from
    // one end and 7 from the other give -21, while 2 and 12 on the same side give 24.
    return CVector2d(x, s).DotProduct(CVector2d(x, e)) <= -kFine;
}
}  // namespace

bool IntersectSegments(const CPoint2d* a1, const CPoint2d* a2, const CPoint2d* b1, const CPoint2d* b2,
                       bool bounded, CPoint2d* out)
{
    // A segment of no length has no direction to intersect.
    if (a1->DistanceTo(*a2) == 0.0 || b1->DistanceTo(*b2) == 0.0) return false;
    CPoint2d x;
    if (!IntersectLines(a1->AngleTo(*a2), a1->x, a1->y, b1->AngleTo(*b2), b1->x, b1->y, &x.x, &x.y))
        return false;
    if (bounded && !(CrossingOnSegment(x, *a1, *a2) && CrossingOnSegment(x, *b1, *b2))) return false;
    *out = x;
    return true;
}

double LengthAlongLine(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b)
{
    double ab = a->DistanceTo(*b);
    if (ab == 0.0) return 0.0;
    // The dot product keeps its sign, so a p behind a gives a negative length: a (0,0), b (10,0)
    // and p (-3,4) give -30 / 10 = -3.
    return ((p->x - a->x) * (b->x - a->x) + (p->y - a->y) * (b->y - a->y)) / ab;
}

double AbsLengthAlongLine(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b)
{
    return std::fabs(LengthAlongLine(p, a, b));
}

double LengthAlongDir(const CPoint2d* p, const CPoint2d* a, double angle)
{
    // The same signed projection, but from an angle. LineAngle's snapping applies, so offsets of p
    // from a below 0.001 don't affect the direction.
    return PointDistance(*a, *p) * std::cos(LineAngle(*a, *p, 1) - angle);
}

double AbsLengthAlongDir(const CPoint2d* p, const CPoint2d* a, double angle)
{
    return std::fabs(LengthAlongDir(p, a, angle));
}
