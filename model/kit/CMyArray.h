// CMyArray: the model's owning array of pointers to polymorphic objects. It deletes its elements
// when destroyed, emptied with DeleteAll or shrunk with SetSize, and finds them by name and by id.
// RemoveAt, RemoveAll and the other inherited operations take pointers out without deleting them,
// which is how a member moves from one owning array to another.
#pragma once

#include "model/kit/CQuilArray.h"
#include "platform/CString.h"

#include <cassert>
#include <type_traits>

// TYPE is a pointer to a class with GetName() (text) and GetID() (int) for the two searches.
template <class TYPE, class ARG_TYPE = TYPE>
class CMyArray : public CQuilArray<TYPE, ARG_TYPE>
{
    static_assert(std::is_pointer<TYPE>::value, "CMyArray owns pointers");
    typedef CArray<TYPE, ARG_TYPE> Base;

public:
    ~CMyArray() override { DeleteRange(0, this->m_nSize); }

    virtual int GetSize() const { return this->m_nSize; }
    // Growing leaves the new slots null; shrinking deletes the elements beyond nNewSize first.
    virtual void SetSize(int nNewSize, int nGrowBy = -1);

    // Deletes every element and frees the buffer; size and capacity become 0, the grow-by stays.
    void DeleteAll();

    // The first element whose name equals name, ignoring the case of ASCII letters; null when none.
    // Null slots (left by an archive that failed to load) are passed over.
    TYPE FindByName(const char* name) const;
    // Index of the first element with this id, or -1; null slots are passed over.
    int FindIndexByID(int id) const;

private:
    // Deletes the non-null elements in [first, end), nulling each slot before its element goes.
    void DeleteRange(int first, int end);
};

template <class TYPE, class ARG_TYPE>
void CMyArray<TYPE, ARG_TYPE>::DeleteRange(int first, int end)
{
    assert(0 <= first && first <= end && end <= this->m_nSize);
    for (int i = first; i < end; ++i) {
        TYPE element = this->m_pData[i];
        this->m_pData[i] = nullptr;
        delete element;
    }
}

template <class TYPE, class ARG_TYPE>
void CMyArray<TYPE, ARG_TYPE>::SetSize(int nNewSize, int nGrowBy)
{
    int oldSize = this->m_nSize;
    if (oldSize < nNewSize) {
        Base::SetSize(nNewSize, nGrowBy);
        for (int i = oldSize; i < nNewSize; ++i)
            this->m_pData[i] = nullptr;
    } else {
        DeleteRange(nNewSize, oldSize);
        Base::SetSize(nNewSize, nGrowBy);
    }
}

template <class TYPE, class ARG_TYPE>
void CMyArray<TYPE, ARG_TYPE>::DeleteAll()
{
    DeleteRange(0, this->m_nSize);
    Base::RemoveAll();
}

template <class TYPE, class ARG_TYPE>
TYPE CMyArray<TYPE, ARG_TYPE>::FindByName(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        TYPE element = this->m_pData[i];
        if (element != nullptr && _mbsicmp(static_cast<const char*>(element->GetName()), name) == 0)
            return element;
    }
    return nullptr;
}

template <class TYPE, class ARG_TYPE>
int CMyArray<TYPE, ARG_TYPE>::FindIndexByID(int id) const
{
    for (int i = 0; i < this->m_nSize; ++i) {
        TYPE element = this->m_pData[i];
        if (element != nullptr && element->GetID() == id)
            return i;
    }
    return -1;
}
