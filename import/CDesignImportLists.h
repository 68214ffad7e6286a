// CDesignImportLists: what the pier and spandrel design readers of one model import gather for the
// steps after them: the spandrel results per piece and station, and the design messages of every
// row of the pier and spandrel tables.
#pragma once

#include "import/CSpandrelFlexureResult.h"
#include "import/CSpandrelShearResult.h"
#include "import/tagPierMessage.h"
#include "import/tagSpandrelMessage.h"
#include "platform/CArray.h"

struct CDesignImportLists
{
    // One record per station row read.
    CArray<CSpandrelFlexureResult, const CSpandrelFlexureResult&> spandrelFlexureResults;
    CArray<CSpandrelShearResult, const CSpandrelShearResult&> spandrelShearResults;
    // One per row of the design tables.
    CArray<tagPierMessage, const tagPierMessage&> pierMessages;
    CArray<tagSpandrelMessage, const tagSpandrelMessage&> spandrelMessages;

    void RemoveAll()
    {
        spandrelFlexureResults.RemoveAll();
        spandrelShearResults.RemoveAll();
        pierMessages.RemoveAll();
        spandrelMessages.RemoveAll();
    }
};
