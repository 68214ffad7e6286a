// RbShenWallColumn: the Shen boundary element of a story.
// It carries nothing beyond the boundary-element base in this build; its story holds and deletes it.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbShenWallColumn : public RbWallColumn
{
public:
    RbShenWallColumn() {}
    ~RbShenWallColumn() override {}
};
