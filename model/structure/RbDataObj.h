// RbDataObj: the object the host creates, holds and deletes: the building (an RbStructure) plus what
// belongs to one open model: the export's folder and name, the host's tolerances and merge options,
// the merge set and the outline procedure of the boundary elements. It saves and loads the model.
// Only one data object may be alive at a time: it publishes its angle tolerance process-wide.
#pragma once

#include "model/kit/CMyArray.h"
#include "model/kit/Point2d.h"
#include "model/structure/CNotification.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStructure.h"
#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>

class CArchive;
class RbAxisNodeMap;
class RbBasic;
class RbColumn;
class RbMergeSet;
class RbStory;
class RbWall;
class RbWallColumn;
struct tagWALLCOL_OFFSETS;

// An outline procedure: fills the outline of a boundary element (the array is emptied by the caller)
// from the element and the offsets of its walls. Its result is not used.
typedef void (*WALLCOL_OUTLINE_PROC)(RbWallColumn* element, CArray<CPoint2d, const CPoint2d&>* outline,
                                     tagWALLCOL_OFFSETS* offsets);

class RbDataObj : public RbStructure
{
public:
    RbDataObj();
    RbDataObj(const RbDataObj&) = delete;
    RbDataObj& operator=(const RbDataObj&) = delete;
    // Takes back the process-wide tolerance pointer when it still points at this object.
    ~RbDataObj() override;

    // Persistence. Save writes the structure block, then the folder, model name, merge options,
    // tolerances, overlapped distance, merge tolerance and reserved word, then the merge set. Load
    // empties the object and reads that block with the archive version (kArchiveVersion for what
    // Save wrote); columns then take the structure's seismic intensity (they do not archive it). On
    // a short or damaged archive it throws CArchiveException and leaves the object empty and usable
    // (options at their defaults, no folder or model name; the merge options and the merge
    // tolerance as they were before the load). It reads no further than the model: RbModelJob::Load
    // also refuses bytes after it.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Tolerances back to their defaults, the structure and every kind of merge emptied, the
    // tall-building check passed again (the next import decides it anew).
    virtual void Empty();

    // The import (RbDataObjReadData.cpp): empties the object, then with mode 1 imports
    // <folder>/<modelName>.mdb and ".$et" (GBK texts); 1 on success, else 0 with what was read kept.
    // Every column read takes the structure's seismic intensity. The boundary elements and the
    // merges are not built: RbModelJob::Import does the whole job.
    int ReadData(const char* folder, const char* modelName, unsigned int mode);

    // Export and host settings
    // The folder and model name of the export; returns IsOK.
    int GetPathName(CString& folder, CString& modelName) const;
    void SetMergeOptions(double o1, double o2, double o3, double o4);
    // An output that is null is skipped.
    void GetMergeOptions(double* o1, double* o2, double* o3, double* o4) const;
    double GetTolerance() const { return m_dTolerance; }
    void SetTolerance(double tolerance) { m_dTolerance = tolerance; }
    double GetOverlappedDist() const { return m_dOverlappedDist; }
    void SetOverlappedDist(double dist) { m_dOverlappedDist = dist; }
    // The merge set lives as long as the object; a caller that uses it includes grouping/RbMergeSet.h.
    RbMergeSet& GetMergeSet() { return *m_pMergeSet; }

    // Members: the member of a kind with that id on a story (RbStory::GetComponentPtr); null also
    // for a story index outside the building.
    RbBasic* GetComponentPtr(int storyIndex, int id, int kind);

    // Boundary elements of a story
    // Builds the story's elements when they are pending (1), then, with withGroups, its overlap
    // groups when they are pending (2); 0 when nothing was pending or the index is outside
    // (wallcolumns/RbDataObjWallColumns.cpp).
    LONG GetWallColSpanData(int storyIndex, int withGroups);
    // Generation and grouping pending again on every story (the argument is not used).
    void RecalWallcolData(int unused);
    void RecalWallcolData(RbStory* story, int rebuild, int regroup);
    // Grouping pending again on one story, its elements kept; an index outside does nothing.
    void RecalOverlappedWallcol(int storyIndex);

    // Relations to the story above
    // Each column of the story gets 0 when a column of the story above contains its upper node,
    // else 1; both column arrays are left sorted by upper-node position. An index outside does nothing.
    void UpdateColumnInfo(int storyIndex);
    // Each wall gets 0 when it is collinear (within 1 mm) with a wall of the story above, else 1.
    void UpdateWallInfo(int storyIndex);
    // Sorts columns by the position of their upper nodes in this building's axis-node map.
    void SortColumns(CMyArray<RbColumn*, RbColumn*>& columns);
    static int compareColumnOnPos(const void* a, const void* b);
    void SortWalls(CMyArray<RbWall*, RbWall*>& walls) {}
    static int compareWallOnPos(const void* a, const void* b) { return 0; }

    // The outline procedure of the boundary elements, for a drawing program that draws them its own
    // way; null (the default) draws with the library's reference, wallcolumns/WallColumnOutline.
    WALLCOL_OUTLINE_PROC m_pfnOutlineProc;

protected:
    // The map through which compareColumnOnPos finds the columns' upper nodes; set by SortColumns.
    static RbAxisNodeMap* m_pMap;

private:
    friend void ResetModelState();

    void LoadVersion1(CArchive& ar, WORD version);
    RbStory* StoryAt(int storyIndex) const;
    void SetColumnsRelToUp(CMyArray<RbColumn*, RbColumn*>& columns, int rel);
    void SetWallsRelToUp(CMyArray<RbWall*, RbWall*>& walls, int rel);
    int FindColumnAbove(const RbColumn& column, const CMyArray<RbColumn*, RbColumn*>& upper, int from) const;
    static bool IsUnderWall(const RbWall& wall, const RbWall& upper);

    CString m_strFolder;
    CString m_strModelName;
    double m_dMergeOptions[4];   // the host's grouping settings; archived, read by nothing here
    DWORD m_dwReserved;          // archived, read by nothing
    // Owned through a pointer so that this header, which every subsystem includes, names no header
    // of grouping/: only the data object's sources see the merge set's type.
    std::unique_ptr<RbMergeSet> m_pMergeSet;
    double m_dTolerance;         // degrees: two walls within it count as parallel or perpendicular
    double m_dOverlappedDist;    // mm; half of it is the overlap distance of boundary elements
};
