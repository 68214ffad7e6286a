/*
 * Archives three coordinates as doubles in X, Y, Z order, replacing the point only after all three
 * are read.
 */
#include "model/structure/CReactionPoint.h"

#include "platform/CArchive.h"

void CReactionPoint::Save(CArchive& ar) const
{
    ar << X << Y << Z;
}

void CReactionPoint::Load(CArchive& ar, WORD version)
{
    CReactionPoint loaded;
    loaded.LoadVersion1(ar, version);
    *this = loaded;
}

void CReactionPoint::LoadVersion1(CArchive& ar, WORD version)
{
    ar >> X >> Y >> Z;
}
