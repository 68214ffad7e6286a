// CSpandrelFlexureResult: the flexural steel of one spandrel piece at one station, as the spandrel
// import keeps it, and the placeholder that the wall step makes per area.
#pragma once

#include "import/CSpandrelStationResult.h"

class CSpandrelFlexureResult : public CSpandrelStationResult
{
public:
    // The piece and station of the base; top and bottom steel 0.
    float GetTopSteel() const { return m_fTopSteel; }
    void SetTopSteel(float v) { m_fTopSteel = v; }
    float GetBotSteel() const { return m_fBotSteel; }
    void SetBotSteel(float v) { m_fBotSteel = v; }

private:
    float m_fTopSteel = 0.0f;
    float m_fBotSteel = 0.0f;
};
