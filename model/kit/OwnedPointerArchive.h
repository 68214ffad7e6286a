// Loading an owned array of pointers from an archive that may be damaged: the count is checked
// against the bytes left before anything is allocated, each element is created by its concrete class
// and loaded, and a failure part-way deletes what was created, so the owner's contents stay whole.
#pragma once

#include "platform/CArchive.h"
#include "platform/CArray.h"

#include <cassert>

// Deletes every element of an owning pointer array and empties it.
template <class T, class A>
void DeleteOwnedPointers(CArray<T*, A>& array)
{
    for (int i = 0; i < array.GetSize(); ++i)
        delete array[i];
    array.RemoveAll();
}

// Deletes target's elements and hands it every element of source, which is left empty.
template <class T, class A, class B>
void TakeOwnedPointers(CArray<T*, A>& target, CArray<T*, B>& source)
{
    DeleteOwnedPointers(target);
    for (int i = 0; i < source.GetSize(); ++i) {
        T* element = source[i];
        target.Add(element);
    }
    source.RemoveAll();
    assert(source.GetSize() == 0);
}

// Reads a 4-byte count and that many blocks (each at least minBytes long) into target, each element
// made by make() (a new T* ready to load, its owner set) and then loaded; replaces target's contents
// only when the whole array was read, so that it never holds a null slot or a half-read element;
// throws CArchiveException and leaves target as it was otherwise. While the array loads, its
// elements are not in target yet: an element that finds others as it loads finds those of the
// arrays read before.
template <class T, class A, class Make>
void LoadOwnedPointers(CArchive& ar, WORD version, CArray<T*, A>& target, int minBytes, Make make)
{
    int count = ar.ReadArrayCount(minBytes);
    CArray<T*, T*> loaded;
    try {
        for (int i = 0; i < count; ++i) {
            T* element = make();
            loaded.Add(element);
            element->Load(ar, version);
        }
    } catch (...) {
        DeleteOwnedPointers(loaded);
        throw;
    }
    assert(loaded.GetSize() == count);
    TakeOwnedPointers(target, loaded);
    assert(target.GetSize() == count);
}

// The same with each element made by new T.
template <class T, class A>
void LoadOwnedPointers(CArchive& ar, WORD version, CArray<T*, A>& target, int minBytes)
{
    LoadOwnedPointers(ar, version, target, minBytes, [] { return new T; });
}

// Writes the 4-byte count and each element's own block.
template <class T>
void SaveOwnedPointers(CArchive& ar, const CArray<T*, T*>& source)
{
    ar << source.GetSize();
    for (int i = 0; i < source.GetSize(); ++i)
        source[i]->Save(ar);
}

// Writes the count of the elements held and each one's block, passing over null slots, so that the
// count always matches the blocks that follow.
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
