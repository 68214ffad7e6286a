// The warnings that tell the user when an import gives a model with little or nothing to work on:
// no story, stories that share one name, no member on any story, or no two points apart. The
// import goes on as before; the warnings only say what is wrong, through the context's sink.
#pragma once

#include "import/CModelImportContext.h"

// After the stories step: no story besides the base, or several stories of one name (names
// compared without case, as every look-up by story name compares them).
void WarnAboutStories(const CModelImportContext& context);
// After the last model step: stories without a single member, or no axis node at all, or several
// axis nodes that are all at one place, so that every member has no length.
void WarnAboutEmptyModel(const CModelImportContext& context);
