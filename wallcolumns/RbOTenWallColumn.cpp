/*
 * Carries a row of doubles, a position and an int between the archive and memory without computing
 * anything from them; Load must read in the order Save writes.
 */
#include "wallcolumns/RbOTenWallColumn.h"

#include "platform/CArchive.h"

RbOTenWallColumn::RbOTenWallColumn() : m_dValues{}, m_ptPos(0.0, 0.0), m_nValue(0)
{
}

RbOTenWallColumn::~RbOTenWallColumn()
{
}

void RbOTenWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    for (double value : m_dValues)
        ar << value;
    ar << m_ptPos.x << m_ptPos.y << m_nValue;
}

void RbOTenWallColumn::Load(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    // Locals take the values first, so these members change only after the last read.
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
