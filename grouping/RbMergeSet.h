// RbMergeSet: every merge of like members across floors, filed by kind, with the story ranges over
// which beams and spandrels were grouped. The data object holds one, empties it with the model and
// writes it last in its archive; the host groups, looks up, iterates, joins and splits through it.
// Story numbers are 0-based indices into the structure's story array.
#pragma once

#include "grouping/RbBeamMerge.h"
#include "grouping/RbColumnMerge.h"
#include "grouping/RbMergeData.h"
#include "grouping/RbSpandrelMerge.h"
#include "grouping/RbWallColumnMerge.h"
#include "model/kit/CMyArray.h"
#include "platform/Types.h"

class CArchive;
class RbMergeDataIterator;
class RbMergeIterator;
class RbStructure;

// Merge kinds; any other value means every kind where an operation accepts it.
enum : BYTE { MERGE_BEAM = 1, MERGE_COLUMN = 2, MERGE_WALLCOLUMN = 3, MERGE_SPANDREL = 4, MERGE_ALL = 255 };

typedef CMyArray<RbBeamMerge*, RbBeamMerge*> RbBeamMergeArray;
typedef CMyArray<RbColumnMerge*, RbColumnMerge*> RbColumnMergeArray;
typedef CMyArray<RbWallColumnMerge*, RbWallColumnMerge*> RbWallColumnMergeArray;
typedef CMyArray<RbSpandrelMerge*, RbSpandrelMerge*> RbSpandrelMergeArray;

class RbMergeSet
{
    friend class RbMergeIterator;
    friend class RbMergeDataIterator;

public:
    // structure: the building the merges group; it must outlive the set.
    explicit RbMergeSet(RbStructure& structure) : m_structure(structure) {}
    RbMergeSet(const RbMergeSet&) = delete;
    RbMergeSet& operator=(const RbMergeSet&) = delete;
    // Deletes every merge, the non-concrete ones included.
    virtual ~RbMergeSet();

    // ---- Archive ----
    // Writes the newest layout: the beam, column, wall-column and spandrel merges, both range
    // tables, the non-concrete beam and column merges.
    virtual void Save(CArchive& ar) const;
    // Version 1 reads the first layout (without the non-concrete merges, which stay), any other
    // version the second (which replaces them). A short or damaged archive throws
    // CArchiveException and leaves the set as it was.
    virtual void Load(CArchive& ar, WORD version);

    // ---- Contents ----
    RbStructure& GetStructure() const { return m_structure; }
    RbBeamMergeArray& GetBeamMergeSet() { return m_arBeamMerges; }
    RbColumnMergeArray& GetColumnMergeSet() { return m_arColumnMerges; }
    const RbBeamMergeArray& GetNonConcreteBeamMerges() const { return m_arNonConcreteBeams; }
    const RbColumnMergeArray& GetNonConcreteColumnMerges() const { return m_arNonConcreteColumns; }
    const RbSpandrelMergeArray& GetSpandrelMergeSet() const { return m_arSpandrelMerges; }
    const RbWallColumnMergeArray& GetWallColumnMergeSet() const { return m_arWallColumnMerges; }
    int IsBeamMerged() const { return m_arBeamMerges.GetSize() > 0 ? 1 : 0; }
    // Kinds 1 and 4 also clear their range table; any other value empties every kind and both
    // tables. The non-concrete merges are never touched.
    void Empty(BYTE kind);
    // Clears the beam range table and deletes the beam merges whose first floor lies in from..to
    // (the kind is not used).
    void EmptyBeam(BYTE kind, int from, int to);
    // Kinds 1 to 4: that kind has a merge; any other value: beam or spandrel merges, column merges
    // and wall-column merges all exist.
    int IsOK(BYTE kind) const;
    // The first beam range holding the story; false when none does.
    bool GetBeamMergeRange(int story, int& from, int& to, double& tolerance) const;
    // Whether the merge is held in any of the set's arrays.
    bool Holds(const RbMerge* merge) const;

    // ---- Lookup, filing, removal ----
    // By merge id (kinds 1 to 4); 0 and a null merge when none has it.
    int GetMerge(BYTE kind, int id, RbMerge*& merge) const;
    // The last merge of the kind with an item of that member on the story (beams and spandrels:
    // the floor; columns and wall-columns: a range holding the story).
    int GetMerge(BYTE kind, int story, int memberId, RbMerge*& merge) const;
    // Files a merge by its class (the set takes it over and becomes its owner) and gives it its id:
    // the smallest free one for beam and spandrel merges, its first member's for column and
    // wall-column merges. Returns the id; 0, with nothing filed, for an object of no merge class
    // or a column or wall-column merge without items. A merge already held keeps its place.
    int AddMerge(RbMerge* merge);
    // The same, placed after the merge with the id of after and followed by the renaming of the
    // kind for beam and column merges; spandrel and wall-column merges go at the end of their array.
    int AddMerge(RbMerge* merge, const RbMerge& after);
    // Takes that very merge out of its array without deleting it; false when it is not held.
    bool RemoveMerge(RbMerge* merge);

    // ---- Iteration (the caller deletes the iterator) ----
    RbMergeIterator* NewIterator(BYTE kind);
    RbMergeDataIterator* NewMergeDataIterator(BYTE kind);

    // ---- Grouping ----
    // Groups the beam groups of nonzero type on stories from..to (to -1: the last story) into beam
    // merges, first within each story and then across the range, divided by reinforcement
    // agreement unless tolerance < 0; the earlier merges of the range are replaced. False, with
    // nothing changed, when the range overlaps a stored one without being equal to it.
    bool MergeBeams(int from, int to, double tolerance, int mode);
    // The same for the beam groups of type 0 (spandrels); the spandrel merges held stay.
    bool MergeSpandrels(int from, int to, double tolerance, int mode);
    // Stacks the columns over the stories and groups the stacks; replaces every column merge.
    // False without stories or without a concrete column.
    bool MergeColumn(double tolerance);
    // Boundary elements are not grouped: false, nothing changed.
    bool MergeWallColumns(int from, int to, double tolerance) { return false; }

    // ---- Naming and ordering ----
    // Ids 1..n in array order, names numbered per beam kind class, envelopes built.
    void SetMergeBeamName1ton(CArray<RbBeamMerge*, RbBeamMerge*>& merges);
    // SetMergeBeamName1ton over the merges of each stored beam range in turn.
    void SetMergeBeamNameImp(CArray<RbBeamMerge*, RbBeamMerge*>& merges);
    void SetMergeBeamName() { SetMergeBeamNameImp(m_arBeamMerges); }
    void SetMergeBeamNonConcreteName() { SetMergeBeamNameImp(m_arNonConcreteBeams); }
    // Names numbered per column type, envelopes built; ids kept.
    void SetMergeColumnNameImp(CArray<RbColumnMerge*, RbColumnMerge*>& merges);
    void SetMergeColumnName() { SetMergeColumnNameImp(m_arColumnMerges); }
    void SetMergeColumnNonConcreteName() { SetMergeColumnNameImp(m_arNonConcreteColumns); }
    // Whether the lowest floors never decrease along the array.
    int IsStrictMergeBeamName() const;
    int IsStrictMergeColumnName() const;
    // Reorders the merges stably by lowest floor when they are not in that order; names stay.
    void StrictMergeBeamName();
    void StrictMergeColumnName();

    // What a load reads before it replaces the set's contents (RbMergeSet.cpp).
    struct LoadedMerges;

private:
    void LoadVersion1(CArchive& ar, WORD version);
    void LoadVersion2(CArchive& ar, WORD version);
    void TakeFirstLayout(LoadedMerges& loaded);
    // The kind of a merge by its class (spandrel tested before beam); 0 for no merge class.
    static BYTE KindOf(const RbMerge* merge);
    // The id a merge takes when it is filed; false when it cannot be filed.
    bool IdFor(const RbMerge* merge, BYTE kind, int& id) const;
    template <class T>
    void InsertAfter(CMyArray<T*, T*>& merges, T* merge, int afterId);

    // Grouping steps (RbMergeSetGrouping.cpp)
    template <class T>
    void GroupWithinStory(int story, CArray<int, int>& ids, int mode, bool sameRebar, CMyArray<T*, T*>& list);
    template <class T>
    void GroupAcrossStories(int mode, bool sameRebar, CMyArray<T*, T*>& list);
    // Merges whose last division left them whole and that nothing has changed since.
    class SettledMerges;
    // settled, when given, is asked which merges to leave and told of those that stay whole.
    template <class T>
    void DivideMerges(double tolerance, CMyArray<T*, T*>& list, int mode, SettledMerges* settled = nullptr);
    void StackColumns(int story, int below);
    void MarkBottomTypes();
    void JoinIdenticalStacks();
    bool AreStacksIdentical(const RbColumnMerge& m, const RbColumnMerge& m2) const;
    void DivideColumnMerges(double tolerance);
    void OrderColumnMerges();

    RbStructure& m_structure;
    RbColumnMergeArray m_arNonConcreteColumns;
    RbBeamMergeArray m_arNonConcreteBeams;
    RbBeamMergeArray m_arBeamMerges;
    RbColumnMergeArray m_arColumnMerges;
    RbWallColumnMergeArray m_arWallColumnMerges;   // only ever filled by loading
    RbSpandrelMergeArray m_arSpandrelMerges;
    RbMergeData m_beamRanges;
    RbMergeData m_spandrelRanges;
};
