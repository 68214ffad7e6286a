// RbMergeData: the story ranges over which beams (or spandrels) were grouped into merges, each with
// the tolerance of its split. The merge set keeps one table for beams and one for spandrels.
#pragma once

#include "platform/CArray.h"
#include "platform/Types.h"

class CArchive;

struct tagMergeData
{
    int nFrom = 0;            // first story index
    int nTo = -1;             // last story index, inclusive
    double dTolerance = -1.0;
};

class RbMergeData
{
public:
    RbMergeData() : m_nReserved(0) {}
    RbMergeData(const RbMergeData&) = delete;
    RbMergeData& operator=(const RbMergeData&) = delete;
    virtual ~RbMergeData() {}

    // Record count, the records (from, to, tolerance), the reserved word; one layout for every
    // version. A short or damaged archive throws CArchiveException and leaves the table as it was.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    // Removes every record; the reserved word stays.
    void RemoveAll() { m_arRecords.RemoveAll(); }
    int GetSize() const { return m_arRecords.GetSize(); }

    // Replaces the record with exactly this from and to, or appends one.
    void SetRange(int from, int to, double tolerance);
    // Whether a new range may be stored: true for a stored range of the same ends and for one that
    // neither end of falls inside a stored range (it may enclose one).
    bool CanAddRange(int from, int to) const;
    // Record i; 1, or 0 with the outputs untouched for an index outside the table.
    int GetRange(int i, int& from, int& to, double& tolerance) const;
    // Index of the first record with exactly this from and to; -1 when none.
    int FindRange(int from, int to) const;
    // Exchanges the records and the reserved word with other.
    void Swap(RbMergeData& other);

private:
    CArray<tagMergeData, const tagMergeData&> m_arRecords;
    int m_nReserved;   // archived, read by nothing
};
