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

void RbMiniBeam::Update3tpd()
{
    // A piece whose parent is gone has nothing to recompute from: its values stay as they are.
    RbBeamSpan* parent = GetParent();
    if (parent == nullptr)
        return;
    TestPointArray slice;
    CopyParentSlice(*parent, this, slice);
    Update3tpdBy(slice);
    parent->Update3tpd();
}

void RbMiniBeam::Update3tpdPkpm()
{
    RbBeamSpan* parent = GetParent();
    if (parent == nullptr)
        return;
    TestPointArray slice;
    CopyParentSlice(*parent, this, slice);
    Update3tpdPkpm(slice);
    parent->Update3tpd();
}
