// QuilGeLine2d: a line segment of the kit, used for wall outlines, beam-span geometry and the
// outline rings of overlapping boundary elements. Its archive block is its four coordinates.
#pragma once

#include "model/kit/QuilGeCurve2d.h"
#include "platform/Types.h"

class CArchive;

class QuilGeLine2d : public QuilGeCurve2d
{
public:
    QuilGeLine2d() { AddKind("QuilGeLine2d"); }
    QuilGeLine2d(CPoint2d start, CPoint2d end) : m_start(start), m_end(end) { AddKind("QuilGeLine2d"); }
    QuilGeLine2d(const QuilGeLine2d& other) : QuilGeLine2d(other.m_start, other.m_end) {}
    virtual ~QuilGeLine2d() {}
    // Copies the two points; the kind list stays as it is.
    QuilGeLine2d& operator=(const QuilGeLine2d& other);

    void Set(const CPoint2d& start, const CPoint2d& end);
    const CPoint2d& GetStart() const { return m_start; }
    const CPoint2d& GetEnd() const { return m_end; }
    CPoint2d GetMidPoint() const;

    // On the segment within 0.000001, ends included.
    int PtOn(CPoint2d p) override;
    virtual void Save(CArchive& ar);
    virtual void Load(CArchive& ar, WORD version);
    // start.AngleTo(end), in [-pi/2, 3*pi/2).
    virtual double GetAngle();
    virtual void GetExtents(QuilGeExtents2d* box);
    // On the segment within tol.
    virtual int PtOn(CPoint2d p, double tol);

private:
    CPoint2d m_start;
    CPoint2d m_end;
};
