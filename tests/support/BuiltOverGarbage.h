// BuiltOverGarbage: a record default-constructed in storage that held other bytes, as one made on the
// stack or in reused heap memory is, so that a test can check that a record's starting values come
// from the record itself and not from memory that happened to be zero.
#pragma once

#include <cstring>
#include <new>

template <class T>
T BuiltOverGarbage()
{
    alignas(T) unsigned char storage[sizeof(T)];
    std::memset(storage, 0xA5, sizeof(storage));
    T* record = ::new (static_cast<void*>(storage)) T;
    T copy(*record);
    record->~T();
    return copy;
}
