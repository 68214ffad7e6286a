/*
 * Holds a section's shape as a packing flag, a type and eight 16-bit dimensions, and works out the
 * packed size word on request. SetShape picks the flag and GetSize branches on it. Save and Load
 * carry the raw fields, so a loaded record packs by the same rule.
 */
#include "model/structure/CSectionRecord.h"

#include "platform/CArchive.h"

#include <algorithm>

namespace {

// A 300 by 600 rectangle gives 300 + 600 × 65536 = 39321900.
DWORD PackSize(WORD low, WORD high)
{
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}

} // namespace

CSectionRecord::CSectionRecord()
    : m_byMaterialType(0), m_byShape(0), m_wDimensions{}, m_wCover1(0), m_wCover2(0), m_wPattern(0),
      m_byBarSize(0), m_byCornerBarSize(0), m_wRebarDegree1(3), m_wRebarDegree2(1)
{
}

void CSectionRecord::SetShape(int kind, WORD a1, WORD a2, WORD, WORD, WORD, WORD)
{
    switch (kind) {
    case kindRectangle:
        // Only the first two dimensions are written; the others keep what they held, and GetSize
        // adds from four of them to the width.
        m_byShape = packFramed | 1;
        m_wDimensions[0] = a1;
        m_wDimensions[1] = a2;
        break;
    case kindWebAndDepth:
        m_byShape = packFramed | 3;
        m_wDimensions[0] = a1;
        m_wDimensions[1] = a2;
        break;
    case kindCircle:
        m_byShape = packRound | 2;
        // The zero tells GetSize that the next entry is a full diameter: 600 packs as low half
        // 600, high half 0.
        m_wDimensions[0] = 0;
        m_wDimensions[1] = a1;
        break;
    default:
        break;
    }
}

DWORD CSectionRecord::GetSize() const
{
    const WORD* d = m_wDimensions;
    if (m_byShape & packFramed) {
        // With d[0] = 200 and d[2] to d[5] = 50, 80, 60, 40 the low half is 200 + 60 + 80 = 340.
        WORD low = static_cast<WORD>(d[0] + std::max(d[2], d[4]) + std::max(d[3], d[5]));
        return PackSize(low, d[1]);
    }
    if (m_byShape & packRound) {
        if (d[0] == 0)
            return PackSize(d[1], 0);
        // With a non-zero first dimension the second is doubled: 300 gives 600 in both halves.
        WORD twice = static_cast<WORD>(2 * d[1]);
        return PackSize(twice, twice);
    }
    // A new record has neither flag until SetShape accepts a kind, so it reports 10 by 10.
    return PackSize(10, 10);
}

void CSectionRecord::SetCover(WORD c1, WORD c2)
{
    m_wCover1 = c1;
    m_wCover2 = c2;
}

void CSectionRecord::SetRebarDegree(BYTE d1, BYTE d2)
{
    m_wRebarDegree1 = d1;
    m_wRebarDegree2 = d2;
}

void CSectionRecord::GetRebarDegree(BYTE& d1, BYTE& d2) const
{
    d1 = static_cast<BYTE>(m_wRebarDegree1 & 0xFF);
    d2 = static_cast<BYTE>(m_wRebarDegree2 & 0xFF);
}

// The corner-bar size follows the two rebar degrees on disk, not the bar size.
void CSectionRecord::Save(CArchive& ar) const
{
    ar << m_strSectionName << m_strMaterial << m_strSpare << m_byMaterialType << m_byShape;
    for (WORD dimension : m_wDimensions)
        ar << dimension;
    ar << m_wCover1 << m_wCover2 << m_wPattern << m_byBarSize << m_wRebarDegree1 << m_wRebarDegree2;
    ar << m_byCornerBarSize << m_strLatReinf;
}

void CSectionRecord::Load(CArchive& ar, WORD version)
{
    CSectionRecord r;
    ar >> r.m_strSectionName >> r.m_strMaterial >> r.m_strSpare >> r.m_byMaterialType >> r.m_byShape;
    for (WORD& dimension : r.m_wDimensions)
        ar >> dimension;
    ar >> r.m_wCover1 >> r.m_wCover2 >> r.m_wPattern >> r.m_byBarSize >> r.m_wRebarDegree1 >> r.m_wRebarDegree2;
    ar >> r.m_byCornerBarSize >> r.m_strLatReinf;
    *this = r;
}
