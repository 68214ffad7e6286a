/*
 * Saves and loads the base block, then kValueCount doubles, the position and an int, in one order
 * that Save and LoadVersion1 must share.
 */
#include "wallcolumns/RbTenWallColumn.h"

#include "platform/CArchive.h"

RbTenWallColumn::RbTenWallColumn() : m_dValues{}, m_ptPos(0.0, 0.0), m_nValue(0)
{
}

RbTenWallColumn::~RbTenWallColumn()
{
}

void RbTenWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    for (double value : m_dValues)
        ar << value;
    ar << m_ptPos.x << m_ptPos.y << m_nValue;
}

void RbTenWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbTenWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    // Read into locals first, so a read that throws leaves this class's fields unchanged; the base
    // fields are replaced by then.
    double values[kValueCount];
    for (double& value : values)
        ar >> value;
    double x, y;
    int number;
    ar >> x >> y >> number;
    for (int i = 0; i < kValueCount; ++i)
        m_dValues[i] = values[i];
    m_ptPos.Set(x, y);
    m_nValue = number;
}
