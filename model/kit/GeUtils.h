// The plan geometry functions of the kit: angles, lines given by a point and an angle, crossings of
// lines, segments and polygons, point-on-segment and point-in-polygon tests, distances and areas.
// Lengths are millimetres, angles radians counter-clockwise from the positive x axis.
#pragma once

#include "model/kit/Point2d.h"
#include "platform/CArray.h"

typedef CArray<CPoint2d, const CPoint2d&> CPolygon2d;

// Carries no state; some callers keep one on the stack around calls of the functions below.
class CGeUtils
{
public:
    virtual ~CGeUtils() {}
};

// Scalars and angles
// d truncated towards zero, held within the range of an int (NaN gives 0): lengths and coordinates
// of any size become whole millimetres without leaving the 32-bit fields.
int TruncatedToInt(double d);
double NormalizeAngle(double a);                        // into [0, 2*pi)
bool IsDoubleEqual(double a, double b, double tol);     // abs(a - b) <= tol
bool IsDoubleNear(double a, double b, double tol);      // abs(a - b) < tol
bool IsDoubleEqualRel(double a, double b, double absTol, double relTol);
// Direction of p1 -> p2 in [0, 2*pi) (forward 0: the opposite direction); offsets below 0.001 count as 0.
double LineAngle(CPoint2d p1, CPoint2d p2, int forward);
// 2 parallel, 1 perpendicular, 0 otherwise.
int AngleRelation(double a1, double a2, double tol);

// Points
double PointDistance(CPoint2d p1, CPoint2d p2);
bool IsWithinDistance(const CPoint2d& p1, const CPoint2d& p2, double tol);  // distance < tol
void PolarPoint(const CPoint2d* origin, double angle, double dist, CPoint2d* out);
CPoint2d LocalToGlobal(const CPoint2d* origin, double x, double y, double angle);
// The n arguments after n are CPoint2d* (real pointers, never a literal 0).
void TranslatePoints(double dx, double dy, int n, ...);
void MovePoints(double angle, double dist, int n, ...);
// Orders points by x, then y; coordinates within tol count as equal.
bool IsPointBefore(const CPoint2d* p1, const CPoint2d* p2, double tol);

// Lines and segments
void LineCoefficients(double x, double y, double angle, double* A, double* B, double* C);
// False when the two lines are parallel; the outputs are then untouched.
bool IntersectLines(double a1, double x1, double y1, double a2, double x2, double y2, double* outX,
                    double* outY);
bool IsPointOnLine(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b, double tol, bool bounded);
bool IsPointOnLineFine(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b, bool bounded);
// 1 on the segment p1-p2, 0 on its line outside it, -1 off the line or p1 = p2 (tolerance 0.001).
int CheckPtOnSegment(CPoint2d p1, CPoint2d p2, CPoint2d p3);
CPoint2d PerpendicularFoot(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b);
// The foot of p on the line p1-p2; p1 when p1 and p2 lie closer than 0.001.
CPoint2d ProjectPointOnLine(CPoint2d p1, CPoint2d p2, CPoint2d p);
double PointLineDistance(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b, double tol);
// Crossing of a1-a2 with b1-b2 (bounded: on both segments); out is written only on success.
bool IntersectSegments(const CPoint2d* a1, const CPoint2d* a2, const CPoint2d* b1, const CPoint2d* b2,
                       bool bounded, CPoint2d* out);
double LengthAlongLine(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b);
double AbsLengthAlongLine(const CPoint2d* p, const CPoint2d* a, const CPoint2d* b);
double LengthAlongDir(const CPoint2d* p, const CPoint2d* a, double angle);
double AbsLengthAlongDir(const CPoint2d* p, const CPoint2d* a, double angle);

// Polygons: vertex arrays, closed implicitly from the last vertex back to the first.
double PolygonArea(const CPolygon2d& polygon);          // positive counter-clockwise; 0 below 3 vertices
int PointInPolygon(const CPoint2d* p, const CPolygon2d& polygon, bool edgeInside, double tol);
// 0 holds the positive x axis, 1 the positive y axis, 2 the negative x axis, 3 the negative y axis;
// -1 for v within 0.000001 of o.
int PointQuadrant(CPoint2d o, CPoint2d v);
void QuadrantStep(int* out, CPoint2d p, CPoint2d a, CPoint2d b);
// Appends the crossing of p1-p2 with every edge of polygon, the closing edge last.
void IntersectSegmentPolygon(const CPoint2d* p1, const CPoint2d* p2, const CPolygon2d& polygon,
                             CPolygon2d& out);
int PolygonsCross(const CPolygon2d& a, const CPolygon2d& b);
