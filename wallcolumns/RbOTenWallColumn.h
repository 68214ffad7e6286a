// RbOTenWallColumn: a boundary element kind that archives written by earlier programs carry and that
// the library only keeps: loaded with its story and saved back unchanged, never built or computed.
// Thirteen values, a position and an int after the base block.
#pragma once

#include "wallcolumns/RbLoadOnlyWallColumn.h"

class RbOTenWallColumn : public RbLoadOnlyWallColumn<13, LoadOnlyOrder::PositionThenInt>
{
};
