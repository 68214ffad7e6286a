// CPierReinfResult: the design values of one pier piece (a wall area of a pier label) as the pier
// import gathers them station by station, and the placeholder that the wall step makes per area.
#pragma once

#include "platform/CString.h"

class RbStory;

class CPierReinfResult
{
public:
    // Every number 0, no story, pier label "*" (the piece belongs to no pier), no area name.
    CPierReinfResult();
    CPierReinfResult(const CPierReinfResult&) = default;
    CPierReinfResult& operator=(const CPierReinfResult&) = default;
    virtual ~CPierReinfResult() {}

    // The wall's story (not owned), its ETABS pier label and the area name of the piece.
    RbStory* GetStory() const { return m_pStory; }
    void SetStory(RbStory* story) { m_pStory = story; }
    CString GetPierLabel() const { return m_strPierLabel; }
    void SetPierLabel(const CString& label) { m_strPierLabel = label; }
    CString GetAreaName() const { return m_strAreaName; }
    void SetAreaName(const CString& name) { m_strAreaName = name; }

    // Station values (mm2, mm, as stored for the ratios and shear values)
    void SetShrZoneLeftTop(float v) { m_fShrZoneLeftTop = v; }
    void SetShrZoneLeftBot(float v) { m_fShrZoneLeftBot = v; }
    void SetShrZoneRtTop(float v) { m_fShrZoneRtTop = v; }
    void SetShrZoneRtBot(float v) { m_fShrZoneRtBot = v; }
    void SetRhoVLeft(float v) { m_fRhoVLeft = v; }
    float GetRhoVLeft() const { return m_fRhoVLeft; }
    void SetRhoVRt(float v) { m_fRhoVRt = v; }
    float GetRhoVRt() const { return m_fRhoVRt; }
    void SetAsLeftTop(float v) { m_fAsLeftTop = v; }
    void SetAsRtTop(float v) { m_fAsRtTop = v; }
    void SetAsLeftBot(float v) { m_fAsLeftBot = v; }
    void SetAsRtBot(float v) { m_fAsRtBot = v; }
    void SetAvTop(float v) { m_fAvTop = v; }
    void SetAvBot(float v) { m_fAvBot = v; }

    // Governing values
    float GetAsw() const { return m_fAsw; }
    void SetAsw(float v) { m_fAsw = v; }
    float GetHAsw() const { return m_fHAsw; }
    void SetHAsw(float v) { m_fHAsw = v; }
    float GetShrZoneLeft() const { return m_fShrZoneLeft; }
    void SetShrZoneLeft(float v) { m_fShrZoneLeft = v; }
    float GetShrZoneRt() const { return m_fShrZoneRt; }
    void SetShrZoneRt(float v) { m_fShrZoneRt = v; }

    // Both top areas become the larger of the two, both bottom ones likewise; Asw the largest.
    void SymmetrizeAs();
    // HAsw becomes the larger of the top and bottom shear values.
    void MaxAsv();

private:
    float m_fShrZoneLeftTop;
    float m_fShrZoneLeftBot;
    float m_fShrZoneRtTop;
    float m_fShrZoneRtBot;
    float m_fRhoVLeft;   // at the top station
    float m_fRhoVRt;     // at the top station
    RbStory* m_pStory;
    CString m_strPierLabel;
    CString m_strAreaName;
    float m_fAsLeftTop;
    float m_fAsRtTop;
    float m_fAsLeftBot;
    float m_fAsRtBot;
    float m_fAvTop;
    float m_fAvBot;
    float m_fAsw;          // largest of the four flexural areas
    float m_fHAsw;         // larger of the two shear values
    float m_fShrZoneLeft;  // largest left shear-zone length so far
    float m_fShrZoneRt;    // largest right shear-zone length so far
};
