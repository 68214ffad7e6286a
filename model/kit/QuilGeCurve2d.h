// QuilGeCurve2d: the abstract plane curve of the kit; segments, unbounded lines and circles derive
// from it.
#pragma once

#include "model/kit/QuilGeEntity2d.h"

class QuilGeCurve2d : public QuilGeEntity2d
{
public:
    QuilGeCurve2d() { AddKind("QuilGeCurve2d"); }
    virtual ~QuilGeCurve2d() {}
    // Whether p lies on the curve (1) or not (0).
    virtual int PtOn(CPoint2d p) = 0;
};
