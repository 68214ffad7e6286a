// CArray: the framework's growable array of values, indexed by int, with its growth policy.
// New slots are value-initialised (TYPE()); elements move by construction and assignment, never as
// raw bytes, so any element type is safe.
#pragma once

#include "platform/Types.h"

#include <cassert>
#include <cstring>
#include <new>
#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray
{
public:
    CArray() {}
    virtual ~CArray() { ReleaseStorage(); }

    // Not copyable, like the framework's: owners copy element by element (Copy, Append).
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    // Size
    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    bool IsEmpty() const { return m_nSize == 0; }
    int GetUpperBound() const { return m_nSize - 1; }
    // Keeps the first min(old, n) elements, destroys the surplus, value-initialises the new ones.
    // nGrowBy -1 keeps the stored grow-by; 0 grows by an eighth of the size (at least 4). n == 0
    // frees the buffer.
    void SetSize(int nNewSize, int nGrowBy = -1);
    // Releases the capacity beyond the size (all of it when the array is empty).
    void FreeExtra();
    // Empties the array and frees the buffer; the grow-by setting stays.
    void RemoveAll() { SetSize(0, -1); }

    // Element access: 0 <= i < GetSize(), asserted only.
    const TYPE& GetAt(int nIndex) const { return m_pData[Checked(nIndex)]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex)] = newElement; }
    TYPE& ElementAt(int nIndex) { return m_pData[Checked(nIndex)]; }
    const TYPE& ElementAt(int nIndex) const { return m_pData[Checked(nIndex)]; }
    const TYPE& operator[](int nIndex) const { return m_pData[Checked(nIndex)]; }
    TYPE& operator[](int nIndex) { return m_pData[Checked(nIndex)]; }
    // Contiguous storage: stays valid until the array next grows, shrinks to 0 or is freed.
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    // Growing
    // Stores the element at nIndex (>= 0), growing the array to nIndex + 1 when needed.
    void SetAtGrow(int nIndex, ARG_TYPE newElement);
    // Appends the element and returns its index.
    int Add(ARG_TYPE newElement);
    // Appends copies of src's elements (src may be this array); returns the index of the first.
    int Append(const CArray& src);
    // Makes this array an element-by-element copy of src.
    void Copy(const CArray& src);

    // Insertion and removal
    // Inserts nCount copies at nIndex, shifting the later elements up; an index past the end grows
    // the array with default elements first.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1);
    // Inserts copies of every element of pNewArray (which may be this array) at nStartIndex.
    void InsertAt(int nStartIndex, const CArray* pNewArray);
    // Removes nCount elements from nIndex (the range must lie inside the array), destroying them;
    // pointer elements are not deleted.
    void RemoveAt(int nIndex, int nCount = 1);

protected:
    TYPE* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;

private:
    int Checked(int nIndex) const
    {
        assert(nIndex >= 0 && nIndex < m_nSize);
        return nIndex;
    }
    static TYPE* Allocate(int count)
    {
        return static_cast<TYPE*>(::operator new(static_cast<size_t>(count) * sizeof(TYPE)));
    }
    static void Construct(TYPE* first, int count)
    {
        for (int i = 0; i < count; ++i)
            ::new (static_cast<void*>(first + i)) TYPE();
    }
    static void Destroy(TYPE* first, int count)
    {
        for (int i = 0; i < count; ++i)
            first[i].~TYPE();
    }
    void ReleaseStorage()
    {
        Destroy(m_pData, m_nSize);
        ::operator delete(m_pData);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
    }
    // Moves the elements into a new buffer of newMax slots (newMax >= m_nSize).
    void Reallocate(int newMax);
    // The capacity a growth to nNewSize asks for, by the grow-by rule.
    int GrownCapacity(int nNewSize) const;
    void InsertCopies(int nIndex, const TYPE& element, int nCount);
};

template <class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::GrownCapacity(int nNewSize) const
{
    int grow = m_nGrowBy;
    // Without a grow-by the array grows by an eighth of its size (at least 4): geometrically, so that
    // filling it element by element moves each element a bounded number of times however long it gets.
    if (grow == 0) {
        grow = m_nSize / 8;
        grow = grow < 4 ? 4 : grow;
    }
    int grown = m_nMaxSize + grow;
    return nNewSize < grown ? grown : nNewSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reallocate(int newMax)
{
    TYPE* fresh = Allocate(newMax);
    for (int i = 0; i < m_nSize; ++i) {
        ::new (static_cast<void*>(fresh + i)) TYPE(std::move(m_pData[i]));
        m_pData[i].~TYPE();
    }
    ::operator delete(m_pData);
    m_pData = fresh;
    m_nMaxSize = newMax;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(int nNewSize, int nGrowBy)
{
    assert(nNewSize >= 0);
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;
    if (nNewSize <= 0) {
        ReleaseStorage();
        return;
    }
    if (m_pData == nullptr) {
        m_pData = Allocate(nNewSize);
        m_nMaxSize = nNewSize;
    } else if (nNewSize > m_nMaxSize) {
        Reallocate(GrownCapacity(nNewSize));
    }
    if (nNewSize > m_nSize)
        Construct(m_pData + m_nSize, nNewSize - m_nSize);
    else
        Destroy(m_pData + nNewSize, m_nSize - nNewSize);
    m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    if (m_nSize == m_nMaxSize)
        return;
    if (m_nSize == 0)
        ReleaseStorage();
    else
        Reallocate(m_nSize);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(int nIndex, ARG_TYPE newElement)
{
    assert(nIndex >= 0);
    if (nIndex < m_nSize) {
        m_pData[nIndex] = newElement;
    } else {
        // The element may live in this array's buffer, which the growth is about to move.
        TYPE value(newElement);
        SetSize(nIndex + 1, -1);
        m_pData[nIndex] = std::move(value);
    }
}

template <class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    int index = m_nSize;
    SetAtGrow(index, newElement);
    return index;
}

template <class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    int oldSize = m_nSize;
    int count = src.m_nSize;
    SetSize(oldSize + count, -1);
    // Read src's buffer after the growth: src may be this array.
    for (int i = 0; i < count; ++i)
        m_pData[oldSize + i] = src.m_pData[i];
    return oldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    if (this == &src)
        return;
    SetSize(src.m_nSize, -1);
    for (int i = 0; i < m_nSize; ++i)
        m_pData[i] = src.m_pData[i];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int nIndex, ARG_TYPE newElement, int nCount)
{
    InsertCopies(nIndex, newElement, nCount);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertCopies(int nIndex, const TYPE& element, int nCount)
{
    assert(nIndex >= 0 && nCount >= 0);
    if (nCount <= 0)
        return;
    // The element may live in this array's buffer, which the growth and the shift move.
    TYPE value(element);
    int oldSize = m_nSize;
    if (nIndex >= oldSize) {
        SetSize(nIndex + nCount, -1);
    } else {
        SetSize(oldSize + nCount, -1);
        for (int i = oldSize - 1; i >= nIndex; --i)
            m_pData[i + nCount] = std::move(m_pData[i]);
    }
    for (int i = 0; i < nCount; ++i)
        m_pData[nIndex + i] = value;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int nStartIndex, const CArray* pNewArray)
{
    assert(pNewArray != nullptr && nStartIndex >= 0);
    int count = pNewArray->GetSize();
    if (count == 0)
        return;
    if (pNewArray == this) {
        CArray copy;
        copy.Copy(*this);
        InsertAt(nStartIndex, &copy);
        return;
    }
    InsertCopies(nStartIndex, pNewArray->GetAt(0), count);
    for (int i = 1; i < count; ++i)
        m_pData[nStartIndex + i] = pNewArray->GetAt(i);
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(int nIndex, int nCount)
{
    assert(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= m_nSize);
    if (nCount <= 0)
        return;
    for (int i = nIndex + nCount; i < m_nSize; ++i)
        m_pData[i - nCount] = std::move(m_pData[i]);
    Destroy(m_pData + m_nSize - nCount, nCount);
    m_nSize -= nCount;
}
