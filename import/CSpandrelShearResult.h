// CSpandrelShearResult: the vertical shear steel of one spandrel piece at one station, as the
// spandrel import keeps it, and the placeholder that the wall step makes per area.
#pragma once

#include "import/CSpandrelStationResult.h"

class CSpandrelShearResult : public CSpandrelStationResult
{
public:
    // The piece and station of the base; AVert 0.
    float GetAVert() const { return m_fAVert; }
    void SetAVert(float v) { m_fAVert = v; }

private:
    float m_fAVert = 0.0f;
};
