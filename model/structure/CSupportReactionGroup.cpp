/*
 * Owns raw record pointers and archives them ahead of their point, replacing both only when both
 * have been read.
 */
#include "model/structure/CSupportReactionGroup.h"

#include "model/kit/OwnedPointerArchive.h"

void CSupportReactionGroup::DeleteRecords()
{
    DeleteOwnedPointers(m_arRecords);
}

void CSupportReactionGroup::Save(CArchive& ar) const
{
    SaveOwnedPointers(ar, m_arRecords);
    m_point.Save(ar);
}

void CSupportReactionGroup::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void CSupportReactionGroup::LoadVersion1(CArchive& ar, WORD version)
{
    CArray<SupprotReactionsInfo*, SupprotReactionsInfo*> records;
    LoadOwnedPointers(ar, version, records, SupprotReactionsInfo::kMinArchiveBytes);
    CReactionPoint point;
    // The array does not delete what its pointers address, so records already read must be freed
    // here when reading the point throws.
    try {
        point.Load(ar, version);
    } catch (...) {
        DeleteOwnedPointers(records);
        throw;
    }
    TakeOwnedPointers(m_arRecords, records);
    m_point = point;
}
