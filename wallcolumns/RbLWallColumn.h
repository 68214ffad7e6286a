// RbLWallColumn: the L boundary element of a story.
// It carries nothing beyond the boundary-element base in this build; its story holds and deletes it.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbLWallColumn : public RbWallColumn
{
public:
    RbLWallColumn() {}
    ~RbLWallColumn() override {}
};
