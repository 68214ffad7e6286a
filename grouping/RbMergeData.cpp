#include "grouping/RbMergeData.h"

#include "platform/CArchive.h"

namespace {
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
