/*
 * Takes its two points as a line without ends for the point test and the foot point, while
 * GetExtents boxes only the two points themselves.
 */
#include "model/kit/QuilGeLineUnbounded.h"

#include "model/kit/GeUtils.h"

int QuilGeLineUnbounded::PtOn(CPoint2d p) { return IsPointOnLineFine(&p, &m_start, &m_end, false) ? 1 : 0; }

double QuilGeLineUnbounded::GetAngle() { return m_start.AngleTo(m_end); }

void QuilGeLineUnbounded::GetExtents(QuilGeExtents2d* box) { box->SetCorners(m_start, m_end); }

CPoint2d QuilGeLineUnbounded::GetFootPoint(CPoint2d p) const { return ProjectPointOnLine(m_start, m_end, p); }
