// COptions: the model-wide options the structure owns and saves with the model: the ground story,
// the seismic intensity, and how beam spans are merged into beam groups.
#pragma once

#include "platform/Types.h"

class CArchive;

class COptions
{
public:
    COptions();
    COptions(const COptions& other) = default;
    COptions& operator=(const COptions& other) = default;
    virtual ~COptions() {}

    // Persistence: Save writes the second layout; Load reads the first for version 1 (the angle
    // tolerance keeps its value) and the second for any other version.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    // Back to the defaults of the merge settings; the ground stories and the intensity stay.
    void Reset();

    int m_nReserved;          // archived, read by nothing
    int m_bIgnoreWidth;       // 0: spans merge only when the low halves of their size words agree
    WORD m_wGroundStory1;     // index of the ground story (both fields hold the same value)
    WORD m_wGroundStory2;
    BYTE m_byIntensity;       // 7, 8 or 9; 0xFF while unset
    double m_dMergeAngle;     // degrees: the largest direction difference of spans merged into a group

private:
    void LoadVersion1(CArchive& ar, WORD version);
    void LoadVersion2(CArchive& ar, WORD version);
    void LoadCommonFields(CArchive& ar);
};
