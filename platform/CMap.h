// CMap: the framework's hash map, reproducing its table exactly, because the model's results follow
// the order in which it iterates: a fixed number of buckets (17 unless InitHashTable says otherwise,
// never rehashed), new entries at the head of their bucket's chain, iteration by bucket then chain.
#pragma once

#include "platform/Types.h"

#include <cassert>
#include <cstring>
#include <new>

// An iteration position: opaque, null once iteration has passed the last entry.
struct PositionTag;
typedef PositionTag* POSITION;

// The framework's key hashes. A number hashes to its unsigned 32-bit value shifted right by 4, so a
// negative id lands where its two's-complement bit pattern puts it.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    return static_cast<UINT>(static_cast<DWORD>(key)) >> 4;
}

inline UINT HashKey(const char* key)
{
    UINT hash = 0;
    while (*key)
        hash = (hash << 5) + hash + static_cast<unsigned char>(*key++);
    return hash;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap
{
public:
    // The block size of the framework's entry allocator has no effect here and is accepted for form.
    explicit CMap(int nBlockSize = 10) { (void)nBlockSize; }
    virtual ~CMap() { FreeAll(); }

    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    // Size
    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Sets the number of buckets; only while the map is empty (otherwise it is ignored).
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

    // Look-up: FALSE and rValue untouched when the key is absent.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
    // The value of key, inserted value-initialised when absent.
    VALUE& operator[](ARG_KEY key);

    // Changes. SetAt on a present key replaces its value where it stands in the iteration order.
    virtual void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key);
    // Removes every entry and frees the table; the number of buckets stays.
    virtual void RemoveAll() { FreeAll(); }

    // Iteration: buckets in ascending order, each chain from its most recently inserted entry.
    POSITION GetStartPosition() const;
    // Reads the entry at rNextPosition and advances it (to null after the last entry).
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

protected:
    // Inserts key, which the caller knows to be absent (a map with an index of its own), where
    // operator[] would put it, without walking its bucket's chain.
    VALUE& InsertAbsent(ARG_KEY key) { return Insert(key, BucketOf(key)); }

    struct CAssoc
    {
        CAssoc* pNext;
        UINT nBucket;
        KEY key;
        VALUE value;
    };

    CAssoc** m_pHashTable = nullptr;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;

private:
    UINT BucketOf(ARG_KEY key) const { return HashKey(key) % m_nHashTableSize; }
    CAssoc* Find(ARG_KEY key, UINT bucket) const;
    VALUE& Insert(ARG_KEY key, UINT bucket);
    CAssoc* FirstFrom(UINT bucket) const;
    void FreeAll();
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL bAllocNow)
{
    assert(m_nCount == 0 && hashSize > 0);
    if (m_nCount != 0 || hashSize == 0)
        return;
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
    m_nHashTableSize = hashSize;
    if (bAllocNow)
        m_pHashTable = new CAssoc*[hashSize]();
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Find(ARG_KEY key, UINT bucket) const
{
    if (m_pHashTable == nullptr)
        return nullptr;
    for (CAssoc* assoc = m_pHashTable[bucket]; assoc != nullptr; assoc = assoc->pNext) {
        if (assoc->key == key)
            return assoc;
    }
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const
{
    CAssoc* assoc = Find(key, BucketOf(key));
    if (assoc == nullptr)
        return FALSE;
    rValue = assoc->value;
    return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
    UINT bucket = BucketOf(key);
    if (CAssoc* found = Find(key, bucket))
        return found->value;
    return Insert(key, bucket);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Insert(ARG_KEY key, UINT bucket)
{
    if (m_pHashTable == nullptr)
        m_pHashTable = new CAssoc*[m_nHashTableSize]();
    // Key and value are value-initialised (a number starts at 0), then the key is set.
    CAssoc* assoc = static_cast<CAssoc*>(::operator new(sizeof(CAssoc)));
    ::new (static_cast<void*>(&assoc->key)) KEY();
    ::new (static_cast<void*>(&assoc->value)) VALUE();
    assoc->key = key;
    assoc->nBucket = bucket;
    assoc->pNext = m_pHashTable[bucket];
    m_pHashTable[bucket] = assoc;
    ++m_nCount;
    return assoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
    if (m_pHashTable == nullptr)
        return FALSE;
    for (CAssoc** link = &m_pHashTable[BucketOf(key)]; *link != nullptr; link = &(*link)->pNext) {
        CAssoc* assoc = *link;
        if (assoc->key == key) {
            *link = assoc->pNext;
            assoc->key.~KEY();
            assoc->value.~VALUE();
            ::operator delete(assoc);
            --m_nCount;
            return TRUE;
        }
    }
    return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FreeAll()
{
    if (m_pHashTable != nullptr) {
        for (UINT b = 0; b < m_nHashTableSize; ++b) {
            CAssoc* assoc = m_pHashTable[b];
            while (assoc != nullptr) {
                CAssoc* next = assoc->pNext;
                assoc->key.~KEY();
                assoc->value.~VALUE();
                ::operator delete(assoc);
                assoc = next;
            }
        }
        delete[] m_pHashTable;
        m_pHashTable = nullptr;
    }
    m_nCount = 0;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FirstFrom(UINT bucket) const
{
    if (m_pHashTable == nullptr)
        return nullptr;
    for (UINT b = bucket; b < m_nHashTableSize; ++b) {
        if (m_pHashTable[b] != nullptr)
            return m_pHashTable[b];
    }
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
POSITION CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetStartPosition() const
{
    return reinterpret_cast<POSITION>(m_nCount == 0 ? nullptr : FirstFrom(0));
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                        VALUE& rValue) const
{
    const CAssoc* assoc = reinterpret_cast<const CAssoc*>(rNextPosition);
    assert(assoc != nullptr);
    rKey = assoc->key;
    rValue = assoc->value;
    const CAssoc* next = assoc->pNext ? assoc->pNext : FirstFrom(assoc->nBucket + 1);
    rNextPosition = reinterpret_cast<POSITION>(const_cast<CAssoc*>(next));
}
