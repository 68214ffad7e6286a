// RbShenWallColumn: a boundary element that is only ever read from archives and written back: eight
// values, an int and a position after the base block, none of them given a meaning by the library.
#pragma once

#include "wallcolumns/RbLoadOnlyWallColumn.h"

class RbShenWallColumn : public RbLoadOnlyWallColumn<8, LoadOnlyOrder::IntThenPosition>
{
};
