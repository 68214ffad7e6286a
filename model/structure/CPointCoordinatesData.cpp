/*
 * Archives one point as its label and three doubles, in one fixed field order.
 */
#include "model/structure/CPointCoordinatesData.h"

#include "platform/CArchive.h"

void CPointCoordinatesData::Save(CArchive& ar) const
{
    ar << m_strPoint << m_dX << m_dY << m_dDZBelow;
}

void CPointCoordinatesData::Load(CArchive& ar, WORD version)
{
    // Fields read before a throw land here and are lost with it, not in the live point.
    CPointCoordinatesData loaded;
    loaded.LoadVersion1(ar, version);
    *this = loaded;
}

void CPointCoordinatesData::LoadVersion1(CArchive& ar, WORD version)
{
    ar >> m_strPoint >> m_dX >> m_dY >> m_dDZBelow;
}
