// RbTWallColumn: the T boundary element of a story.
// It carries nothing beyond the boundary-element base in this build; its story holds and deletes it.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbTWallColumn : public RbWallColumn
{
public:
    RbTWallColumn() {}
    ~RbTWallColumn() override {}
};
