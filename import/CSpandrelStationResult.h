// CSpandrelStationResult: what the flexure and the shear results of a spandrel piece share: the piece
// (story, label, area name) and the station a row of a design table holds its values for. The two
// result records add their values to it; the wall step makes one of each per area as a placeholder.
#pragma once

#include "platform/CString.h"

class RbStory;

class CSpandrelStationResult
{
public:
    // No story, empty texts.
    CSpandrelStationResult() = default;
    CSpandrelStationResult(const CSpandrelStationResult&) = default;
    CSpandrelStationResult& operator=(const CSpandrelStationResult&) = default;
    virtual ~CSpandrelStationResult() {}

    // The spandrel's story (not owned); the label "*" means the piece carries none.
    RbStory* GetStory() const { return m_pStory; }
    void SetStory(RbStory* story) { m_pStory = story; }
    CString GetSpandrelLabel() const { return m_strSpandrelLabel; }
    void SetSpandrelLabel(const CString& label) { m_strSpandrelLabel = label; }
    CString GetStation() const { return m_strStation; }
    void SetStation(const CString& station) { m_strStation = station; }
    CString GetAreaName() const { return m_strAreaName; }
    void SetAreaName(const CString& name) { m_strAreaName = name; }

private:
    RbStory* m_pStory = nullptr;
    CString m_strSpandrelLabel;
    CString m_strStation;
    CString m_strAreaName;
};
