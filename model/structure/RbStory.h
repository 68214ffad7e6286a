// RbStory: one storey of the building. It owns every member that lies on it in typed arrays, carries
// the storey's name, level data, flag word of the boundary-element passes, reinforce flag and stirrup
// ratio, and the host's clicked points for boundary-element edits; it reads and writes its archive block.
// Its operations on the boundary elements are defined beside the element code (wallcolumns/RbStory*.cpp).
#pragma once

#include "model/kit/CMyArray.h"
#include "model/kit/CQuilArray.h"
#include "model/kit/Point2d.h"
#include "platform/CArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <initializer_list>
#include <memory>

class CArchive;
class CDistributedLoadData;
class CPoint;
class CPointLoadsData;
class RbBasic;
class RbBeamGroup;
class RbBeamSpan;
class RbBeamSustain;
class RbColumn;
class RbLWallColumn;
class RbOLWallColumn;
class RbOTenWallColumn;
class RbOTWallColumn;
class RbOneWallColumn;
class RbOverlappedWallColumn;
class RbRectWallColumn;
class RbShenWallColumn;
class RbSpandrel;
class RbStructure;
class RbTenWallColumn;
class RbTWallColumn;
class RbWall;
class RbWallBody;
class RbWallColumn;
class RbXLWallColumn;
class RbXTWallColumn;
class CStringArray;
struct tagFREE_WALL_INFO;

// Bits of the story's flag word: which boundary-element passes are pending or done.
enum : DWORD
{
    // The reinforcement of the near-north and near-south spans was turned by a linking after the
    // import; a later linking leaves it.
    STORYFLAG_REIN_TURNED = 1u << 26,
    STORY_WALLCOL_GROUP_PENDING = 1u << 27,   // overlap grouping still to be done
    STORY_WALLCOL_BUILD_PENDING = 1u << 28,   // boundary elements still to be generated
    STORY_WALLCOL_GROUPED = 1u << 30,
    STORY_WALLCOL_BUILT = 1u << 31,
};

// The story's level data, archived as 8 raw bytes in this order.
struct tagStoryLevel
{
    BYTE byNumber = 0;      // 1-based position in the structure's story array
    BYTE bySpare1 = 0;
    WORD wHeight = 0;       // mm
    BYTE bySimilar = 0;     // similar-story group number
    BYTE byImported = 0;    // 1 once the import has made the story
    BYTE byBelow = 0;       // 1-based number of the story below; 0 for the lowest
    BYTE bySpare2 = 0;
};

// Kinds of GetComponentPtr.
enum { COMPONENT_BEAMSPAN = 0, COMPONENT_BEAMGROUP = 1, COMPONENT_COLUMN = 2, COMPONENT_WALL = 3,
       COMPONENT_SPANDREL = 4, COMPONENT_WALLCOLUMN = 6 };

class RbStory
{
public:
    // Construction and destruction
    // owner: the structure that holds this story (may be null for a story not yet placed). Every
    // array empty, the level data 0, the generation and grouping passes pending.
    explicit RbStory(RbStructure* owner);
    RbStory(const RbStory&) = delete;
    RbStory& operator=(const RbStory&) = delete;
    virtual ~RbStory();

    // Persistence: the flag word, name, rov, reinforce flag, level block, then every archived array
    // behind its count. Load reads one layout for every version; it clears the story first. A short
    // or damaged archive throws CArchiveException; each array is read whole or left empty, so the
    // arrays before the damage keep what they read and none holds a null slot or a half-read
    // element. Boundary elements find their walls and columns by name as they load, overlap groups
    // their members.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    // Zeroes the flag word and deletes every member of the arrays (the generic boundary-element array
    // excepted); name, rov, reinforce flag, level data and the point lists stay.
    void clear();

    // Identity, level data and flags
    RbStructure* GetOwner() const { return m_pOwner; }
    CString GetName() const { return m_strName; }
    // Whether the name equals the story's ignoring case, as the structure's name look-ups compare.
    bool IsNamed(const char* name) const { return _mbsicmp(m_strName, name) == 0; }
    void SetName(const char* name) { m_strName = name; }
    float GetRov() const { return m_fRov; }
    void SetRov(float rov) { m_fRov = rov; }
    int IsReinforce() const { return m_bReinforce; }
    void SetReinforce(int reinforce) { m_bReinforce = reinforce; }
    DWORD GetFlag() const { return m_dwFlag; }
    void SetFlag(DWORD flag) { m_dwFlag = flag; }
    // flag word = (flag word AND NOT mask) OR bits
    void ResetSetFlag(DWORD mask, DWORD bits) { m_dwFlag = (m_dwFlag & ~mask) | bits; }
    tagStoryLevel& GetLevel() { return m_level; }
    const tagStoryLevel& GetLevel() const { return m_level; }

    // Position in the building
    // -1 while the owner is not marked OK or does not hold this story.
    int Index() const;
    // The elevation of the story's floor in mm; -99999 when Index is -1.
    int GetElevation() const;

    // Member arrays
    CMyArray<RbBeamGroup*, RbBeamGroup*>& GetBeamGroupArray() { return m_arBeamGroups; }
    CMyArray<RbBeamSpan*, RbBeamSpan*>& GetBeamSpanArray() { return m_arBeamSpans; }
    CMyArray<RbBeamSpan*, RbBeamSpan*>& GetEtabsBeamspanArray() { return m_arEtabsBeamSpans; }
    CMyArray<RbBeamSpan*, RbBeamSpan*>& GetNonsprisematicBeamArray() { return m_arNonprismaticSpans; }
    CMyArray<RbColumn*, RbColumn*>& GetColumnArray() { return m_arColumns; }
    CMyArray<RbWallColumn*, RbWallColumn*>& GetWallColumnArray() { return m_arWallColumns; }
    CMyArray<RbWall*, RbWall*>& GetWallArray() { return m_arWalls; }
    CMyArray<RbWall*, RbWall*>& GetWallsForReifBriefArray() { return m_arWallsForReifBrief; }
    CQuilArray<RbSpandrel*, RbSpandrel*>& GetSpandrelArray() { return m_arSpandrels; }
    CQuilArray<RbSpandrel*, RbSpandrel*>& GetEtabsSpandrelsArray() { return m_arEtabsSpandrels; }
    CQuilArray<RbWallBody*, RbWallBody*>& GetWallBodyArray() { return m_arWallBodies; }
    CQuilArray<RbLWallColumn*, RbLWallColumn*>& GetLWallColumnArray() { return m_arL; }
    CQuilArray<RbRectWallColumn*, RbRectWallColumn*>& GetRectWallColumnArray() { return m_arRect; }
    CQuilArray<RbTWallColumn*, RbTWallColumn*>& GetTWallColumnArray() { return m_arT; }
    CQuilArray<RbOneWallColumn*, RbOneWallColumn*>& GetOneWallColumnArray() { return m_arOne; }
    CQuilArray<RbOLWallColumn*, RbOLWallColumn*>& GetOLWallColumnArray() { return m_arOL; }
    CQuilArray<RbShenWallColumn*, RbShenWallColumn*>& GetShenWallColumnArray() { return m_arShen; }
    CQuilArray<RbOTWallColumn*, RbOTWallColumn*>& GetOTWallColumnArray() { return m_arOT; }
    CQuilArray<RbTenWallColumn*, RbTenWallColumn*>& GetTenWallColumnArray() { return m_arTen; }
    CQuilArray<RbOTenWallColumn*, RbOTenWallColumn*>& GetOTenWallColumnArray() { return m_arOTen; }
    CQuilArray<RbXLWallColumn*, RbXLWallColumn*>& GetXLWallColumnArray() { return m_arXL; }
    CQuilArray<RbXTWallColumn*, RbXTWallColumn*>& GetXTWallColumnArray() { return m_arXT; }
    CArray<RbOverlappedWallColumn*, RbOverlappedWallColumn*&>& GetOverlappedWallColArray() { return m_arOverlapped; }
    // The support points of the beam groups: owned through clear, never archived.
    CQuilArray<RbBeamSustain*, RbBeamSustain*>& GetBeamSustainArray() { return m_arBeamSustains; }
    CQuilArray<CDistributedLoadData*, CDistributedLoadData*>& GetDistributedLoadDataArray() { return m_arDistributedLoads; }
    CQuilArray<CPointLoadsData*, CPointLoadsData*>& GetPointLoadsDataArray() { return m_arPointLoads; }

    // Look-ups; none changes the story, all answer 0 or null when nothing matches
    // The id of the first column whose section rectangle holds the node's (or the point's) plan
    // position; the rectangle's lower edges belong to it, its upper edges do not.
    int HasColumn(int nodeId) const;
    int HasColumn(CPoint2d pt) const;
    // The place in the span list of the first span with the id, as the list's own search finds it;
    // -1 when none has it.
    int FindBeamSpanIndex(int id) const;
    // The places in the column list and in the beam-group list of the first column and the first
    // group with the id, as the lists' own searches find them; -1 when none has it.
    int FindColumnIndex(int id) const;
    int FindBeamGroupIndex(int id) const;

    // While a scope lives, some look-ups answer from an index made when it began, for a pass that
    // keeps what the index was made of; scopes of one kind nest, the outermost one makes the index
    // and drops it. In builds with the cache checks on (platform/CacheCheck.h) every answer is
    // compared with the plain search, and a pass that broke its promise stops with the index's name.
    //   ColumnIndexScope ("story column rectangles"): HasColumn; for passes that change no column,
    //     no section record and no node point. A story without an owner makes no index.
    //   SpanIdIndexScope ("story span ids"): FindBeamSpanIndex; for passes that add, remove and
    //     renumber no span.
    //   MemberIdIndexScope ("story column and beam-group ids"): FindColumnIndex and
    //     FindBeamGroupIndex; for passes that add, remove and renumber no column and no beam group.
    template <class Index>
    class IndexScope
    {
    public:
        explicit IndexScope(RbStory& story);
        ~IndexScope();
        IndexScope(const IndexScope&) = delete;
        IndexScope& operator=(const IndexScope&) = delete;

    private:
        RbStory& m_story;
        bool m_owner;
    };
private:
    struct ColumnIndex;
    struct SpanIdIndex;
    struct MemberIdIndex;
public:
    typedef IndexScope<ColumnIndex> ColumnIndexScope;
    typedef IndexScope<SpanIdIndex> SpanIdIndexScope;
    typedef IndexScope<MemberIdIndex> MemberIdIndexScope;
    // id when a column carries it.
    int GetColumnByID(int id) const;
    // 6 when the node lies on the axis of a wall (a spandrel); angle, when not null, gets its direction.
    int HasWall(int nodeId, double* angle) const;
    int HasSpandrel(int nodeId, double* angle) const;
    // 1 when the node lies on a beam span (after division).
    int HasBeam(int nodeId) const;
    // The member of a kind (COMPONENT_...) that carries id.
    RbBasic* GetComponentPtr(int id, int kind);

    // Look-ups by name, by which boundary elements find their walls, columns and fellow elements
    // again on load (wallcolumns/RbStoryLookups.cpp). Each answers the first match in array order;
    // null for an empty name or when nothing matches. The story keeps owning what they return.
    // The walls for the reinforcement brief, ignoring case.
    RbWall* GetWallReifBriefByName(CString name);
    // The walls for the reinforcement brief, compared exactly.
    RbWall* GetWallForReifBriefByName(CString name);
    // The columns, ignoring case.
    RbColumn* GetColumnByName(CString name);
    // The Rect, One, L, OL, T, OT, XT and XL arrays in this order, ignoring case; elements marked
    // deleted are found too, overlap groups never.
    RbWallColumn* GetWallColByName(CString name);

    // Boundary-element passes and edits
    typedef CArray<RbWallColumn*, RbWallColumn*> WallColList;
    typedef CArray<tagFREE_WALL_INFO, tagFREE_WALL_INFO&> FreeWallList;
    typedef CArray<CPoint2d, const CPoint2d&> PointList;

    // Counters
    // The number of generated elements: the L, Rect, T, One, OL, OT, XL and XT arrays together,
    // deleted ones included.
    LONG GetWallColSize() const;
    // A process-wide number for the names and ids of edited elements and groups: the first call
    // answers this story's GetWallColSize() plus its groups plus 101, every later call on any story
    // one more.
    LONG GetAllWallcolSize();
    // The highest number the story's generated elements and groups use, by id or in their names
    // ("YAZ<12>", "GAZ(7)"); 0 for none.
    LONG GetHighestWallColNumber();
    // The number an edit starts its elements and groups from: GetAllWallcolSize(), raised to the
    // story's highest number, so that no new element or group takes the name or id of one that exists.
    LONG NextWallColNumber();

    // Overlap grouping (wallcolumns/RbStoryOverlap.cpp)
    // Groups the story's elements whose released outlines cross along shared walls, the 2-wall T
    // elements first; the groups made get the ids startId + 1, startId + 2, ..., startId first
    // raised to the story's highest number. Changes no flag bit. Returns the size of the overlapped
    // array.
    LONG OverlappedWallCol(LONG startId);
    // The group that starts at col, with the id id + 1: 1 when one was made, 0 when col stands alone
    // (its grouped mark is then cleared) or already belongs to a group (it stays there, marked). The
    // walk takes no element that belongs to a group: an element is in one group at most.
    LONG OverlappedWallCol(RbWallColumn* col, LONG id);
    // The first element, other than col, that carries wall (by name, ignoring case); end -1 or 1
    // asks for one standing at the wall's start or end point. Null when none.
    RbWallColumn* FindOtherWallCol(RbWallColumn* col, RbWall* wall, LONG end);
    // A T element whose first two wall items bear one name: a wall running through the junction.
    BOOL Is2WallT(RbWallColumn* col);
    // The element's outline drawn anew and pushed out by half the data object's overlapped distance
    // along each of its walls not in exclude (null: none), for the constrained elements and the
    // constructional L, Rect and XL ones; the element keeps it so until its next RecalVertext.
    // Copies it to out and returns its size; 0 when out or col is null (wallcolumns/RbStoryRelease.cpp).
    LONG GetReleasedVertexBySetting(RbWallColumn* col, CArray<CPoint2d, const CPoint2d&>* out,
                                    CArray<RbWall*, RbWall*>* exclude);
    // rebuild: the generated elements go, generation pending again, and with them the overlap groups
    // that point at them; regroup: the overlap groups go, grouping pending again, the elements kept.
    // Neither pass runs here.
    void RecalWallcolData(BOOL rebuild, BOOL regroup);

    // Edit lists and element queries (wallcolumns/RbStoryEdits.cpp)
    // Record a clicked point for an edit; only while the elements are generated and not pending,
    // else the point is dropped. Append2RecalcList answers the index stored at, 0 when dropped.
    void Append2RemoveList(CPoint2d pt) { AppendEditPoint(m_arRemovePoints, pt); }
    void Append2RebuildList(CPoint2d pt) { AppendEditPoint(m_arRebuildPoints, pt); }
    LONG Append2RecalcList(CPoint2d pt) { return AppendEditPoint(m_arRecalcPoints, pt); }
    const PointList& GetRemoveList() const { return m_arRemovePoints; }
    const PointList& GetRebuildList() const { return m_arRebuildPoints; }
    const PointList& GetRecalcList() const { return m_arRecalcPoints; }
    // Deletes every element at each remove point, with the groups holding it; empties the list and
    // returns the number of groups and elements deleted.
    LONG ExecuteRemoveWallcol();
    // Generates the element at each rebuild point anew (the old one is not removed), with the column
    // whose outline holds the point as generation did, and groups each new element not grouped yet;
    // new names and ids come from NextWallColNumber(). Empties the list and returns the new elements
    // that are not 2-wall T elements.
    LONG ExecuteRebuildWallcol();
    // Resizes and recomputes the element at each recalculate point, then regroups the story; the
    // list is kept. Returns the elements recalculated.
    LONG ExecuteRecalcWallcol();
    // The first generated element (deleted ones included) whose position is pt; null when none.
    RbWallColumn* FindWallColByPos(CPoint2d pt);
    // out gets each element once for every wall item named name (exactly); an empty name answers 0
    // and leaves out alone. Returns out's size.
    LONG GetWallArrayColByWallName(CString name, WallColList& out);
    // The 2-wall T elements standing on wall (ends included); positions appended to out when given.
    LONG Find2WallTPts(RbWall* wall, PointList* out);
    // The brief walls square to wall with an end on it; that end appended to out when given.
    LONG Find2WallTPts2(RbWall* wall, PointList* out);

    // Walls are not merged: nothing happens and the result is 0.
    int MergeWall() { return 0; }

    // Division of the beam spans at their supports (RbStoryDivide.cpp)
    // Cuts every span of the span list where a column stands under it and where another beam or a
    // wall lands on it or crosses it; a span cut keeps its place, name and id and gets a container of
    // its pieces, each with an id that no other member of the story holds. Crossings with no node
    // within 100 mm add a node to the structure's map. Always 0.
    int DivideBeamSpan();
private:
    struct SpanSupports;
    void DivideSpanAtSupports(RbBeamSpan& span, SpanSupports& supports);
public:

    // Linking of spans and beam groups (RbStoryLink.cpp)
    // Turns westward spans round, then joins neighbours that meet where nothing holds the beam into
    // one span, which keeps copies of the joined spans in its container; the others are deleted.
    // Always 0.
    int LinkBeamSpan();
    // Rebuilds the beam groups (and their support points) from the spans, numbered 1, 2, ...; the
    // number of groups, or -1, with nothing changed, while the structure is not marked OK.
    int MergeBeamSpan();
    // Moves the non-prismatic spans, last first, to their own list; the size of that list.
    LONG FilterNonprismaticBeamspan();
private:
    struct SpanLookup;
    struct GroupIndex;
    struct LinkIndex;
    void OrientBeamSpans();
    void LinkRunFrom(int i, LinkIndex& index);
    bool ContinuesRun(RbBeamSpan& run, RbBeamSpan& next, int node, const LinkIndex& index);
    bool HasDeeperBeamAt(const CPoint2d& point, const RbBeamSpan& run, const LinkIndex& index) const;
    void DeleteBeamGroups();
    void FormGroupFrom(int k, GroupIndex& pending, const SpanLookup& spans);
    bool JoinsGroup(RbBeamSpan& run, const RbBeamSpan& reference, RbBeamSpan& next);
    void OrderGroupSpans(CQuilArray<int, int>& chain, const SpanLookup& spans);
    void SetGroupType(RbBeamGroup& group);
    bool IsGroupHeld(const CArray<int, int>& nodes) const;
    void SetGroupSupports(RbBeamGroup& group);

private:
    void LoadVersion1(CArchive& ar, WORD version);
    void SaveLevel(CArchive& ar) const;
    void LoadLevel(CArchive& ar);
    // Visits the lists of generated boundary elements: L, Rect, T, One, OL, OT, XL and XT.
    template <class Self, class F>
    static void ForEachGeneratedList(Self& story, F visit);
    void DeleteOverlapGroups();
    // Visits the array of the element type code (1 Rect ... 8 XT).
    template <class F>
    void VisitWallColArray(LONG code, F visit);
    // The elements of the arrays of the type codes, in that order.
    void ListWallCols(std::initializer_list<LONG> codes, WallColList& out);
    LONG AppendEditPoint(PointList& list, const CPoint2d& pt);

protected:
    // The walk of one group from col, depth first over shared walls; the number of elements in
    // elems, or 1 with nothing added when col is already grouped.
    LONG FindOverlappedWallCol(WallColList& elems, FreeWallList& frees, RbWallColumn* col);
    LONG GetReleasedVertex(RbWallColumn* col, double dist, CArray<CPoint2d, const CPoint2d&>* out,
                           CArray<RbWall*, RbWall*>* exclude);
    // Deletes the groups holding e (by name); the number deleted, their names appended to names.
    LONG RemoveOverlapped(RbWallColumn* e, CStringArray* names);
    // Deletes every generated element named as e, e itself included; the number deleted.
    LONG RemoveSingle(RbWallColumn* e, CStringArray* names);

private:
    // The free-wall record of w, unless the element's kind and shape leave that wall out.
    bool IsExemptFreeWall(RbWallColumn* col, RbWall* w);
    // Whether a group of the overlapped array holds the element.
    bool IsGroupMember(const RbWallColumn* col);
    bool PointOfNode(int nodeId, CPoint2d& pt) const;
    // HasColumn's search of the column list, without the index.
    int SearchColumnAt(const CPoint& probe) const;
    template <class T, class A>
    int HasLineMember(int nodeId, double* angle, const CArray<T*, A>& members) const;
    RbBasic* FindSpan(const CMyArray<RbBeamSpan*, RbBeamSpan*>& spans, int id) const;
    // The generated elements and the overlap groups (wallcolumns/RbStoryLookups.cpp).
    RbBasic* FindWallColumn(int id);
    // The first member of list that carries id; null when none.
    template <class T, class A>
    static T* FindByIdIn(const CArray<T*, A>& list, int id);

    tagStoryLevel m_level;
    DWORD m_dwFlag;
    int m_bReinforce;
    CMyArray<RbBeamGroup*, RbBeamGroup*> m_arBeamGroups;
    CMyArray<RbBeamSpan*, RbBeamSpan*> m_arBeamSpans;         // after division at supports
    CMyArray<RbBeamSpan*, RbBeamSpan*> m_arEtabsBeamSpans;    // copies as imported, before division
    CMyArray<RbBeamSpan*, RbBeamSpan*> m_arNonprismaticSpans;
    CMyArray<RbColumn*, RbColumn*> m_arColumns;
    CMyArray<RbColumn*, RbColumn*> m_arColumns2;              // archived; nothing fills it
    CMyArray<RbWallColumn*, RbWallColumn*> m_arWallColumns;   // generic elements; clear keeps them
    CMyArray<RbWall*, RbWall*> m_arWalls;
    CMyArray<RbWall*, RbWall*> m_arWallsForReifBrief;
    // The arrays below own their elements through clear.
    CQuilArray<RbSpandrel*, RbSpandrel*> m_arSpandrels;
    CQuilArray<RbSpandrel*, RbSpandrel*> m_arEtabsSpandrels;
    CQuilArray<RbWallBody*, RbWallBody*> m_arWallBodies;      // not archived
    CQuilArray<RbLWallColumn*, RbLWallColumn*> m_arL;
    CQuilArray<RbRectWallColumn*, RbRectWallColumn*> m_arRect;
    CQuilArray<RbTWallColumn*, RbTWallColumn*> m_arT;
    CQuilArray<RbOneWallColumn*, RbOneWallColumn*> m_arOne;
    CQuilArray<RbOLWallColumn*, RbOLWallColumn*> m_arOL;
    CQuilArray<RbShenWallColumn*, RbShenWallColumn*> m_arShen;
    CQuilArray<RbOTWallColumn*, RbOTWallColumn*> m_arOT;
    CQuilArray<RbTenWallColumn*, RbTenWallColumn*> m_arTen;
    CQuilArray<RbOTenWallColumn*, RbOTenWallColumn*> m_arOTen;
    CQuilArray<RbXLWallColumn*, RbXLWallColumn*> m_arXL;
    CQuilArray<RbXTWallColumn*, RbXTWallColumn*> m_arXT;
    CArray<RbOverlappedWallColumn*, RbOverlappedWallColumn*&> m_arOverlapped;
    CQuilArray<RbBeamSustain*, RbBeamSustain*> m_arBeamSustains;   // not archived
    CQuilArray<CDistributedLoadData*, CDistributedLoadData*> m_arDistributedLoads;
    CQuilArray<CPointLoadsData*, CPointLoadsData*> m_arPointLoads;

    RbStructure* m_pOwner;   // not owned, not archived
    CString m_strName;       // compared ignoring case by the structure's name look-ups
    float m_fRov;            // shear-wall stirrup ratio of the design preferences
    // The host's clicked points for the boundary-element edits; not archived, kept by clear.
    CArray<CPoint2d, const CPoint2d&> m_arRemovePoints;
    CArray<CPoint2d, const CPoint2d&> m_arRebuildPoints;
    CArray<CPoint2d, const CPoint2d&> m_arRecalcPoints;
    // The indexes, each while a scope of its kind lives.
    std::unique_ptr<ColumnIndex> m_pColumnIndex;
    std::unique_ptr<SpanIdIndex> m_pSpanIdIndex;
    std::unique_ptr<MemberIdIndex> m_pMemberIdIndex;
};

template <class F>
void RbStory::VisitWallColArray(LONG code, F visit)
{
    switch (code) {
    case 1: visit(m_arRect); break;
    case 2: visit(m_arOne); break;
    case 3: visit(m_arL); break;
    case 4: visit(m_arOL); break;
    case 5: visit(m_arXL); break;
    case 6: visit(m_arT); break;
    case 7: visit(m_arOT); break;
    case 8: visit(m_arXT); break;
    default: break;
    }
}

template <class Self, class F>
void RbStory::ForEachGeneratedList(Self& story, F visit)
{
    visit(story.m_arL);
    visit(story.m_arRect);
    visit(story.m_arT);
    visit(story.m_arOne);
    visit(story.m_arOL);
    visit(story.m_arOT);
    visit(story.m_arXL);
    visit(story.m_arXT);
}

template <class T, class A>
T* RbStory::FindByIdIn(const CArray<T*, A>& list, int id)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list[i] != nullptr && list[i]->GetID() == id)
            return list[i];
    }
    return nullptr;
}
