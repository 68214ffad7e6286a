// CSpandrelShearResult: the vertical shear steel of one spandrel piece at one station, as the
// spandrel import keeps it, and the placeholder that the wall step makes per area.
#pragma once

#include "platform/CString.h"

class RbStory;

class CSpandrelShearResult
{
public:
    // No story, empty texts, numbers 0.
    CSpandrelShearResult() = default;
    CSpandrelShearResult(const CSpandrelShearResult&) = default;
    CSpandrelShearResult& operator=(const CSpandrelShearResult&) = default;
    virtual ~CSpandrelShearResult() {}

    // The spandrel's story (not owned); the label "*" means the piece carries none.
    RbStory* GetStory() const { return m_pStory; }
    void SetStory(RbStory* story) { m_pStory = story; }
    CString GetSpandrelLabel() const { return m_strSpandrelLabel; }
    void SetSpandrelLabel(const CString& label) { m_strSpandrelLabel = label; }
    CString GetStation() const { return m_strStation; }
    void SetStation(const CString& station) { m_strStation = station; }
    float GetAVert() const { return m_fAVert; }
    void SetAVert(float v) { m_fAVert = v; }
    CString GetAreaName() const { return m_strAreaName; }
    void SetAreaName(const CString& name) { m_strAreaName = name; }

private:
    RbStory* m_pStory = nullptr;
    CString m_strSpandrelLabel;
    CString m_strStation;
    float m_fAVert = 0.0f;
    CString m_strAreaName;
};
