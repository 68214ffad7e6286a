#include "grouping/RbMergeSet.h"

#include "platform/CArchive.h"
#include "platform/CException.h"

namespace {
const int kMergeArrays = 4;          // beams, columns, wall-columns, spandrels
const int kNonConcreteArrays = 2;    // beams, columns
}

void RbMergeSet::Save(CArchive& ar) const
{
    for (int i = 0; i < kMergeArrays; ++i)
        ar << 0;
    m_beamRanges.Save(ar);
    m_spandrelRanges.Save(ar);
    for (int i = 0; i < kNonConcreteArrays; ++i)
        ar << 0;
}

void RbMergeSet::Load(CArchive& ar, WORD version)
{
    if (version == 1)
        LoadVersion1(ar, version);
    else
        LoadVersion2(ar, version);
}

void RbMergeSet::Empty(BYTE kind)
{
    if (kind == MERGE_BEAM || kind == MERGE_SPANDREL) {
        (kind == MERGE_BEAM ? m_beamRanges : m_spandrelRanges).RemoveAll();
        return;
    }
    if (kind == MERGE_COLUMN || kind == MERGE_WALLCOLUMN)
        return;
    m_beamRanges.RemoveAll();
    m_spandrelRanges.RemoveAll();
}

void RbMergeSet::ReadEmptyMergeArray(CArchive& ar, const char* what)
{
    int count = ar.ReadArrayCount(0);
    if (count != 0)
        AfxThrowArchiveException(CArchiveException::badClass, what);
}

void RbMergeSet::ReadFirstLayout(CArchive& ar, WORD version, RbMergeData& beams, RbMergeData& spandrels)
{
    ReadEmptyMergeArray(ar, "beam merges cannot be loaded");
    ReadEmptyMergeArray(ar, "column merges cannot be loaded");
    ReadEmptyMergeArray(ar, "wall-column merges cannot be loaded");
    ReadEmptyMergeArray(ar, "spandrel merges cannot be loaded");
    beams.Load(ar, version);
    spandrels.Load(ar, version);
}

void RbMergeSet::LoadVersion1(CArchive& ar, WORD version)
{
    RbMergeData beams, spandrels;
    ReadFirstLayout(ar, version, beams, spandrels);
    Empty(MERGE_ALL);
    m_beamRanges.Swap(beams);
    m_spandrelRanges.Swap(spandrels);
}

void RbMergeSet::LoadVersion2(CArchive& ar, WORD version)
{
    RbMergeData beams, spandrels;
    ReadFirstLayout(ar, version, beams, spandrels);
    ReadEmptyMergeArray(ar, "non-concrete beam merges cannot be loaded");
    ReadEmptyMergeArray(ar, "non-concrete column merges cannot be loaded");
    Empty(MERGE_ALL);
    m_beamRanges.Swap(beams);
    m_spandrelRanges.Swap(spandrels);
}
