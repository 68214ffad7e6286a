// The archive blocks that every boundary element begins with, written out byte by byte for the
// layout tests of the shapes, and the check that every truncation of a block is refused.
#pragma once

#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteImage.h"

#include "model/kit/Point2d.h"
#include "model/structure/RbStory.h"
#include "platform/CException.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// The member block of an element: its name and id, nothing else set.
inline ByteImage MemberBlock(const std::string& name, int id)
{
    ByteImage image;
    image.Text(name).I32(id).I32(0);
    for (int i = 0; i < 4 + 3; ++i)   // two offsets, three nodes
        image.I32(0);
    image.I32(0).I32(0);              // no reinforcement values
    image.U16(5).I32(1);
    for (int i = 0; i < 5; ++i)
        image.F64(0.0);
    return image;
}

inline ByteImage BaseBlock(const std::string& name, int id, int type, int deleted, int overlapped, int modified,
                           std::initializer_list<CPoint2d> outline)
{
    ByteImage image = MemberBlock(name, id);
    image.I32(type).I32(deleted).I32(overlapped).I32(modified).I32(static_cast<int>(outline.size()));
    for (const CPoint2d& pt : outline)
        image.F64(pt.x).F64(pt.y);
    return image;
}

// Every shorter prefix of a block is refused and leaves a fresh element loadable.
template <class T>
inline void ExpectEveryTruncationRefused(const std::vector<BYTE>& bytes, RbStory* owner)
{
    for (size_t cut = 1; cut <= bytes.size(); ++cut) {
        T element;
        element.SetOwner(owner);
        EXPECT_THROW(LoadFromBytes(element, Truncated(bytes, cut), 2), CArchiveException) << "cut " << cut;
    }
}

