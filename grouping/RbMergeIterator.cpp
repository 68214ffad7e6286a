/*
 * Walks the set's own arrays and range tables by index, without copying them. The number of
 * entries is taken once, at construction, so entries added later are not visited, and the set must
 * outlive the iterator.
 */
#include "grouping/RbMergeIterator.h"

#include "grouping/RbMergeSet.h"

RbMergeIterator::RbMergeIterator(RbMergeSet* set, BYTE kind) : m_pSet(set), m_byKind(kind), m_nIndex(-1), m_nCount(0)
{
    if (kind == MERGE_BEAM)
        m_nCount = set->m_arBeamMerges.GetSize();
    else if (kind == MERGE_COLUMN)
        m_nCount = set->m_arColumnMerges.GetSize();
}

RbMerge* RbMergeIterator::Item() const
{
    // Before Start the index is -1, which Done does not report as finished, hence the second test.
    if (Done() || m_nIndex < 0)
        return nullptr;
    // The present size is tested too, since merges may have been removed after the count was
    // taken.
    if (m_byKind == MERGE_BEAM && m_nIndex < m_pSet->m_arBeamMerges.GetSize())
        return m_pSet->m_arBeamMerges[m_nIndex];
    if (m_byKind == MERGE_COLUMN && m_nIndex < m_pSet->m_arColumnMerges.GetSize())
        return m_pSet->m_arColumnMerges[m_nIndex];
    return nullptr;
}

RbMergeDataIterator::RbMergeDataIterator(RbMergeSet* set, BYTE kind)
    : m_pSet(set), m_byKind(kind), m_nIndex(-1), m_nCount(0)
{
    if (kind == MERGE_BEAM)
        m_nCount = set->m_beamRanges.GetSize();
    else if (kind == MERGE_SPANDREL)
        m_nCount = set->m_spandrelRanges.GetSize();
}

int RbMergeDataIterator::Item(int& from, int& to, double& tolerance) const
{
    if (Done())
        return 0;
    if (m_byKind == MERGE_BEAM)
        m_pSet->m_beamRanges.GetRange(m_nIndex, from, to, tolerance);
    else if (m_byKind == MERGE_SPANDREL)
        m_pSet->m_spandrelRanges.GetRange(m_nIndex, from, to, tolerance);
    return 1;
}
