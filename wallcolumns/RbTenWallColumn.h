// RbTenWallColumn: a boundary element that is only ever read from archives and written back: eleven
// values, a position and an int after the base block, none of them given a meaning by the library.
// Its story holds it in the Ten array; it takes no part in generation, calculation or grouping.
#pragma once

#include "wallcolumns/RbLoadOnlyWallColumn.h"

class RbTenWallColumn : public RbLoadOnlyWallColumn<11, LoadOnlyOrder::PositionThenInt>
{
};
