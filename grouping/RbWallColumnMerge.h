// RbWallColumnMerge: the merge kind of the boundary elements. Boundary elements are never grouped,
// so such a merge only comes from an archive: it is held and saved back unchanged, and every
// question of its own has a fixed answer (no element, no floors, no name).
#pragma once

#include "grouping/RbMerge.h"

class RbWallColumnMerge : public RbMerge
{
    DECLARE_DYNCREATE(RbWallColumnMerge)

public:
    RbWallColumnMerge() {}
    explicit RbWallColumnMerge(const RbMergeSet* owner) : RbMerge(owner) {}
    ~RbWallColumnMerge() override {}

    CString MakeName() const override { return CString(); }
    int GetSpan() const override { return 0; }
    int HasThisFloor(short floor) const override { return 0; }
    int CanMergeByGeometry(const RbMerge* other) const override { return 0; }
    void UpdateRein() override {}
    BYTE GetType() const override { return 0; }
    int GetElement(int index, RbBasic** element) const override { return 0; }
    // Leaves floors as it is.
    void Floors(CUIntArray& floors) const override {}
    short LowwestFloor() const override { return 1; }
};
