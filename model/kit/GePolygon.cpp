// The polygon functions of the geometry kit (declared in GeUtils.h).
#include "model/kit/GeUtils.h"

#include <vector>

namespace {
const double kQuadrantTol = 0.000001;

// A step of three quadrants one way is one step the other way round.
int WrapQuadrantStep(int d)
{
    if (d == 3) return -1;
    if (d == -3) return 1;
    return d;
}

int EdgeEnd(int i, int count) { return i + 1 < count ? i + 1 : 0; }
}  // namespace

// Shoelace sum, taking each y times the x difference of its neighbours. For the square (0,0),
// (1,0), (1,1), (0,1) the terms are 0, 0, 1, 1, so the area is 1; the reverse order gives -1.
double PolygonArea(const CPolygon2d& polygon)
{
    int n = static_cast<int>(polygon.GetSize());
    // Fewer than three vertices enclose nothing (the sum below is 0 for two).
    if (n < 3) return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const CPoint2d& before = polygon[i == 0 ? n - 1 : i - 1];
        const CPoint2d& after = polygon[EdgeEnd(i, n)];
        sum += polygon[i].y * (before.x - after.x);
    }
    return 0.5 * sum;
}

int PointQuadrant(CPoint2d o, CPoint2d v)
{
    double dx = v.x - o.x;
    double dy = v.y - o.y;
    const double t = kQuadrantTol;
    if (dx > t && dy >= -t) return 0;
    if (dx <= t && dy > t) return 1;
    if (dx < -t && dy <= t) return 2;
    if (dx >= -t && dy < -t) return 3;
    return -1;
}

// Settles a step of two quadrants, whose sense the ends alone don't tell, by going through the
// foot of p on the edge's line. With p (0,0), a (3,1) and b (-1,-3) the foot is (1,-1): quadrants
// 0, 3, 2 give -1 and -1, so the step is -2.
void QuadrantStep(int* out, CPoint2d p, CPoint2d a, CPoint2d b)
{
    CPoint2d foot = PerpendicularFoot(&p, &a, &b);
    int qa = PointQuadrant(p, a);
    int qf = PointQuadrant(p, foot);
    int qb = PointQuadrant(p, b);
    *out = WrapQuadrantStep(qf - qa) + WrapQuadrantStep(qb - qf);
}

int PointInPolygon(const CPoint2d* p, const CPolygon2d& polygon, bool edgeInside, double tol)
{
    int n = static_cast<int>(polygon.GetSize());
    for (int i = 0; i < n; ++i) {
        // The boundary is answered first because the winding count below has no meaning for a
        // point on an edge.
        if (IsPointOnLine(p, &polygon[i], &polygon[EdgeEnd(i, n)], tol, true)) return edgeInside ? 1 : 0;
    }
    std::vector<int> quadrant(n);
    for (int i = 0; i < n; ++i) quadrant[i] = PointQuadrant(*p, polygon[i]);
    int winding = 0;
    for (int i = 0; i < n; ++i) {
        int end = EdgeEnd(i, n);
        int d = WrapQuadrantStep(quadrant[end] - quadrant[i]);
        if (d == 2 || d == -2) QuadrantStep(&d, *p, polygon[i], polygon[end]);
        winding += d;
    }
    // The steps cancel to 0 around an outside point and add up to 4 or -4 for one turn around p,
    // so either vertex order works.
    return winding != 0 ? 1 : 0;
}

void IntersectSegmentPolygon(const CPoint2d* p1, const CPoint2d* p2, const CPolygon2d& polygon,
                             CPolygon2d& out)
{
    int n = static_cast<int>(polygon.GetSize());
    for (int i = 0; i < n; ++i) {
        CPoint2d crossing;
        // Segment ends count as crossings, so a crossing at a shared vertex is added once for each
        // of its two edges.
        if (IntersectSegments(p1, p2, &polygon[i], &polygon[EdgeEnd(i, n)], true, &crossing)) out.Add(crossing);
    }
}

// Tests boundaries only: a polygon lying wholly inside the other gives 0.
int PolygonsCross(const CPolygon2d& a, const CPolygon2d& b)
{
    int n = static_cast<int>(b.GetSize());
    for (int i = 0; i < n; ++i) {
        CPolygon2d crossings;
        IntersectSegmentPolygon(&b[i], &b[EdgeEnd(i, n)], a, crossings);
        if (crossings.GetSize() > 0) return 1;
    }
    return 0;
}
