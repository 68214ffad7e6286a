/*
 * Keeps a segment as its two end points and derives the midpoint, angle, box and point tests from
 * them on each call, so Set and Load have nothing else to update.
 */
#include "model/kit/QuilGeLine2d.h"

#include "model/kit/GeUtils.h"
#include "platform/CArchive.h"

QuilGeLine2d& QuilGeLine2d::operator=(const QuilGeLine2d& other)
{
    m_start = other.m_start;
    m_end = other.m_end;
    return *this;
}

void QuilGeLine2d::Set(const CPoint2d& start, const CPoint2d& end)
{
    m_start = start;
    m_end = end;
}

CPoint2d QuilGeLine2d::GetMidPoint() const
{
    return CPoint2d((m_start.x + m_end.x) * 0.5, (m_start.y + m_end.y) * 0.5);
}

// The last argument confines the test to the stretch between the ends; QuilGeLineUnbounded passes
// false to the same function.
int QuilGeLine2d::PtOn(CPoint2d p) { return IsPointOnLineFine(&p, &m_start, &m_end, true) ? 1 : 0; }

int QuilGeLine2d::PtOn(CPoint2d p, double tol) { return IsPointOnLine(&p, &m_start, &m_end, tol, true) ? 1 : 0; }

double QuilGeLine2d::GetAngle() { return m_start.AngleTo(m_end); }

void QuilGeLine2d::GetExtents(QuilGeExtents2d* box) { box->SetCorners(m_start, m_end); }

// Load reads the coordinates in this same order, so the two must change together.
void QuilGeLine2d::Save(CArchive& ar)
{
    ar << m_start.x << m_start.y << m_end.x << m_end.y;
}

void QuilGeLine2d::Load(CArchive& ar, WORD version)
{
    // One layout for every version; read into a copy so that a short archive leaves the segment whole.
    CPoint2d start, end;
    ar >> start.x >> start.y >> end.x >> end.y;
    Set(start, end);
}
