/*
 * Files merges by class into one owning array per kind, finds them again by id, by member and
 * story or by pointer, and moves the whole set to and from an archive. Filing settles the kind
 * first, then the id, and only then changes the merge and the array, so a refused merge is left as
 * it was. Loading reads into a separate holder and swaps the contents in at the end. Non-concrete
 * merges sit in two arrays of their own, which take part in Holds, RemoveMerge and the archive but
 * not in the lookups by kind or in Empty.
 */
#include "grouping/RbMergeSet.h"

#include "grouping/RbMergeIterator.h"
#include "model/kit/OwnedPointerArchive.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"

namespace {

// The smallest merge block: the member block with an empty name and no values (51 bytes), the item
// count and the pattern count.
const int kMinMergeBytes = 59;

// Compares pointers, not ids, because ids are not unique within an array.
template <class T>
int IndexOf(const CArray<T*, T*>& merges, const RbMerge* merge)
{
    for (int i = 0; i < merges.GetSize(); ++i) {
        if (merges[i] == merge)
            return i;
    }
    return -1;
}

// Tries 1, 2, 3 and so on, scanning the whole array for each candidate, so the array need not be
// in id order. Ids 1, 2 and 4 give 3; an empty array gives 1.
template <class T>
int SmallestFreeId(const CArray<T*, T*>& merges)
{
    int id = 1;
    for (bool taken = true; taken; ) {
        taken = false;
        for (int i = 0; i < merges.GetSize() && !taken; ++i)
            taken = merges[i]->GetID() == id;
        if (taken)
            ++id;
    }
    return id;
}

// The first merge in array order wins when ids repeat. Without a match the output is left alone,
// which is why GetMerge sets it to null beforehand.
template <class T>
int FindById(const CArray<T*, T*>& merges, int id, RbMerge*& merge)
{
    for (int i = 0; i < merges.GetSize(); ++i) {
        if (merges[i]->GetID() == id) {
            merge = merges[i];
            return 1;
        }
    }
    return 0;
}

// The last merge with an item of memberId whose floor answers onStory.
template <class T, class OnStory>
int FindByMember(const CArray<T*, T*>& merges, int memberId, OnStory onStory, RbMerge*& merge)
{
    // Searched from the end so that the merge appended last wins when several hold the member on
    // that story.
    for (int i = merges.GetSize() - 1; i >= 0; --i) {
        for (int k = 0; k < merges[i]->Num(); ++k) {
            const tagMerge item = merges[i]->GetMerge(k);
            // As a WORD the packed floor cannot be negative, so shifting it right by 8 gives the
            // upper story correctly even from 128 up.
            if (item.nID == memberId && onStory(static_cast<WORD>(item.nFloor))) {
                merge = merges[i];
                return 1;
            }
        }
    }
    return 0;
}

// Reads a count and that many merges of class T owned by set into loaded (which owns them).
template <class T>
void LoadMerges(CArchive& ar, WORD version, RbMergeSet* set, CMyArray<T*, T*>& loaded)
{
    LoadOwnedPointers(ar, version, loaded, kMinMergeBytes);
    // The merges were read without knowing their set, so each gets its owner here, before it is
    // handed over.
    for (int i = 0; i < loaded.GetSize(); ++i)
        loaded[i]->SetOwner(set);
}

}  // namespace

// The merges read for one layout, owned until they are handed to the set.
struct RbMergeSet::LoadedMerges
{
    RbBeamMergeArray beams;
    RbColumnMergeArray columns;
    RbWallColumnMergeArray wallColumns;
    RbSpandrelMergeArray spandrels;
    RbMergeData beamRanges;
    RbMergeData spandrelRanges;
    RbBeamMergeArray nonConcreteBeams;
    RbColumnMergeArray nonConcreteColumns;
};

RbMergeSet::~RbMergeSet()
{
    // This does not reach the non-concrete merges; they go with their own arrays.
    Empty(MERGE_ALL);
}

// ---- Contents ----

void RbMergeSet::Empty(BYTE kind)
{
    // A value outside 1 to 4, such as 0 or MERGE_ALL, selects every kind.
    const bool all = kind < MERGE_BEAM || kind > MERGE_SPANDREL;
    if (all || kind == MERGE_BEAM) {
        m_arBeamMerges.DeleteAll();
        m_beamRanges.RemoveAll();
    }
    if (all || kind == MERGE_COLUMN)
        m_arColumnMerges.DeleteAll();
    if (all || kind == MERGE_WALLCOLUMN)
        m_arWallColumnMerges.DeleteAll();
    if (all || kind == MERGE_SPANDREL) {
        m_spandrelRanges.RemoveAll();
        m_arSpandrelMerges.DeleteAll();
    }
}

void RbMergeSet::EmptyBeam(BYTE, int from, int to)
{
    // The whole table is cleared, even though beam merges outside from..to stay in the array.
    m_beamRanges.RemoveAll();
    // Runs backwards because RemoveAt shifts the later elements down; a forward loop would skip
    // the one after each removal.
    for (int i = m_arBeamMerges.GetSize() - 1; i >= 0; --i) {
        RbBeamMerge* merge = m_arBeamMerges[i];
        // A merge without items has no floor to compare and is kept.
        if (merge->Num() == 0)
            continue;
        const int floor = static_cast<WORD>(merge->GetMerge(0).nFloor);
        if (from <= floor && floor <= to) {
            m_arBeamMerges.RemoveAt(i);
            delete merge;
        }
    }
}

int RbMergeSet::IsOK(BYTE kind) const
{
    switch (kind) {
    case MERGE_BEAM: return m_arBeamMerges.GetSize() > 0 ? 1 : 0;
    case MERGE_COLUMN: return m_arColumnMerges.GetSize() > 0 ? 1 : 0;
    case MERGE_WALLCOLUMN: return m_arWallColumnMerges.GetSize() > 0 ? 1 : 0;
    case MERGE_SPANDREL: return m_arSpandrelMerges.GetSize() > 0 ? 1 : 0;
    default: break;
    }
    // For the other values a spandrel merge can stand in for a beam merge, but columns and
    // wall-columns must both be present.
    const bool beams = m_arBeamMerges.GetSize() > 0 || m_arSpandrelMerges.GetSize() > 0;
    return beams && m_arColumnMerges.GetSize() > 0 && m_arWallColumnMerges.GetSize() > 0 ? 1 : 0;
}

bool RbMergeSet::GetBeamMergeRange(int story, int& from, int& to, double& tolerance) const
{
    for (int i = 0; i < m_beamRanges.GetSize(); ++i) {
        // The outputs are overwritten by each range tried, so after false they hold the last one
        // in the table and not the caller's values.
        m_beamRanges.GetRange(i, from, to, tolerance);
        if (from <= story && story <= to)
            return true;
    }
    return false;
}

bool RbMergeSet::Holds(const RbMerge* merge) const
{
    // The null test comes first so that a null pointer is never reported as held.
    return merge != nullptr &&
           (IndexOf(m_arBeamMerges, merge) >= 0 || IndexOf(m_arColumnMerges, merge) >= 0 ||
            IndexOf(m_arWallColumnMerges, merge) >= 0 || IndexOf(m_arSpandrelMerges, merge) >= 0 ||
            IndexOf(m_arNonConcreteBeams, merge) >= 0 || IndexOf(m_arNonConcreteColumns, merge) >= 0);
}

// ---- Lookup, filing, removal ----

int RbMergeSet::GetMerge(BYTE kind, int id, RbMerge*& merge) const
{
    merge = nullptr;
    switch (kind) {
    case MERGE_BEAM: return FindById(m_arBeamMerges, id, merge);
    case MERGE_COLUMN: return FindById(m_arColumnMerges, id, merge);
    case MERGE_WALLCOLUMN: return FindById(m_arWallColumnMerges, id, merge);
    case MERGE_SPANDREL: return FindById(m_arSpandrelMerges, id, merge);
    default: return 0;
    }
}

int RbMergeSet::GetMerge(BYTE kind, int story, int memberId, RbMerge*& merge) const
{
    merge = nullptr;
    // Beam and spandrel items carry one story in the low byte. Column and wall-column items pack a
    // range, with its first story in the low byte and its end, exclusive, in the high byte: first
    // story 2 and end 5 make 0x0502, which holds stories 2, 3 and 4.
    auto onFloor = [story](WORD floor) { return (floor & 0xFF) == story; };
    auto inRange = [story](WORD floor) { return (floor & 0xFF) <= story && story < (floor >> 8); };
    switch (kind) {
    case MERGE_BEAM: return FindByMember(m_arBeamMerges, memberId, onFloor, merge);
    case MERGE_SPANDREL: return FindByMember(m_arSpandrelMerges, memberId, onFloor, merge);
    case MERGE_COLUMN: return FindByMember(m_arColumnMerges, memberId, inRange, merge);
    case MERGE_WALLCOLUMN: return FindByMember(m_arWallColumnMerges, memberId, inRange, merge);
    default: return 0;
    }
}

BYTE RbMergeSet::KindOf(const RbMerge* merge)
{
    if (merge == nullptr)
        return 0;
    // IsKindOf also answers true for a base class, so the spandrel test has to precede the beam
    // test for a spandrel merge that is also a beam merge to be filed as a spandrel.
    if (merge->IsKindOf(RUNTIME_CLASS(RbSpandrelMerge)))
        return MERGE_SPANDREL;
    if (merge->IsKindOf(RUNTIME_CLASS(RbBeamMerge)))
        return MERGE_BEAM;
    if (merge->IsKindOf(RUNTIME_CLASS(RbColumnMerge)))
        return MERGE_COLUMN;
    if (merge->IsKindOf(RUNTIME_CLASS(RbWallColumnMerge)))
        return MERGE_WALLCOLUMN;
    return 0;
}

bool RbMergeSet::IdFor(const RbMerge* merge, BYTE kind, int& id) const
{
    // The caller must not have added the merge yet, or its old id would count as taken. A null
    // merge has kind 0 and ends in the default case, so it is never dereferenced.
    switch (kind) {
    case MERGE_SPANDREL: id = SmallestFreeId(m_arSpandrelMerges); return true;
    case MERGE_BEAM: id = SmallestFreeId(m_arBeamMerges); return true;
    case MERGE_COLUMN:
    case MERGE_WALLCOLUMN:
        // A stack is known by its first member: without one it cannot be filed.
        if (merge->Num() == 0)
            return false;
        id = merge->GetMerge(0).nID;
        return true;
    default: return false;
    }
}

int RbMergeSet::AddMerge(RbMerge* merge)
{
    // Filing twice would leave two entries for one object and, as the set deletes what it holds,
    // delete it twice. A merge held among the non-concrete ones also stops here.
    if (Holds(merge))
        return merge->GetID();
    const BYTE kind = KindOf(merge);
    int id = 0;
    if (!IdFor(merge, kind, id))
        return 0;
    merge->SetID(id);
    merge->SetOwner(this);
    switch (kind) {
    case MERGE_SPANDREL: m_arSpandrelMerges.Add(static_cast<RbSpandrelMerge*>(merge)); break;
    case MERGE_BEAM: m_arBeamMerges.Add(static_cast<RbBeamMerge*>(merge)); break;
    case MERGE_COLUMN: m_arColumnMerges.Add(static_cast<RbColumnMerge*>(merge)); break;
    // Only wall-column merges get this far, since IdFor has refused every unknown kind.
    default: m_arWallColumnMerges.Add(static_cast<RbWallColumnMerge*>(merge)); break;
    }
    return id;
}

template <class T>
void RbMergeSet::InsertAfter(CMyArray<T*, T*>& merges, T* merge, int afterId)
{
    // Stays 0 when no merge has afterId, which puts the new one at the front. With ids 1, 2, 3 and
    // afterId 2 it becomes 2, between the second and the third.
    int at = 0;
    for (int i = 0; i < merges.GetSize(); ++i) {
        if (merges[i]->GetID() == afterId) {
            at = i + 1;
            break;
        }
    }
    merges.InsertAt(at, merge);
}

int RbMergeSet::AddMerge(RbMerge* merge, const RbMerge& after)
{
    const BYTE kind = KindOf(merge);
    // Spandrel and wall-column merges, and objects of no known class, take the plain way, which
    // appends or refuses them.
    if (kind != MERGE_BEAM && kind != MERGE_COLUMN)
        return AddMerge(merge);
    if (Holds(merge))
        return merge->GetID();
    int id = 0;
    if (!IdFor(merge, kind, id))
        return 0;
    merge->SetID(id);
    merge->SetOwner(this);
    if (kind == MERGE_BEAM) {
        InsertAfter(m_arBeamMerges, static_cast<RbBeamMerge*>(merge), after.GetID());
        // Renaming runs after the insertion because it numbers by array order, and the new merge
        // has to be counted in its place.
        SetMergeBeamName();
    } else {
        InsertAfter(m_arColumnMerges, static_cast<RbColumnMerge*>(merge), after.GetID());
        SetMergeColumnName();
    }
    // Read again from the merge instead of returning the local id, since the beam renaming may
    // have given it another.
    return merge->GetID();
}

bool RbMergeSet::RemoveMerge(RbMerge* merge)
{
    // The very merge is looked for: ids repeat (spandrel ids restart with every grouping, column
    // merges share their stack's node), and removing another merge of equal id would leave a
    // pointer to a deleted one behind.
    int at = IndexOf(m_arSpandrelMerges, merge);
    if (at >= 0) { m_arSpandrelMerges.RemoveAt(at); return true; }
    at = IndexOf(m_arBeamMerges, merge);
    if (at >= 0) { m_arBeamMerges.RemoveAt(at); return true; }
    at = IndexOf(m_arColumnMerges, merge);
    if (at >= 0) { m_arColumnMerges.RemoveAt(at); return true; }
    at = IndexOf(m_arWallColumnMerges, merge);
    if (at >= 0) { m_arWallColumnMerges.RemoveAt(at); return true; }
    at = IndexOf(m_arNonConcreteBeams, merge);
    if (at >= 0) { m_arNonConcreteBeams.RemoveAt(at); return true; }
    at = IndexOf(m_arNonConcreteColumns, merge);
    if (at >= 0) { m_arNonConcreteColumns.RemoveAt(at); return true; }
    return false;
}

// ---- Iteration ----

RbMergeIterator* RbMergeSet::NewIterator(BYTE kind)
{
    // The iterator takes its count now, so one made before a regrouping should be replaced by a
    // new one.
    return new RbMergeIterator(this, kind);
}

RbMergeDataIterator* RbMergeSet::NewMergeDataIterator(BYTE kind)
{
    return new RbMergeDataIterator(this, kind);
}

// ---- Archive ----

void RbMergeSet::Save(CArchive& ar) const
{
    // The order is the file format and must match the reading order in ReadFirstLayout and
    // LoadVersion2. The non-concrete merges come last, so everything before them is exactly the
    // first layout.
    SaveHeldPointers(ar, m_arBeamMerges);
    SaveHeldPointers(ar, m_arColumnMerges);
    SaveHeldPointers(ar, m_arWallColumnMerges);
    SaveHeldPointers(ar, m_arSpandrelMerges);
    m_beamRanges.Save(ar);
    m_spandrelRanges.Save(ar);
    SaveHeldPointers(ar, m_arNonConcreteBeams);
    SaveHeldPointers(ar, m_arNonConcreteColumns);
}

void RbMergeSet::Load(CArchive& ar, WORD version)
{
    // Every version other than 1 is read as the second layout, higher numbers included.
    if (version == 1)
        LoadVersion1(ar, version);
    else
        LoadVersion2(ar, version);
}

namespace {

// The part both layouts share. It fills only the holder, and the set is passed just to become the
// owner of the merges.
void ReadFirstLayout(CArchive& ar, WORD version, RbMergeSet* set, RbMergeSet::LoadedMerges& loaded)
{
    LoadMerges(ar, version, set, loaded.beams);
    LoadMerges(ar, version, set, loaded.columns);
    LoadMerges(ar, version, set, loaded.wallColumns);
    LoadMerges(ar, version, set, loaded.spandrels);
    loaded.beamRanges.Load(ar, version);
    loaded.spandrelRanges.Load(ar, version);
}

}  // namespace

// Everything is read before anything held is given up: a damaged archive leaves the set whole.
void RbMergeSet::LoadVersion1(CArchive& ar, WORD version)
{
    LoadedMerges loaded;
    ReadFirstLayout(ar, version, this, loaded);
    TakeFirstLayout(loaded);
}

void RbMergeSet::LoadVersion2(CArchive& ar, WORD version)
{
    LoadedMerges loaded;
    ReadFirstLayout(ar, version, this, loaded);
    // These reads have to come before TakeFirstLayout: a throw here must still find the old
    // contents in place, and the holder then disposes of what was read.
    LoadMerges(ar, version, this, loaded.nonConcreteBeams);
    LoadMerges(ar, version, this, loaded.nonConcreteColumns);
    TakeFirstLayout(loaded);
    // Empty leaves the non-concrete arrays alone, so their old merges are replaced here, and only
    // for this layout.
    TakeOwnedPointers(m_arNonConcreteBeams, loaded.nonConcreteBeams);
    TakeOwnedPointers(m_arNonConcreteColumns, loaded.nonConcreteColumns);
}

void RbMergeSet::TakeFirstLayout(LoadedMerges& loaded)
{
    // The old merges are deleted only now, when nothing more is read from the archive.
    Empty(MERGE_ALL);
    TakeOwnedPointers(m_arBeamMerges, loaded.beams);
    TakeOwnedPointers(m_arColumnMerges, loaded.columns);
    TakeOwnedPointers(m_arWallColumnMerges, loaded.wallColumns);
    TakeOwnedPointers(m_arSpandrelMerges, loaded.spandrels);
    // Swapping also brings in the reserved word, so a set that is loaded and saved again writes
    // back the value it read.
    m_beamRanges.Swap(loaded.beamRanges);
    m_spandrelRanges.Swap(loaded.spandrelRanges);
}
