#include "model/structure/SupprotReactionsInfo.h"

#include "platform/CArchive.h"

// The numbers start at 0 so that a record saved before it is filled writes defined bytes.
SupprotReactionsInfo::SupprotReactionsInfo()
    : factor(0.0), FX(0.0), FY(0.0), FZ(0.0), MX(0.0), MY(0.0), MZ(0.0)
{
}

void SupprotReactionsInfo::Save(CArchive& ar) const
{
    ar << Story << Point << LoadName;
    ar << factor << FX << FY << FZ << MX << MY << MZ;
}

void SupprotReactionsInfo::Load(CArchive& ar, WORD version)
{
    SupprotReactionsInfo loaded;
    loaded.LoadVersion1(ar, version);
    *this = loaded;
}

void SupprotReactionsInfo::LoadVersion1(CArchive& ar, WORD version)
{
    ar >> Story >> Point >> LoadName;
    ar >> factor >> FX >> FY >> FZ >> MX >> MY >> MZ;
}
