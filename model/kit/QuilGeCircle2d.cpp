/*
 * Places points by comparing their distance from the center with the radius, without tolerance,
 * and crosses the circle with a line by stepping half a chord each way from the center's foot
 * point.
 */
#include "model/kit/QuilGeCircle2d.h"

#include "model/kit/GeUtils.h"

#include <cmath>

int QuilGeCircle2d::PtOn(CPoint2d p) { return m_center.DistanceTo(p) == m_radius ? 1 : 0; }

int QuilGeCircle2d::Classify(CPoint2d p)
{
    double d = m_center.DistanceTo(p);
    if (d == m_radius) return 1;
    return d < m_radius ? 2 : 0;
}

void QuilGeCircle2d::GetExtents(QuilGeExtents2d* box)
{
    box->min = LocalToGlobal(&m_center, -m_radius, -m_radius, 0.0);
    box->max = LocalToGlobal(&m_center, m_radius, m_radius, 0.0);
}

// With radius 5 about (0, 0) and a line from (0, 3) to (1, 3), the foot is (0, 3) and half is
// sqrt(25 - 9) = 4, giving p1 (4, 3) and p2 (-4, 3).
int QuilGeCircle2d::Intersect(QuilGeLineUnbounded line, int* count, CPoint2d* p1, CPoint2d* p2, double tol)
{
    const CPoint2d& a = line.GetStart();
    const CPoint2d& b = line.GetEnd();
    double r2 = m_radius * m_radius;
    CPoint2d mid;
    double ux, uy;
    if (a.x == b.x) {
        // A vertical line: the crossings are listed from the upper one down.
        mid.Set(a.x, m_center.y);
        ux = 0.0;
        uy = 1.0;
    } else {
        double length = a.DistanceTo(b);
        mid = ProjectPointOnLine(a, b, m_center);
        ux = (b.x - a.x) / length;
        uy = (b.y - a.y) / length;
    }
    double offset2 = (mid.x - m_center.x) * (mid.x - m_center.x) + (mid.y - m_center.y) * (mid.y - m_center.y);
    // A miss leaves count, p1 and p2 unwritten, so the return value must be checked first.
    if (offset2 > r2) return 0;
    double half = std::sqrt(r2 - offset2);
    p1->Set(mid.x + half * ux, mid.y + half * uy);
    if (2.0 * half < tol) {
        *count = 1;
        *p2 = *p1;
    } else {
        *count = 2;
        p2->Set(mid.x - half * ux, mid.y - half * uy);
    }
    return 1;
}
