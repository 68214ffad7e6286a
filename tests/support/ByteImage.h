// ByteImage: builds the expected bytes of an archive block by hand, field by field, little-endian,
// independently of CArchive, so that a test compares a block against its written-out layout.
#pragma once

#include "platform/Types.h"

#include <cstring>
#include <string>
#include <vector>

class ByteImage
{
public:
    ByteImage& U8(unsigned value) { m_bytes.push_back(static_cast<BYTE>(value)); return *this; }
    ByteImage& U16(unsigned value) { return Little(value, 2); }
    ByteImage& I32(long long value) { return Little(static_cast<unsigned long long>(value), 4); }
    ByteImage& F32(float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return Little(bits, 4);
    }
    ByteImage& F64(double value)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        return Little(bits, 8);
    }
    // The archive's text form for texts shorter than 255 bytes: one length byte, then the bytes.
    ByteImage& Text(const std::string& text)
    {
        U8(static_cast<unsigned>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteImage& Append(const ByteImage& other)
    {
        m_bytes.insert(m_bytes.end(), other.m_bytes.begin(), other.m_bytes.end());
        return *this;
    }

    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    ByteImage& Little(unsigned long long value, int width)
    {
        for (int i = 0; i < width; ++i)
            m_bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
        return *this;
    }

    std::vector<BYTE> m_bytes;
};
