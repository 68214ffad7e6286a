// Saving an object into a memory archive and loading one back from bytes, for archive tests.
#pragma once

#include "platform/CArchive.h"

#include <vector>

template <class T>
std::vector<BYTE> SavedBytes(const T& object)
{
    CArchive out(CArchive::store);
    object.Save(out);
    return out.GetStoredBytes();
}

template <class T>
void LoadFromBytes(T& object, const std::vector<BYTE>& bytes, WORD version = 2)
{
    CArchive in(bytes.data(), bytes.size());
    object.Load(in, version);
}

// The bytes with the last `count` of them cut off.
inline std::vector<BYTE> Truncated(std::vector<BYTE> bytes, size_t count)
{
    bytes.resize(bytes.size() > count ? bytes.size() - count : 0);
    return bytes;
}
