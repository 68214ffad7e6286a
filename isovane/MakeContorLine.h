// The sibling library isovane: the contour around a group of overlapping closed outlines, handed in
// and out as runs of segments in one block. Boundary-element groups ask it for their outline.
#pragma once

#include "model/kit/QuilGeLine2d.h"

class CNotification;

// The block handed to MakeContorLine, in and out. On the call: the outlines' segments one after
// another, each outline closed (its last segment ends where its first starts), one int per segment
// naming the outline it belongs to (one number for all the segments of one outline, another for the
// next; a null array counts as every segment 0) and the segment count. On success the first three
// fields are replaced by new arrays, owned by the caller from then on: the contour segments (array
// new; release with delete[]), one int per segment (plain new[]; release with delete[]) and their
// count. The reserved fields are neither read nor written.
struct tagMETA_GRAPHIC_COLLECTION
{
    QuilGeLine2d* pLines;
    int* pFlags;
    int nCount;
    int nReserved[3];
};

// Replaces the block's segments by the contour of the union of its outlines: each separate region's
// outer ring, counter-clockwise, largest region first, starting at its lowest (then leftmost) vertex;
// the start points of a ring's segments are its vertices in order, and the int of a segment is the
// number of its ring (0 for the first). Holes inside a region are not part of the contour.
// An outline is the run of segments that chain on (each starting where the one before it ended)
// under one number; a point it passes again, its first included, does not end it. Outlines under
// one number are told apart only where the chain breaks: where the next starts at the first point
// of the one before, the two are read as one outline.
// Returns 1 on success; 0, with the block untouched and nothing allocated, for a null block, a count
// of 0 or less, a null segment array, or outlines that enclose no area. The caller's input arrays
// stay the caller's. The notification may be null; nothing is reported to it.
int MakeContorLine(tagMETA_GRAPHIC_COLLECTION* block, CNotification* notification);
