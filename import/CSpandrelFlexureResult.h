// CSpandrelFlexureResult: the flexural steel of one spandrel piece at one station, as the spandrel
// import keeps it, and the placeholder that the wall step makes per area.
#pragma once

#include "platform/CString.h"

class RbStory;

class CSpandrelFlexureResult
{
public:
    // No story, empty texts, numbers 0.
    CSpandrelFlexureResult() = default;
    CSpandrelFlexureResult(const CSpandrelFlexureResult&) = default;
    CSpandrelFlexureResult& operator=(const CSpandrelFlexureResult&) = default;
    virtual ~CSpandrelFlexureResult() {}

    // The spandrel's story (not owned); the label "*" means the piece carries none.
    RbStory* GetStory() const { return m_pStory; }
    void SetStory(RbStory* story) { m_pStory = story; }
    CString GetSpandrelLabel() const { return m_strSpandrelLabel; }
    void SetSpandrelLabel(const CString& label) { m_strSpandrelLabel = label; }
    CString GetStation() const { return m_strStation; }
    void SetStation(const CString& station) { m_strStation = station; }
    float GetTopSteel() const { return m_fTopSteel; }
    void SetTopSteel(float v) { m_fTopSteel = v; }
    float GetBotSteel() const { return m_fBotSteel; }
    void SetBotSteel(float v) { m_fBotSteel = v; }
    CString GetAreaName() const { return m_strAreaName; }
    void SetAreaName(const CString& name) { m_strAreaName = name; }

private:
    RbStory* m_pStory = nullptr;
    CString m_strSpandrelLabel;
    CString m_strStation;
    float m_fTopSteel = 0.0f;
    float m_fBotSteel = 0.0f;
    CString m_strAreaName;
};
