/*
 * Supplies the runtime-class data through which MFC can create spandrel merges dynamically.
 */
#include "grouping/RbSpandrelMerge.h"

IMPLEMENT_DYNCREATE(RbSpandrelMerge, RbBeamMerge)
