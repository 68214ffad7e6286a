// CQuilArray: the model's plain array of values, or of pointers it does not own, over CArray.
// It adds removal at a list of indices and search by value.
#pragma once

#include "platform/CArray.h"

#include <algorithm>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CQuilArray : public CArray<TYPE, ARG_TYPE>
{
public:
    // Removes the elements at the listed indices, all or none. The list is taken as a set: sorted,
    // each index once. FALSE, with the array and the list unchanged, when the list is empty, holds
    // more entries than the array has elements, or names an index outside the array; otherwise the
    // elements are removed (pointers are not deleted), the list is emptied and the result is TRUE.
    bool RemoveAtIndices(CArray<int, int>& indices);

    // Index of the first element equal to value by TYPE's operator==, or -1.
    int FindElement(ARG_TYPE value) const;

private:
    static std::vector<int> SortedUnique(const CArray<int, int>& indices);
    void RemoveSortedRuns(const std::vector<int>& sorted);
};

template <class TYPE, class ARG_TYPE>
std::vector<int> CQuilArray<TYPE, ARG_TYPE>::SortedUnique(const CArray<int, int>& indices)
{
    std::vector<int> sorted(indices.GetData(), indices.GetData() + indices.GetSize());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

// Removes from the highest index down, a run of neighbouring indices at a time, so that every
// index still names the element it named in the caller's list.
template <class TYPE, class ARG_TYPE>
void CQuilArray<TYPE, ARG_TYPE>::RemoveSortedRuns(const std::vector<int>& sorted)
{
    size_t end = sorted.size();
    while (end > 0) {
        size_t first = end - 1;
        while (first > 0 && sorted[first - 1] == sorted[first] - 1)
            --first;
        this->RemoveAt(sorted[first], static_cast<int>(end - first));
        end = first;
    }
}

template <class TYPE, class ARG_TYPE>
bool CQuilArray<TYPE, ARG_TYPE>::RemoveAtIndices(CArray<int, int>& indices)
{
    const int size = this->m_nSize;
    if (indices.GetSize() == 0 || indices.GetSize() > size)
        return false;
    std::vector<int> sorted = SortedUnique(indices);
    if (sorted.front() < 0 || sorted.back() >= size)
        return false;
    RemoveSortedRuns(sorted);
    indices.RemoveAll();
    return true;
}

template <class TYPE, class ARG_TYPE>
int CQuilArray<TYPE, ARG_TYPE>::FindElement(ARG_TYPE value) const
{
    for (int i = 0; i < this->m_nSize; ++i) {
        if (this->m_pData[i] == value)
            return i;
    }
    return -1;
}
