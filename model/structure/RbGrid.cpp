/*
 * Keeps one grid line's position and carries the whole grid through an archive; Load reads back
 * the same fields, in the same order and widths, that Save writes, so the two must change
 * together.
 */
#include "model/structure/RbGrid.h"

#include "platform/CArchive.h"

#include <cstdint>

RbGrid::RbGrid()
    : m_nType(GRID_TYPE_NONE), m_pt1(0.0, 0.0), m_pt2(0.0, 0.0), m_pt3(0.0, 0.0), m_nPrimary(1), m_nReserved(0)
{
}

void RbGrid::SetPosition(const CPoint2d& p1, const CPoint2d& p2, const CPoint2d* p3)
{
    m_pt1 = p1;
    m_pt2 = p2;
    if (p3 != nullptr) m_pt3 = *p3;
}

int RbGrid::GetPosition(CPoint2d* p1, CPoint2d* p2, CPoint2d* p3) const
{
    *p1 = m_pt1;
    *p2 = m_pt2;
    *p3 = m_pt3;
    return m_nType;
}

void RbGrid::Save(CArchive& ar) const
{
    // Only the low byte of the kind is kept: 4 comes back as 4, but 256 would come back as 0.
    ar << static_cast<BYTE>(m_nType);
    ar << m_strName << m_strOwner;
    ar << m_pt1.x << m_pt1.y << m_pt2.x << m_pt2.y << m_pt3.x << m_pt3.y;
    ar << static_cast<int32_t>(m_nPrimary);
    ar << static_cast<BYTE>(m_nReserved);
}

void RbGrid::Load(CArchive& ar, WORD version)
{
    // Reads go into a temporary, so an exception from one of them skips the final assignment.
    RbGrid loaded;
    BYTE type, reserved;
    int32_t primary;
    ar >> type;
    ar >> loaded.m_strName >> loaded.m_strOwner;
    ar >> loaded.m_pt1.x >> loaded.m_pt1.y >> loaded.m_pt2.x >> loaded.m_pt2.y >> loaded.m_pt3.x >> loaded.m_pt3.y;
    ar >> primary;
    ar >> reserved;
    loaded.m_nType = static_cast<GRID_TYPE>(type);
    loaded.m_nPrimary = primary;
    loaded.m_nReserved = reserved;
    *this = loaded;
}
