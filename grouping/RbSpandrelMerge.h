// RbSpandrelMerge: the merge of beam groups of type 0, which the grouping treats as spandrels
// (coupling beams). It is a beam merge under a runtime class of its own, named "LL%d".
#pragma once

#include "grouping/RbBeamMerge.h"

class RbSpandrelMerge : public RbBeamMerge
{
    DECLARE_DYNCREATE(RbSpandrelMerge)

public:
    RbSpandrelMerge() {}
    explicit RbSpandrelMerge(const RbMergeSet* owner) : RbBeamMerge(owner) {}
    ~RbSpandrelMerge() override {}
};
