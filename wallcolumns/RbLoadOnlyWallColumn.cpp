/*
 * Writes and reads a block of plain values whose length and field order are fixed by the template
 * arguments, with Load mirroring Save field by field.
 */
#include "wallcolumns/RbLoadOnlyWallColumn.h"

#include "platform/CArchive.h"

template <int Count, LoadOnlyOrder Order>
void RbLoadOnlyWallColumn<Count, Order>::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    for (double value : m_dValues)
        ar << value;
    // The order is chosen at compile time; Save and LoadVersion1 must branch alike, or the int and
    // the position would be read from each other's bytes.
    if constexpr (Order == LoadOnlyOrder::IntThenPosition)
        ar << m_nValue << m_ptPos.x << m_ptPos.y;
    else
        ar << m_ptPos.x << m_ptPos.y << m_nValue;
}

template <int Count, LoadOnlyOrder Order>
void RbLoadOnlyWallColumn<Count, Order>::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

template <int Count, LoadOnlyOrder Order>
void RbLoadOnlyWallColumn<Count, Order>::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    double values[kValueCount];
    for (double& value : values)
        ar >> value;
    double x, y;
    int number;
    if constexpr (Order == LoadOnlyOrder::IntThenPosition)
        ar >> number >> x >> y;
    else
        ar >> x >> y >> number;
    for (int i = 0; i < kValueCount; ++i)
        m_dValues[i] = values[i];
    m_ptPos.Set(x, y);
    m_nValue = number;
}

// The kinds the archives carry: Ten, OTen and Shen.
template class RbLoadOnlyWallColumn<11, LoadOnlyOrder::PositionThenInt>;
// The member bodies are visible only in this source file, so a further count or order needs its
// own instantiation here.
template class RbLoadOnlyWallColumn<13, LoadOnlyOrder::PositionThenInt>;
template class RbLoadOnlyWallColumn<8, LoadOnlyOrder::IntThenPosition>;
