// QuilGeLineUnbounded: the unbounded line of the kit through two points, used for foot points.
#pragma once

#include "model/kit/QuilGeCurve2d.h"

class QuilGeLineUnbounded : public QuilGeCurve2d
{
public:
    QuilGeLineUnbounded(CPoint2d a, CPoint2d b) : m_start(a), m_end(b) { AddKind("QuilGeLineUnbounded"); }
    QuilGeLineUnbounded(const QuilGeLineUnbounded& other) : QuilGeLineUnbounded(other.m_start, other.m_end) {}
    virtual ~QuilGeLineUnbounded() {}

    const CPoint2d& GetStart() const { return m_start; }
    const CPoint2d& GetEnd() const { return m_end; }

    // On the line within 0.000001.
    int PtOn(CPoint2d p) override;
    virtual double GetAngle();
    virtual void GetExtents(QuilGeExtents2d* box);

    CPoint2d GetFootPoint(CPoint2d p) const;

private:
    CPoint2d m_start;
    CPoint2d m_end;
};
