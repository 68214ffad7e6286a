// RbMergeSet: every merge of like members across floors, filed by kind, with the story ranges over
// which beams and spandrels were grouped. The data object holds one, empties it with the model and
// writes it last in its archive. The merges themselves are not part of this build: the set holds
// only its range tables, and an archive that holds a merge is refused.
#pragma once

#include "grouping/RbMergeData.h"
#include "platform/Types.h"

class CArchive;
class RbStructure;

// Merge kinds; any other value means every kind where an operation accepts it.
enum : BYTE { MERGE_BEAM = 1, MERGE_COLUMN = 2, MERGE_WALLCOLUMN = 3, MERGE_SPANDREL = 4, MERGE_ALL = 255 };

class RbMergeSet
{
public:
    // structure: the building the merges group; it must outlive the set.
    explicit RbMergeSet(RbStructure& structure) : m_structure(structure) {}
    RbMergeSet(const RbMergeSet&) = delete;
    RbMergeSet& operator=(const RbMergeSet&) = delete;
    virtual ~RbMergeSet() { Empty(MERGE_ALL); }

    // Writes the newest layout: the four kinds' merge arrays, both range tables, the two arrays of
    // non-concrete merges.
    virtual void Save(CArchive& ar) const;
    // Version 1 reads the first layout (without the non-concrete arrays), any other version the
    // second. Throws CArchiveException, with the set unchanged, on a short archive and on an archive
    // that holds a merge.
    virtual void Load(CArchive& ar, WORD version);

    // Kinds 1 and 4 also clear their range table; any other value empties every kind and both tables.
    void Empty(BYTE kind);

    RbStructure& GetStructure() { return m_structure; }

private:
    void LoadVersion1(CArchive& ar, WORD version);
    void LoadVersion2(CArchive& ar, WORD version);
    // Reads the four kinds' arrays and both tables into the given tables.
    void ReadFirstLayout(CArchive& ar, WORD version, RbMergeData& beams, RbMergeData& spandrels);
    static void ReadEmptyMergeArray(CArchive& ar, const char* what);

    RbStructure& m_structure;
    // The merge arrays of the four kinds and of the non-concrete beams and columns take their place
    // here, beside the tables, when the merges are built.
    RbMergeData m_beamRanges;
    RbMergeData m_spandrelRanges;
};
