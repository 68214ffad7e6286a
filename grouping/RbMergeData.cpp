/*
 * Keeps an unsorted table of inclusive story ranges, each with its tolerance, and searches it from
 * the front. SetRange does not test for overlap itself, so a caller asks CanAddRange first. Save
 * and Load go through the same fields in the same order and have to be changed together.
 */
#include "grouping/RbMergeData.h"

#include "platform/CArchive.h"

namespace {
// Two 4-byte ints and one 8-byte double, as Save writes them for each record.
const int kRecordBytes = 16;
}

void RbMergeData::Save(CArchive& ar) const
{
    ar << m_arRecords.GetSize();
    for (int i = 0; i < m_arRecords.GetSize(); ++i) {
        const tagMergeData& record = m_arRecords[i];
        ar << record.nFrom << record.nTo << record.dTolerance;
    }
    ar << m_nReserved;
}

void RbMergeData::Load(CArchive& ar, WORD version)
{
    // Everything is read into locals first, so that an exception from the archive leaves the
    // members untouched.
    CArray<tagMergeData, const tagMergeData&> records;
    int count = ar.ReadArrayCount(kRecordBytes);
    records.SetSize(count);
    for (int i = 0; i < count; ++i)
        ar >> records[i].nFrom >> records[i].nTo >> records[i].dTolerance;
    int reserved;
    ar >> reserved;
    m_arRecords.Copy(records);
    m_nReserved = reserved;
}

void RbMergeData::Swap(RbMergeData& other)
{
    CArray<tagMergeData, const tagMergeData&> records;
    records.Copy(m_arRecords);
    m_arRecords.Copy(other.m_arRecords);
    other.m_arRecords.Copy(records);
    int reserved = m_nReserved;
    m_nReserved = other.m_nReserved;
    other.m_nReserved = reserved;
}

void RbMergeData::SetRange(int from, int to, double tolerance)
{
    tagMergeData record;
    record.nFrom = from;
    record.nTo = to;
    record.dTolerance = tolerance;
    // An exact match is overwritten in place, so grouping a range again with another tolerance
    // keeps its index and adds no duplicate.
    const int at = FindRange(from, to);
    if (at >= 0)
        m_arRecords[at] = record;
    else
        m_arRecords.Add(record);
}

bool RbMergeData::CanAddRange(int from, int to) const
{
    for (int i = 0; i < m_arRecords.GetSize(); ++i) {
        const tagMergeData& record = m_arRecords[i];
        if (record.nFrom == from && record.nTo == to)
            return true;
        // With 3..5 stored, 4..8 is refused because 4 lies inside, while 1..9 passes because
        // neither 1 nor 9 does.
        if (record.nFrom <= from && from <= record.nTo)
            return false;
        if (record.nFrom <= to && to <= record.nTo)
            return false;
    }
    return true;
}

int RbMergeData::GetRange(int i, int& from, int& to, double& tolerance) const
{
    if (i < 0 || i >= m_arRecords.GetSize())
        return 0;
    from = m_arRecords[i].nFrom;
    to = m_arRecords[i].nTo;
    tolerance = m_arRecords[i].dTolerance;
    return 1;
}

int RbMergeData::FindRange(int from, int to) const
{
    for (int i = 0; i < m_arRecords.GetSize(); ++i) {
        if (m_arRecords[i].nFrom == from && m_arRecords[i].nTo == to)
            return i;
    }
    return -1;
}
