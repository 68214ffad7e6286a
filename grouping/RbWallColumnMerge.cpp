/*
 * Supplies the runtime-class data for creating these merges dynamically, as archive loading needs.
 */
#include "grouping/RbWallColumnMerge.h"

IMPLEMENT_DYNCREATE(RbWallColumnMerge, RbMerge)
