// BuiltOverGarbage: a record default-constructed in storage that held other bytes, as one made on the
// stack or in reused heap memory is, so that a test can check that a record's starting values come
// from the record itself and not from memory that happened to be zero.
//
// What it sees: a field that neither a default member initialiser nor the constructor sets reads
// back as the fill (0xA5 in every byte), in every build, optimised ones included. An optimiser
// treats the fill as dead, since the object's life begins after it, and may drop it or fold the
// read of the forgotten field into anything; the two compiler barriers below forbid both: the
// first tells the compiler that the filled bytes may be read, the second that the constructed
// record may have been changed, so that the copy reads the memory as it stands.
// What it does not see: a field set to a wrong value, padding, and a field the copy constructor
// leaves out (the copy is the record's own).
#pragma once

#include <cstring>
#include <new>

namespace built_over_garbage {

inline void KeepMemory(void* p)
{
    asm volatile("" : : "r"(p) : "memory");
}

}  // namespace built_over_garbage

template <class T>
T BuiltOverGarbage()
{
    alignas(T) unsigned char storage[sizeof(T)];
    std::memset(storage, 0xA5, sizeof(storage));
    built_over_garbage::KeepMemory(storage);
    T* record = ::new (static_cast<void*>(storage)) T;
    built_over_garbage::KeepMemory(record);
    T copy(*record);
    record->~T();
    return copy;
}
