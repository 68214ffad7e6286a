/*
 * Reduces a pier piece's separate station values to governing ones by taking maxima. Both reducers
 * belong after the setters, as their results do not follow a later change.
 */
#include "model/structure/CPierReinfResult.h"

#include <algorithm>

CPierReinfResult::CPierReinfResult()
    : m_fShrZoneLeftTop(0.0f), m_fShrZoneLeftBot(0.0f), m_fShrZoneRtTop(0.0f), m_fShrZoneRtBot(0.0f),
      m_fRhoVLeft(0.0f), m_fRhoVRt(0.0f), m_pStory(nullptr), m_strPierLabel("*"), m_fAsLeftTop(0.0f),
      m_fAsRtTop(0.0f), m_fAsLeftBot(0.0f), m_fAsRtBot(0.0f), m_fAvTop(0.0f), m_fAvBot(0.0f), m_fAsw(0.0f),
      m_fHAsw(0.0f), m_fShrZoneLeft(0.0f), m_fShrZoneRt(0.0f)
{
}

void CPierReinfResult::SymmetrizeAs()
{
    m_fAsLeftTop = m_fAsRtTop = std::max(m_fAsLeftTop, m_fAsRtTop);
    m_fAsLeftBot = m_fAsRtBot = std::max(m_fAsLeftBot, m_fAsRtBot);
    // The pairs are equal by now, so two values cover all four: tops 800 and 950 with bottoms 700
    // and 600 give 950.
    m_fAsw = std::max(m_fAsLeftTop, m_fAsLeftBot);
}

void CPierReinfResult::MaxAsv() { m_fHAsw = std::max(m_fAvTop, m_fAvBot); }
