// RbMiniBeam: a piece of a beam span. It keeps no test points of its own: the four test-point
// operations work on the slice of its parent span's records that lies on the piece.
#pragma once

#include "model/members/RbBeamSpan.h"

class RbMiniBeam : public RbBeamSpan
{
public:
    RbMiniBeam() {}
    // A copy of span (its container's pieces included) of the mini-beam class.
    explicit RbMiniBeam(const RbBeamSpan& span) : RbBeamSpan(span) {}
    ~RbMiniBeam() override {}

    // Without a parent (GetParent null) these find no records, store nothing and update nothing.
    int GetTpds(tagTestPointData*& p) override;
    void Update3tpd() override;
    void Set9Tpds(TestPointArray& records) override;
    void Update3tpdPkpm() override;
    using RbBeamSpan::Update3tpdPkpm;

private:
    // Applies rule to the parent's records on this piece, then updates the parent.
    void UpdateFromParentSlice(void (RbBeamSpan::*rule)(TestPointArray&));
};
