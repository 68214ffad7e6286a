// CCoordinateSystem: one coordinate system of the analysis model (its origin in mm and its rotation
// in degrees), kept while the grid lines of that system are placed in plan.
#pragma once

#include "model/kit/Point2d.h"
#include "platform/CString.h"

class CCoordinateSystem
{
public:
    CCoordinateSystem() : m_dAngle(0.0) {}
    virtual ~CCoordinateSystem() {}

    void SetOrigin(const CPoint2d& origin) { m_ptOrigin.x = origin.x; m_ptOrigin.y = origin.y; }
    CPoint2d GetOrigin() const { return m_ptOrigin; }
    // Degrees, counter-clockwise; a fractional rotation is kept as it is.
    void SetAngle(double angle) { m_dAngle = angle; }
    double GetAngle() const { return m_dAngle; }
    void SetName(const char* name) { m_strName = name; }
    CString GetName() const { return m_strName; }

private:
    CPoint2d m_ptOrigin;
    double m_dAngle;
    CString m_strName;
    CString m_strSecond;  // kept with the system; nothing sets or reads it
};
