#include "model/kit/QuilGeLineUnbounded.h"

#include "model/kit/GeUtils.h"

#include <algorithm>

int QuilGeLineUnbounded::PtOn(CPoint2d p) { return IsPointOnLineFine(&p, &m_start, &m_end, false) ? 1 : 0; }

double QuilGeLineUnbounded::GetAngle() { return m_start.AngleTo(m_end); }

void QuilGeLineUnbounded::GetExtents(QuilGeExtents2d* box)
{
    box->min.Set(std::min(m_start.x, m_end.x), std::min(m_start.y, m_end.y));
    box->max.Set(std::max(m_start.x, m_end.x), std::max(m_start.y, m_end.y));
}

CPoint2d QuilGeLineUnbounded::GetFootPoint(CPoint2d p) const { return ProjectPointOnLine(m_start, m_end, p); }
