// The drawing labels of merges (KL3(2A), XL1, KZ5, LZ2 ...) and the orders in which merges are
// numbered: by floor, then in rows from the bottom of the plan upwards, each row from left to right.
#pragma once

#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

class RbBeamMerge;
class RbColumnMerge;

typedef CArray<RbBeamMerge*, RbBeamMerge*> BeamMergeList;
typedef CArray<RbColumnMerge*, RbColumnMerge*> ColumnMergeList;

// Label of the beam kind (type & 31), the number, and for all but cantilevers the span suffix from
// the end marks 0x20 and 0x40: "(n)" with neither, "(nB)" with both, "(nA)" with one (nothing for
// no spans).
CString MakeBeamMergeName(int number, BYTE type, int spans);
// The whole type byte: 2 "KZZ", 4 "LZ", 5 "QZ", any other "KZ", then the number.
CString MakeColumnMergeName(int number, BYTE type);

// Each merge placed with its lowest floor, the merges of a floor ordered in rows. Merges without a
// floor keep their order after all others.
void SortMergesByFloor(BeamMergeList& merges);
// The same by the first story of each stack.
void SortColumnMergesByFloor(ColumnMergeList& merges);
// Rows of merges whose lowest member positions on the floor lie within 2500 mm in y, the lowest
// row first, each ordered by x. A merge with no position on the floor goes after the rows.
// byRows is the only form there is (true).
void SortMergesInRows(BeamMergeList& merges, int floor, bool byRows);
void SortMergesInRows(ColumnMergeList& merges, int floor, bool byRows);
