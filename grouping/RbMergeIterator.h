// Iterators over the merge set: RbMergeIterator walks the beam or column merges, RbMergeDataIterator
// the records of the beam or spandrel range table. The set makes them on the heap (NewIterator,
// NewMergeDataIterator); the caller deletes them. Start before the first Item.
#pragma once

#include "platform/Types.h"

class RbMerge;
class RbMergeSet;

class RbMergeIterator
{
    friend class RbMergeSet;

public:
    RbMergeIterator& operator=(const RbMergeIterator& other) = default;
    virtual ~RbMergeIterator() {}

    void Start() { m_nIndex = 0; }
    void Next() { ++m_nIndex; }
    int Done() const { return m_nIndex >= m_nCount ? 1 : 0; }
    int Count() const { return m_nCount; }
    // Kind 1 the beam merge, kind 2 the column merge at the index; null when done, for other kinds
    // and for an index the set no longer has.
    RbMerge* Item() const;

private:
    // Counts kind 1's beam merges and kind 2's column merges; 0 for any other kind.
    RbMergeIterator(RbMergeSet* set, BYTE kind);

    RbMergeSet* m_pSet;
    BYTE m_byKind;
    int m_nIndex;
    int m_nCount;
};

class RbMergeDataIterator
{
    friend class RbMergeSet;

public:
    RbMergeDataIterator& operator=(const RbMergeDataIterator& other) = default;
    virtual ~RbMergeDataIterator() {}

    void Start() { m_nIndex = 0; }
    void Next() { ++m_nIndex; }
    int Done() const { return m_nIndex >= m_nCount ? 1 : 0; }
    int Count() const { return m_nCount; }
    // 0 when done; kind 1 or 4 stores the record of the beam or spandrel table at the index; other
    // kinds store nothing; 1 otherwise.
    int Item(int& from, int& to, double& tolerance) const;

private:
    // Counts the beam table's records for kind 1, the spandrel table's for kind 4; 0 otherwise.
    RbMergeDataIterator(RbMergeSet* set, BYTE kind);

    RbMergeSet* m_pSet;
    BYTE m_byKind;
    int m_nIndex;
    int m_nCount;
};
