/*
 * Sets defaults and moves the options to and from an archive, where the order of the fields is the
 * format: Save and the loaders must agree on it field by field.
 */
#include "model/kit/COptions.h"

#include "platform/CArchive.h"

COptions::COptions() : m_wGroundStory1(0), m_wGroundStory2(0), m_byIntensity(0xFF)
{
    Reset();
}

void COptions::Reset()
{
    m_nReserved = 1;
    m_bIgnoreWidth = 1;
    m_dMergeAngle = 1.0;
}

void COptions::Save(CArchive& ar) const
{
    ar << m_nReserved << m_bIgnoreWidth << m_wGroundStory1 << m_wGroundStory2 << m_byIntensity;
    // Written last because the version 1 layout stops before it; both loaders share the fields in
    // front.
    ar << m_dMergeAngle;
}

void COptions::Load(CArchive& ar, WORD version)
{
    // Read into a copy so that a short archive leaves these options as they were.
    COptions loaded(*this);
    if (version == 1)
        loaded.LoadVersion1(ar, version);
    else
        loaded.LoadVersion2(ar, version);
    *this = loaded;
}

void COptions::LoadVersion1(CArchive& ar, WORD version)
{
    LoadCommonFields(ar);
}

void COptions::LoadVersion2(CArchive& ar, WORD version)
{
    LoadCommonFields(ar);
    ar >> m_dMergeAngle;
}

void COptions::LoadCommonFields(CArchive& ar)
{
    ar >> m_nReserved >> m_bIgnoreWidth >> m_wGroundStory1 >> m_wGroundStory2 >> m_byIntensity;
}
