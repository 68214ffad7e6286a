// RbXLWallColumn: the XL boundary element of a story.
// It carries nothing beyond the boundary-element base in this build; its story holds and deletes it.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbXLWallColumn : public RbWallColumn
{
public:
    RbXLWallColumn() {}
    ~RbXLWallColumn() override {}
};
