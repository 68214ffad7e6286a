// RbOverlappedWallColumn: a group of overlapping boundary elements of a story.
// It carries nothing beyond the boundary-element base in this build; its story holds and deletes it.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbOverlappedWallColumn : public RbWallColumn
{
public:
    RbOverlappedWallColumn() {}
    ~RbOverlappedWallColumn() override {}
};
