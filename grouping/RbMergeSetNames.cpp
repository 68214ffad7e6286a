// The merge set's numbering and naming of its merges, and the order of their lowest floors.
#include "grouping/MergeNaming.h"
#include "grouping/RbMergeSet.h"
#include "model/structure/RbStructure.h"

namespace {

// Keeps the low five bits of a beam type for choosing a counter; higher bits are ignored there, so
// type 33 counts as kind 1.
const BYTE kKindMask = 31;

// Equal neighbours pass, and an empty or one-element array counts as ordered, because only a
// strict drop between neighbours returns 0.
template <class T>
int LowestFloorsAscend(const CArray<T*, T*>& merges)
{
    for (int i = 1; i < merges.GetSize(); ++i) {
        if (merges[i]->LowwestFloor() < merges[i - 1]->LowwestFloor())
            return 0;
    }
    return 1;
}

// Stable reorder by lowest floor over the building's stories; merges whose lowest floor lies
// outside the building keep their order after the others.
template <class T>
void OrderByLowestFloor(CArray<T*, T*>& merges, int stories)
{
    CArray<T*, T*> ordered;
    // Relies on SetSize zeroing new elements, so each merge starts as not taken.
    CArray<bool, bool> taken;
    taken.SetSize(merges.GetSize());
    // One pass over the merges per story keeps merges of equal floor in their old order. Floors 2,
    // 0, 2 with three stories give the second merge, then the first, then the third.
    for (int f = 0; f < stories; ++f) {
        for (int i = 0; i < merges.GetSize(); ++i) {
            if (!taken[i] && merges[i]->LowwestFloor() == f) {
                ordered.Add(merges[i]);
                taken[i] = true;
            }
        }
    }
    for (int i = 0; i < merges.GetSize(); ++i) {
        if (!taken[i])
            ordered.Add(merges[i]);
    }
    // Only pointers are moved, so the merge objects themselves stay where they are.
    merges.RemoveAll();
    merges.Append(ordered);
}

}  // namespace

void RbMergeSet::SetMergeBeamName1ton(CArray<RbBeamMerge*, RbBeamMerge*>& merges)
{
    // Frame beams, frame-supporting beams and cantilevers count on their own; all other kinds
    // share one sequence.
    int frame = 0, supporting = 0, cantilever = 0, other = 0;
    for (int k = 0; k < merges.GetSize(); ++k) {
        RbBeamMerge& merge = *merges[k];
        // IDs run over the whole array from 1, whatever the kind, while the name uses the kind's
        // counter. Kinds 1, 4, 1 get IDs 1, 2, 3 but counts 1, 1, 2.
        merge.SetID(k + 1);
        const BYTE type = merge.GetType();
        const BYTE kind = type & kKindMask;
        // A reference, so the increment below advances the chosen counter itself. The unmasked
        // type still goes into the name.
        int& counter = kind == 1 ? frame : kind == 4 ? supporting : kind == 6 ? cantilever : other;
        ++counter;
        merge.SetName(MakeBeamMergeName(counter, type, merge.GetSpan()));
        merge.UpdateRein();
    }
}

void RbMergeSet::SetMergeBeamNameImp(CArray<RbBeamMerge*, RbBeamMerge*>& merges)
{
    // Each range is named by a separate call, so IDs and counters restart at 1 in each range. A
    // merge that fits no range keeps its present ID and name.
    for (int r = 0; r < m_beamRanges.GetSize(); ++r) {
        int from = 0, to = -1;
        double tolerance = 0.0;
        m_beamRanges.GetRange(r, from, to, tolerance);
        CArray<RbBeamMerge*, RbBeamMerge*> inRange;
        for (int i = 0; i < merges.GetSize(); ++i) {
            if (merges[i]->FloorsWithin(from, to))
                inRange.Add(merges[i]);
        }
        SetMergeBeamName1ton(inRange);
    }
}

void RbMergeSet::SetMergeColumnNameImp(CArray<RbColumnMerge*, RbColumnMerge*>& merges)
{
    int supporting = 0, onBeam = 0, onWall = 0, other = 0;
    for (int k = 0; k < merges.GetSize(); ++k) {
        RbColumnMerge& merge = *merges[k];
        const BYTE type = merge.GetType();
        // Columns compare the whole type without a mask, and unlike beams they get no ID here.
        int& counter = type == 2 ? supporting : type == 4 ? onBeam : type == 5 ? onWall : other;
        ++counter;
        merge.SetName(MakeColumnMergeName(counter, type));
        merge.UpdateRein();
    }
}

int RbMergeSet::IsStrictMergeBeamName() const
{
    return LowestFloorsAscend(m_arBeamMerges);
}

int RbMergeSet::IsStrictMergeColumnName() const
{
    return LowestFloorsAscend(m_arColumnMerges);
}

void RbMergeSet::StrictMergeBeamName()
{
    // An array already in order is left untouched, which spares the rebuild.
    if (IsStrictMergeBeamName() == 0)
        OrderByLowestFloor(m_arBeamMerges, m_structure.m_arStories.GetSize());
}

void RbMergeSet::StrictMergeColumnName()
{
    if (IsStrictMergeColumnName() == 0)
        OrderByLowestFloor(m_arColumnMerges, m_structure.m_arStories.GetSize());
}
