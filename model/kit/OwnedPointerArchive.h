// Loading an owned array of pointers from an archive that may be damaged: the count is checked
// against the bytes left before anything is allocated, each element is created by its concrete class
// and loaded, and a failure part-way deletes what was created, so the owner's contents stay whole.
#pragma once

#include "platform/CArchive.h"
#include "platform/CArray.h"

// Deletes every element of an owning pointer array and empties it.
template <class T>
void DeleteOwnedPointers(CArray<T*, T*>& array)
{
    for (int i = 0; i < array.GetSize(); ++i)
        delete array[i];
    array.RemoveAll();
}

// Deletes target's elements and hands it every element of source, which is left empty.
template <class T>
void TakeOwnedPointers(CArray<T*, T*>& target, CArray<T*, T*>& source)
{
    DeleteOwnedPointers(target);
    target.Append(source);
    source.RemoveAll();
}

// Reads a 4-byte count and that many T blocks (each at least minBytes long) into target, replacing its
// contents only when the whole array was read; throws CArchiveException and leaves target as it was
// otherwise.
template <class T>
void LoadOwnedPointers(CArchive& ar, WORD version, CArray<T*, T*>& target, int minBytes)
{
    int count = ar.ReadArrayCount(minBytes);
    CArray<T*, T*> loaded;
    try {
        for (int i = 0; i < count; ++i) {
            T* element = new T;
            loaded.Add(element);
            element->Load(ar, version);
        }
    } catch (...) {
        DeleteOwnedPointers(loaded);
        throw;
    }
    TakeOwnedPointers(target, loaded);
}

// Writes the 4-byte count and each element's own block.
template <class T>
void SaveOwnedPointers(CArchive& ar, const CArray<T*, T*>& source)
{
    ar << source.GetSize();
    for (int i = 0; i < source.GetSize(); ++i)
        source[i]->Save(ar);
}

// Writes the count of the elements held and each one's block, passing over the null slots that a
// load stopped part-way leaves, so that the count always matches the blocks that follow.
template <class T, class A>
void SaveHeldPointers(CArchive& ar, const CArray<T*, A>& source)
{
    int count = 0;
    for (int i = 0; i < source.GetSize(); ++i)
        count += source[i] != nullptr ? 1 : 0;
    ar << count;
    for (int i = 0; i < source.GetSize(); ++i) {
        if (source[i] != nullptr)
            source[i]->Save(ar);
    }
}
