// RbWallColumn: the base of the shear-wall boundary elements that a story holds in its typed arrays.
// The shapes, their generator and their archive blocks are not part of this build: an element can
// be held and deleted, and a story refuses to load an archive that holds one.
#pragma once

#include "model/members/RbBasic.h"

// The wall offsets handed to the host's outline procedure: two doubles per wall of the element.
struct tagWALLCOL_OFFSETS
{
    double dOffsets[10] = {};
};

class RbWallColumn : public RbBasic
{
public:
    RbWallColumn() : RbBasic(0), m_bOverlapped(0) {}
    ~RbWallColumn() override {}

    // 1 while the element belongs to an overlap group of its story.
    void SetOverlapped(int overlapped) { m_bOverlapped = overlapped; }
    int IsOverlapped() const { return m_bOverlapped; }

private:
    int m_bOverlapped;
};
