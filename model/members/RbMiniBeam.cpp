#include "model/members/RbMiniBeam.h"

namespace {

// The parent's records that lie on piece, copied out.
void CopyParentSlice(RbBeamSpan& parent, RbMiniBeam* piece, RbBeamSpan::TestPointArray& slice)
{
    tagTestPointData* first = nullptr;
    int count = parent.GetTpdsBy(piece, first);
    for (int i = 0; i < count; ++i)
        slice.Add(first[i]);
}

}  // namespace

int RbMiniBeam::GetTpds(tagTestPointData*& p)
{
    p = nullptr;
    RbBeamSpan* parent = GetParent();
    return parent != nullptr ? parent->GetTpdsBy(this, p) : 0;
}

void RbMiniBeam::Set9Tpds(TestPointArray& records)
{
    if (RbBeamSpan* parent = GetParent())
        parent->Set9TpdsBy(this, records);
}

// A piece whose parent is gone has nothing to recompute from: its values stay as they are. The
// parent is always brought up to date by the zone rule.
void RbMiniBeam::UpdateFromParentSlice(void (RbBeamSpan::*rule)(TestPointArray&))
{
    RbBeamSpan* parent = GetParent();
    if (parent == nullptr)
        return;
    TestPointArray slice;
    CopyParentSlice(*parent, this, slice);
    (this->*rule)(slice);
    parent->Update3tpd();
}

void RbMiniBeam::Update3tpd()
{
    UpdateFromParentSlice(&RbBeamSpan::Update3tpdBy);
}

void RbMiniBeam::Update3tpdPkpm()
{
    UpdateFromParentSlice(static_cast<void (RbBeamSpan::*)(TestPointArray&)>(&RbBeamSpan::Update3tpdPkpm));
}
