// CByteKeyIndex: distinct byte strings numbered from 0 in the order they are first met. The keys
// are held one after another in one run of bytes and found through an open-addressed table of
// their numbers, so a key costs no allocation of its own: a table's rows can each be asked.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CByteKeyIndex
{
public:
    // The number of the key; a key not met before takes the next number, and isNew (when given)
    // says so.
    size_t Insert(const char* bytes, size_t length, bool* isNew = nullptr);
    size_t Insert(const std::string& key, bool* isNew = nullptr) { return Insert(key.data(), key.size(), isNew); }
    // The keys met so far.
    size_t size() const { return m_hashes.size(); }
    // Forgets every key, and the room they took.
    void clear() { *this = CByteKeyIndex(); }

private:
    void Grow();

    std::string m_bytes;          // every key, one after another
    std::vector<size_t> m_ends;   // where each key ends in m_bytes
    std::vector<size_t> m_hashes; // each key's hash, kept for the table's growth
    std::vector<size_t> m_slots;  // a key's number + 1, or 0 for a free slot; a power of two long
};
