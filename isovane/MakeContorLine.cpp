#include "isovane/MakeContorLine.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Plan coordinates go to the clipper's integer grid in micrometres: far finer than any outline
// needs, and far inside its coordinate range for a building.
const double kScale = 1000.0;

ClipperLib::IntPoint ToGrid(const CPoint2d& pt)
{
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(pt.x * kScale)),
                                static_cast<ClipperLib::cInt>(std::llround(pt.y * kScale)));
}

CPoint2d FromGrid(const ClipperLib::IntPoint& pt)
{
    return CPoint2d(static_cast<double>(pt.X) / kScale, static_cast<double>(pt.Y) / kScale);
}

// Splits the run of segments into closed outlines, each from its own segments: an outline goes on
// while each segment starts where the one before it ended and bears the same outline number. A point
// the outline passes again, its first included, does not end it: only its own segments close it.
ClipperLib::Paths OutlinesOf(const QuilGeLine2d* lines, const int* numbers, int count)
{
    ClipperLib::Paths outlines;
    ClipperLib::Path ring;
    for (int i = 0; i < count; ++i) {
        ring.push_back(ToGrid(lines[i].GetStart()));
        bool last = i + 1 == count || !(lines[i + 1].GetStart() == lines[i].GetEnd()) ||
                    (numbers != nullptr && numbers[i + 1] != numbers[i]);
        if (last) {
            // Every outline counter-clockwise, so that where outlines overlap they add up.
            if (!ClipperLib::Orientation(ring))
                ClipperLib::ReversePath(ring);
            outlines.push_back(ring);
            ring.clear();
        }
    }
    return outlines;
}

// The outer rings of the union, largest first, each starting at its lowest, then leftmost vertex.
ClipperLib::Paths UnionRings(const ClipperLib::Paths& outlines)
{
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(true);
    clipper.AddPaths(outlines, ClipperLib::ptSubject, true);
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    ClipperLib::Paths rings;
    for (ClipperLib::Path& ring : united) {
        // Where outlines meet end to end the union keeps their meeting points along a straight edge.
        ClipperLib::CleanPolygon(ring);
        if (ring.size() < 3 || ClipperLib::Area(ring) <= 0.0)   // holes run clockwise
            continue;
        auto lowest = std::min_element(ring.begin(), ring.end(), [](const auto& a, const auto& b) {
            return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
        });
        std::rotate(ring.begin(), lowest, ring.end());
        rings.push_back(ring);
    }
    std::stable_sort(rings.begin(), rings.end(), [](const ClipperLib::Path& a, const ClipperLib::Path& b) {
        return ClipperLib::Area(a) > ClipperLib::Area(b);
    });
    return rings;
}

void WriteContour(const ClipperLib::Paths& rings, tagMETA_GRAPHIC_COLLECTION& block)
{
    int count = 0;
    for (const ClipperLib::Path& ring : rings)
        count += static_cast<int>(ring.size());
    QuilGeLine2d* lines = new QuilGeLine2d[count];
    int* flags = new int[count];
    int k = 0;
    for (size_t r = 0; r < rings.size(); ++r) {
        const ClipperLib::Path& ring = rings[r];
        for (size_t i = 0; i < ring.size(); ++i, ++k) {
            lines[k].Set(FromGrid(ring[i]), FromGrid(ring[(i + 1) % ring.size()]));
            flags[k] = static_cast<int>(r);
        }
    }
    block.pLines = lines;
    block.pFlags = flags;
    block.nCount = count;
}

}  // namespace

int MakeContorLine(tagMETA_GRAPHIC_COLLECTION* block, CNotification* notification)
{
    if (block == nullptr || block->pLines == nullptr || block->nCount <= 0)
        return 0;
    ClipperLib::Paths rings = UnionRings(OutlinesOf(block->pLines, block->pFlags, block->nCount));
    if (rings.empty())
        return 0;
    WriteContour(rings, *block);
    return 1;
}
