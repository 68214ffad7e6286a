/*
 * Finds a byte string by probing from its hash, then returns the number it already has or appends
 * its bytes, end and hash under the next one. Growth rebuilds just the slots, so numbers stay as
 * given.
 */
#include "platform/ByteKeyIndex.h"

#include <cstring>
#include <functional>
#include <string_view>

size_t CByteKeyIndex::Insert(const char* bytes, size_t length, bool* isNew)
{
    const size_t hash = std::hash<std::string_view>()(std::string_view(bytes, length));
    // At most three slots in four are taken, so that a search ends soon at a free one.
    if ((m_hashes.size() + 1) * 4 > m_slots.size() * 3) Grow();
    // Taken after Grow, which changes the length: the first key makes 16 slots, the thirteenth (13
    // * 4 > 16 * 3) makes 32.
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const size_t taken = m_slots[slot];
        if (taken == 0) {
            const size_t number = m_hashes.size();
            m_slots[slot] = number + 1;
            m_bytes.append(bytes, length);
            m_ends.push_back(m_bytes.size());
            m_hashes.push_back(hash);
            if (isNew) *isNew = true;
            return number;
        }
        const size_t number = taken - 1;
        const size_t begin = number == 0 ? 0 : m_ends[number - 1];
        // An empty key matches on length alone, so memcmp never sees its possibly null pointer.
        if (m_hashes[number] == hash && m_ends[number] - begin == length &&
            (length == 0 || std::memcmp(m_bytes.data() + begin, bytes, length) == 0)) {
            if (isNew) *isNew = false;
            return number;
        }
    }
}

void CByteKeyIndex::Grow()
{
    m_slots.assign(m_slots.empty() ? 16 : m_slots.size() * 2, 0);
    const size_t mask = m_slots.size() - 1;
    // The keys are already distinct, so their kept hashes place them without comparing bytes.
    for (size_t number = 0; number < m_hashes.size(); ++number) {
        size_t slot = m_hashes[number] & mask;
        while (m_slots[slot] != 0) slot = (slot + 1) & mask;
        m_slots[slot] = number + 1;
    }
}
