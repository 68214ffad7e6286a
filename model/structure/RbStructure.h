// RbStructure: the building: the stories, the axis-node map of every plan node, the grid lines, the
// section records that members refer to, the export's frame-section and point records, the support
// reactions, the options and the building-wide flags. The containers are public: the host and the
// import use them directly.
#pragma once

#include "model/kit/CMyArray.h"
#include "model/kit/COptions.h"
#include "model/structure/CFrameSectionAssignData.h"
#include "model/structure/CNotification.h"
#include "model/structure/CPierReinfResult.h"
#include "model/structure/CPointCoordinatesData.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/CSupportReactionStore.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbGrid.h"
#include "model/structure/RbStory.h"
#include "model/structure/tagStoryLevelData.h"
#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;

class RbStructure
{
public:
    // GetElevation's answer for an index outside the building.
    enum { kNoElevation = -99999 };
    // GetStoryIndexByName's answer for a name that no story bears.
    enum : LONG { kNoStory = 2147483647 };

    RbStructure();
    RbStructure(const RbStructure&) = delete;
    RbStructure& operator=(const RbStructure&) = delete;
    // Deletes the options, every section record and every story; never the notification.
    virtual ~RbStructure();

    // Persistence: the options, axis-node map, support reactions, flags, grids, sections, stories
    // and the two record lists. Load reads that block with the host's version, handed on unchanged;
    // the sections and stories held are replaced, the grid elements read over. A short or damaged
    // archive throws CArchiveException with everything read so far owned by the structure; the
    // sections and the stories are each read whole or left empty, never with a null slot.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    // The host's sink; null means no reports. Not owned.
    void setNotification(CNotification* notification) { m_pNotification = notification; }
    CNotification* getNotification() const { return m_pNotification; }

    // Flags
    void SetBase(int base) { m_nBase = base; }
    int GetBase() const { return m_nBase; }
    void SetOk(int ok) { m_bOk = ok; }
    int IsOK() const { return m_bOk; }
    COptions* GetOptions() const { return m_pOptions; }
    void SetTallBuilding(int tall) { m_bTallBuilding = tall; }
    int IsTallBuilding() const { return m_bTallBuilding; }
    void SetTallBuildingCheckSuccess(int success) { m_bTallBuildingCheckSuccess = success; }
    int IsTallBuildingCheckSuccess() const { return m_bTallBuildingCheckSuccess; }
    void SetStructType(LONG type) { m_nStructType = type; }
    LONG GetStructType() const { return m_nStructType; }

    // Back to the constructed building; the notification, the tall-building check and the
    // story-level records stay.
    void Empty();
    void AdjustAxesNet() {}
    // Every story's beam spans linked and merged into beam groups (RbDataObjReadData.cpp).
    void NormalizeConstruct();
    // Every column takes the intensity of the options, which the row density of its stirrups
    // depends on; columns do not archive it, so an import and a load end with this.
    void SetColumnIntensities();

    // Stories
    // The floor elevation of story i in mm: the base for 0, the top of the building for the story
    // count, kNoElevation outside 0..count. A damaged chain of stories below (a loop, a number
    // outside the building) is cut where it breaks.
    int GetElevation(int i) const;
    // The first story whose name equals name ignoring case; kNoStory when none does.
    LONG GetStoryIndexByName(const CString& name) const;
    // 1 when the story of that name lies in the strengthened region.
    int IsReinforceStory(CString name) const;
    // From the top story down to story 1, the first in the strengthened region; 0 when none is
    // (story 0 is not looked at); -1 without stories.
    LONG GetMaxReinforceStoryIndex() const;

    CNotification* m_pNotification;
    RbAxisNodeMap m_mapAxisNode;
    CArray<RbGrid, const RbGrid&> m_arGridLines;
    CArray<RbGrid, const RbGrid&> m_arGeneralGrids;
    // Owning; the high 16 bits of a member's size word index it.
    CMyArray<CSectionRecord*, CSectionRecord*> m_arSections;
    // Owning; index 0 the lowest story, its floor at the base elevation.
    CMyArray<RbStory*, RbStory*> m_arStories;
    CArray<CFrameSectionAssignData, const CFrameSectionAssignData&> m_arFrameSectionAssigns;
    CArray<CPointCoordinatesData, const CPointCoordinatesData&> m_arPointCoordinates;
    CSupportReactionStore m_supportReactions;
    // The pier design results of the import, one per story and pier once the import has reduced
    // them; not archived.
    CArray<CPierReinfResult, const CPierReinfResult&> m_arPierResults;
    // One record per story row of the export, written by the import; not archived.
    CArray<tagStoryLevelData, const tagStoryLevelData&> m_arStoryLevels;

protected:
    int m_nBase;            // mm
    int m_bOk;              // the import's result, or as loaded
    COptions* m_pOptions;   // owned
    int m_bTallBuilding;
    int m_bTallBuildingCheckSuccess;   // 1 until a check fails; not archived
    LONG m_nStructType;     // 0 unset, 1 with a transfer story, 2 without

private:
    void LoadVersion1(CArchive& ar, WORD version);
    int StoryHeight(int i) const;
    RbStory* FindStory(const CString& name) const;
};
