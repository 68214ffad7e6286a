// QuilGeCircle2d: a circle of the kit; circles of radius tol about a node serve as its end tests.
#pragma once

#include "model/kit/QuilGeCurve2d.h"
#include "model/kit/QuilGeLineUnbounded.h"

class QuilGeCircle2d : public QuilGeCurve2d
{
public:
    QuilGeCircle2d(CPoint2d center, double radius) : m_radius(radius), m_center(center) { AddKind("QuilGeCircle2d"); }
    virtual ~QuilGeCircle2d() {}

    const CPoint2d& GetCenter() const { return m_center; }
    double GetRadius() const { return m_radius; }

    // 1 only for a point at exactly the radius.
    int PtOn(CPoint2d p) override;
    virtual void GetExtents(QuilGeExtents2d* box);
    // 0 when the line misses the circle; else 1 with count 1 or 2 (points closer than tol count once).
    virtual int Intersect(QuilGeLineUnbounded line, int* count, CPoint2d* p1, CPoint2d* p2, double tol);
    // 1 on the circle (exactly), 2 inside, 0 outside.
    virtual int Classify(CPoint2d p);

private:
    double m_radius;
    CPoint2d m_center;
};
