/*
 * Archives the element as its base block followed by eight doubles, an int and a position, with
 * Save and LoadVersion1 keeping to the same order.
 */
#include "wallcolumns/RbShenWallColumn.h"

#include "platform/CArchive.h"

RbShenWallColumn::RbShenWallColumn() : m_dValues{}, m_nValue(0)
{
}

RbShenWallColumn::~RbShenWallColumn()
{
}

void RbShenWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    for (double value : m_dValues)
        ar << value;
    ar << m_nValue << m_ptPos.x << m_ptPos.y;
}

void RbShenWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbShenWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    // Read into locals first: a read that throws part-way leaves these members as they were.
    double values[kValueCount];
    for (double& value : values)
        ar >> value;
    int number;
    double x, y;
    ar >> number >> x >> y;
    for (int i = 0; i < kValueCount; ++i)
        m_dValues[i] = values[i];
    m_nValue = number;
    m_ptPos.Set(x, y);
}
