#include "model/structure/RbStory.h"

#include "model/kit/GeUtils.h"
#include "model/kit/OwnedPointerArchive.h"
#include "model/kit/PlanGrid.h"
#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbBeamSustain.h"
#include "model/members/RbColumn.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/CDistributedLoadData.h"
#include "model/structure/CPointLoadsData.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStructure.h"
#include "model/structure/RbWallBody.h"
#include "platform/CArchive.h"
#include "platform/CacheCheck.h"
#include "platform/CException.h"
#include "platform/CRect.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOTenWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbShenWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbTenWallColumn.h"
#include "wallcolumns/RbXLWallColumn.h"
#include "wallcolumns/RbXTWallColumn.h"

#include <cassert>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

// The smallest block of any member: the member base with an empty name and no values.
const int kMinMemberBytes = 43;
const int kHitOnAxis = 6;

// Whether p lies within reach of the box of the segment: a point that PtOnLine puts on the segment
// with tolerance tol lies within 2 * max(tol, 0.00001) + 1 of it, so a point outside that reach
// needs no closer test.
bool NearSegmentBox(const CPoint2d& p, const CPoint2d& a, const CPoint2d& b, double reach)
{
    return p.x >= std::fmin(a.x, b.x) - reach && p.x <= std::fmax(a.x, b.x) + reach &&
           p.y >= std::fmin(a.y, b.y) - reach && p.y <= std::fmax(a.y, b.y) + reach;
}

// Deletes the elements of a list that owns them through its story and empties it; each slot is
// nulled before its element goes.
template <class T, class A>
void DeleteElements(CArray<T*, A>& list)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        T* element = list[i];
        list[i] = nullptr;
        delete element;
    }
    list.RemoveAll();
}

// Reads an array block into list, all or nothing: each element is made by its class and given its
// owner before it loads, so that it finds the walls, columns and elements of the arrays read before.
template <class T, class A>
void LoadElements(CArchive& ar, WORD version, CArray<T*, A>& list, RbStory* owner)
{
    LoadOwnedPointers(ar, version, list, kMinMemberBytes, [owner] {
        T* element = new T;
        element->SetOwner(owner);
        return element;
    });
}

// Plan coordinates as whole millimetres, truncated toward zero; kept well inside the int range
// so that moving a rectangle by them cannot overflow.
int TruncCoord(double v)
{
    const double kLimit = 1.0e9;
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, v)));
}

// The plan rectangle of a column's section about its node moved by its first offset, in whole
// millimetres; the column's angle plays no part. False when the map lacks the column's node.
bool ColumnRect(const RbColumn& column, const RbAxisNodeMap& map, CRect& rect)
{
    CPoint2d node;
    if (!map.GetPointOfId(column.GetNode(), &node))
        return false;
    // The size word holds the extent along x low and along y high; no y extent means square.
    DWORD size = column.GetSize();
    int ex = static_cast<int>(size & 0xFFFF);
    int ey = static_cast<int>(size >> 16);
    if (ey == 0)
        ey = ex;
    rect = CRect(-(ex / 2), -(ey / 2), ex / 2, ey / 2);
    CSize offset = column.GetOffset(0);
    rect.OffsetRect(TruncCoord(node.x + offset.cx), TruncCoord(node.y + offset.cy));
    return true;
}

// The cells of the grid of column rectangles, in millimetres.
const double kColumnCellSize = 4000.0;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

RbStory::RbStory(RbStructure* owner)
    : m_dwFlag(STORY_WALLCOL_GROUP_PENDING | STORY_WALLCOL_BUILD_PENDING),
      m_bReinforce(0),
      m_pOwner(owner),
      m_fRov(0.0f)
{
}

RbStory::~RbStory()
{
    clear();
}

// ---------------------------------------------------------------------------------------------
// The indexes of the look-up scopes
//
// Each index says where its scope keeps it (Slot), how it is made (Make: null when it cannot be)
// and the name the cache checks give it.

// The rectangles of the story's columns whose nodes are in the map, in array order, and a grid of
// them: a point is tested only against the rectangles near it, the first in array order winning.
struct RbStory::ColumnIndex
{
    static constexpr const char* kName = "story column rectangles";
    std::vector<CRect> rects;
    std::vector<int> ids;
    PlanGrid grid{kColumnCellSize};

    static std::unique_ptr<ColumnIndex>& Slot(RbStory& story) { return story.m_pColumnIndex; }

    static std::unique_ptr<ColumnIndex> Make(const RbStory& story)
    {
        if (story.m_pOwner == nullptr)
            return nullptr;
        std::unique_ptr<ColumnIndex> index(new ColumnIndex);
        const CMyArray<RbColumn*, RbColumn*>& columns = story.m_arColumns;
        for (int i = 0; i < columns.GetSize(); ++i) {
            CRect rect;
            if (columns[i] == nullptr || !ColumnRect(*columns[i], story.m_pOwner->m_mapAxisNode, rect))
                continue;
            index->grid.Insert(rect.left, rect.top, rect.right, rect.bottom);
            index->rects.push_back(rect);
            index->ids.push_back(columns[i]->GetID());
        }
        assert(index->rects.size() == index->ids.size());
        return index;
    }

    int ColumnAt(const CPoint& probe) const
    {
        std::vector<int> near;
        grid.Query(probe.x, probe.y, probe.x, probe.y, near);
        // The grid answers in insertion order, so the first hit is the first column in array order.
        for (int item : near)
            if (rects[static_cast<size_t>(item)].PtInRect(probe))
                return ids[static_cast<size_t>(item)];
        return 0;
    }
};

namespace {

// The place of the first member of each id in a list.
template <class T>
void FillPlaces(const CMyArray<T*, T*>& list, std::unordered_map<int, int>& places)
{
    places.reserve(static_cast<size_t>(list.GetSize()));
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] != nullptr)
            places.emplace(list[i]->GetID(), i);   // the first of an id stays
}

int FindPlace(const std::unordered_map<int, int>& places, int id)
{
    auto found = places.find(id);
    return found != places.end() ? found->second : -1;
}

}  // namespace

struct RbStory::SpanIdIndex
{
    static constexpr const char* kName = "story span ids";
    std::unordered_map<int, int> spans;

    static std::unique_ptr<SpanIdIndex>& Slot(RbStory& story) { return story.m_pSpanIdIndex; }

    static std::unique_ptr<SpanIdIndex> Make(const RbStory& story)
    {
        std::unique_ptr<SpanIdIndex> index(new SpanIdIndex);
        FillPlaces(story.m_arBeamSpans, index->spans);
        return index;
    }
};

struct RbStory::MemberIdIndex
{
    static constexpr const char* kName = "story column and beam-group ids";
    std::unordered_map<int, int> columns;
    std::unordered_map<int, int> groups;

    static std::unique_ptr<MemberIdIndex>& Slot(RbStory& story) { return story.m_pMemberIdIndex; }

    static std::unique_ptr<MemberIdIndex> Make(const RbStory& story)
    {
        std::unique_ptr<MemberIdIndex> index(new MemberIdIndex);
        FillPlaces(story.m_arColumns, index->columns);
        FillPlaces(story.m_arBeamGroups, index->groups);
        return index;
    }
};

template <class Index>
RbStory::IndexScope<Index>::IndexScope(RbStory& story) : m_story(story), m_owner(false)
{
    std::unique_ptr<Index>& slot = Index::Slot(story);
    if (slot)
        return;
    slot = Index::Make(story);
    m_owner = slot != nullptr;
}

template <class Index>
RbStory::IndexScope<Index>::~IndexScope()
{
    if (m_owner) {
        assert(Index::Slot(m_story) != nullptr);
        Index::Slot(m_story).reset();
    }
}

template class RbStory::IndexScope<RbStory::ColumnIndex>;
template class RbStory::IndexScope<RbStory::SpanIdIndex>;
template class RbStory::IndexScope<RbStory::MemberIdIndex>;

int RbStory::FindBeamSpanIndex(int id) const
{
    if (!m_pSpanIdIndex)
        return m_arBeamSpans.FindIndexByID(id);
    const int place = FindPlace(m_pSpanIdIndex->spans, id);
    RC_CHECK_CACHE(SpanIdIndex::kName, place == m_arBeamSpans.FindIndexByID(id));
    return place;
}

int RbStory::FindColumnIndex(int id) const
{
    if (!m_pMemberIdIndex)
        return m_arColumns.FindIndexByID(id);
    const int place = FindPlace(m_pMemberIdIndex->columns, id);
    RC_CHECK_CACHE(MemberIdIndex::kName, place == m_arColumns.FindIndexByID(id));
    return place;
}

int RbStory::FindBeamGroupIndex(int id) const
{
    if (!m_pMemberIdIndex)
        return m_arBeamGroups.FindIndexByID(id);
    const int place = FindPlace(m_pMemberIdIndex->groups, id);
    RC_CHECK_CACHE(MemberIdIndex::kName, place == m_arBeamGroups.FindIndexByID(id));
    return place;
}

void RbStory::clear()
{
    m_dwFlag = 0;
    // The support points go before the groups they point at (they never follow that pointer), so
    // that no group searches the list for its own points on its way out.
    DeleteElements(m_arBeamSustains);
    DeleteElements(m_arBeamGroups);
    DeleteElements(m_arColumns2);
    DeleteElements(m_arBeamSpans);
    DeleteElements(m_arColumns);
    DeleteElements(m_arWalls);
    DeleteElements(m_arWallsForReifBrief);
    DeleteElements(m_arWallBodies);
    DeleteElements(m_arL);
    DeleteElements(m_arRect);
    DeleteElements(m_arT);
    DeleteElements(m_arOne);
    DeleteElements(m_arOL);
    DeleteElements(m_arOT);
    DeleteElements(m_arShen);
    DeleteElements(m_arTen);
    DeleteElements(m_arOTen);
    DeleteElements(m_arDistributedLoads);
    DeleteElements(m_arPointLoads);
    DeleteElements(m_arXL);
    DeleteElements(m_arXT);
    DeleteElements(m_arSpandrels);
    // The groups go after the shapes they name: no destructor may follow a link to another element.
    DeleteElements(m_arOverlapped);
    DeleteElements(m_arNonprismaticSpans);
    DeleteElements(m_arEtabsBeamSpans);
    DeleteElements(m_arEtabsSpandrels);
}

// ---------------------------------------------------------------------------------------------
// Position

int RbStory::Index() const
{
    if (m_pOwner == nullptr || !m_pOwner->IsOK())
        return -1;
    const CMyArray<RbStory*, RbStory*>& stories = m_pOwner->m_arStories;
    for (int i = 0; i < stories.GetSize(); ++i) {
        if (stories[i] == this)
            return i;
    }
    return -1;
}

int RbStory::GetElevation() const
{
    if (m_pOwner == nullptr)
        return RbStructure::kNoElevation;
    return m_pOwner->GetElevation(Index());
}

// ---------------------------------------------------------------------------------------------
// Look-ups

bool RbStory::PointOfNode(int nodeId, CPoint2d& pt) const
{
    return m_pOwner != nullptr && m_pOwner->m_mapAxisNode.GetPointOfId(nodeId, &pt) != 0;
}

int RbStory::HasColumn(int nodeId) const
{
    CPoint2d pt;
    if (!PointOfNode(nodeId, pt))
        return 0;
    return HasColumn(pt);
}

int RbStory::HasColumn(CPoint2d pt) const
{
    CPoint probe(TruncCoord(pt.x), TruncCoord(pt.y));
    if (m_pColumnIndex) {
        const int id = m_pColumnIndex->ColumnAt(probe);
        RC_CHECK_CACHE(ColumnIndex::kName, id == SearchColumnAt(probe));
        return id;
    }
    return SearchColumnAt(probe);
}

int RbStory::SearchColumnAt(const CPoint& probe) const
{
    if (m_pOwner == nullptr)
        return 0;
    for (int i = 0; i < m_arColumns.GetSize(); ++i) {
        const RbColumn* column = m_arColumns[i];
        CRect rect;
        if (column == nullptr || !ColumnRect(*column, m_pOwner->m_mapAxisNode, rect))
            continue;
        if (rect.PtInRect(probe))
            return column->GetID();
    }
    return 0;
}

int RbStory::GetColumnByID(int id) const
{
    return FindColumnIndex(id) >= 0 ? id : 0;
}

// A member whose end node is missing from the map has no axis and is passed over.
template <class T, class A>
int RbStory::HasLineMember(int nodeId, double* angle, const CArray<T*, A>& members) const
{
    CPoint2d pt;
    if (!PointOfNode(nodeId, pt))
        return 0;
    double tolerance = GetMergeTol();
    const double reach = 2.0 * std::fmax(tolerance, 0.00001) + 1.0;
    for (int i = 0; i < members.GetSize(); ++i) {
        const T* member = members[i];
        CPoint2d a, b;
        if (member == nullptr || !PointOfNode(member->GetEnd1(), a) || !PointOfNode(member->GetEnd2(), b))
            continue;
        if (NearSegmentBox(pt, a, b, reach) && RbAxisNodeMap::PtOnLine(pt, a, b, tolerance) != 0) {
            if (angle != nullptr)
                *angle = RbAxisNodeMap::Direction(a, b);
            return kHitOnAxis;
        }
    }
    return 0;
}

int RbStory::HasWall(int nodeId, double* angle) const
{
    return HasLineMember(nodeId, angle, m_arWalls);
}

int RbStory::HasSpandrel(int nodeId, double* angle) const
{
    return HasLineMember(nodeId, angle, m_arSpandrels);
}

int RbStory::HasBeam(int nodeId) const
{
    CPoint2d pt;
    if (!PointOfNode(nodeId, pt))
        return 0;
    for (int i = 0; i < m_arBeamSpans.GetSize(); ++i) {
        const RbBeamSpan* span = m_arBeamSpans[i];
        CPoint2d a, b;
        if (span == nullptr || !PointOfNode(span->GetStartNode(), a) || !PointOfNode(span->GetEndNode(), b))
            continue;
        if (IsPointOnLineFine(&pt, &a, &b, true))
            return 1;
    }
    return 0;
}

// A span made of pieces answers for its pieces, not for itself.
RbBasic* RbStory::FindSpan(const CMyArray<RbBeamSpan*, RbBeamSpan*>& spans, int id) const
{
    for (int i = 0; i < spans.GetSize(); ++i) {
        RbBeamSpan* span = spans[i];
        if (span == nullptr)
            continue;
        RbBeamElements* container = nullptr;
        if (span->GetBeamContainer(container)) {
            RbBasic* piece = FindByIdIn(container->GetPieces(), id);
            if (piece != nullptr)
                return piece;
        } else if (span->GetID() == id) {
            return span;
        }
    }
    return nullptr;
}

RbBasic* RbStory::GetComponentPtr(int id, int kind)
{
    switch (kind) {
    case COMPONENT_BEAMSPAN: {
        RbBasic* span = FindSpan(m_arBeamSpans, id);
        return span != nullptr ? span : FindSpan(m_arNonprismaticSpans, id);
    }
    case COMPONENT_BEAMGROUP:
        return FindByIdIn(m_arBeamGroups, id);
    case COMPONENT_COLUMN:
        return FindByIdIn(m_arColumns, id);
    case COMPONENT_WALL:
        return FindByIdIn(m_arWalls, id);
    case COMPONENT_SPANDREL:
        return FindByIdIn(m_arSpandrels, id);
    case COMPONENT_WALLCOLUMN:
        return FindWallColumn(id);
    default:   // kind 5 names nothing
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Boundary-element passes and edits

LONG RbStory::GetWallColSize() const
{
    LONG size = 0;
    ForEachGeneratedList(*this, [&size](const auto& list) { size += list.GetSize(); });
    return size;
}

void RbStory::DeleteOverlapGroups()
{
    // Every element leaves its group before the groups go.
    ForEachGeneratedList(*this, [](auto& list) {
        for (int i = 0; i < list.GetSize(); ++i) {
            if (list[i] != nullptr)
                list[i]->SetOverlapped(0);
        }
    });
    DeleteElements(m_arOverlapped);
}

void RbStory::RecalWallcolData(BOOL rebuild, BOOL regroup)
{
    if (rebuild) {
        ForEachGeneratedList(*this, [](auto& list) { DeleteElements(list); });
        ResetSetFlag(STORY_WALLCOL_BUILT, STORY_WALLCOL_BUILD_PENDING);
    }
    // The groups point at the elements: once these are gone the groups go too.
    if (regroup || rebuild) {
        DeleteOverlapGroups();
        ResetSetFlag(STORY_WALLCOL_GROUPED, STORY_WALLCOL_GROUP_PENDING);
    }
}


// ---------------------------------------------------------------------------------------------
// Archive

void RbStory::SaveLevel(CArchive& ar) const
{
    ar << m_level.byNumber << m_level.bySpare1 << m_level.wHeight << m_level.bySimilar
       << m_level.byImported << m_level.byBelow << m_level.bySpare2;
}

void RbStory::LoadLevel(CArchive& ar)
{
    ar >> m_level.byNumber >> m_level.bySpare1 >> m_level.wHeight >> m_level.bySimilar >>
        m_level.byImported >> m_level.byBelow >> m_level.bySpare2;
}

void RbStory::Save(CArchive& ar) const
{
    ar << m_dwFlag << m_strName << m_fRov << m_bReinforce;
    SaveLevel(ar);
    SaveHeldPointers(ar, m_arBeamGroups);
    SaveHeldPointers(ar, m_arBeamSpans);
    SaveHeldPointers(ar, m_arNonprismaticSpans);
    SaveHeldPointers(ar, m_arColumns);
    SaveHeldPointers(ar, m_arColumns2);
    SaveHeldPointers(ar, m_arWallColumns);
    SaveHeldPointers(ar, m_arWalls);
    SaveHeldPointers(ar, m_arSpandrels);
    SaveHeldPointers(ar, m_arWallsForReifBrief);
    SaveHeldPointers(ar, m_arRect);
    SaveHeldPointers(ar, m_arL);
    SaveHeldPointers(ar, m_arT);
    SaveHeldPointers(ar, m_arOne);
    SaveHeldPointers(ar, m_arOL);
    SaveHeldPointers(ar, m_arShen);
    SaveHeldPointers(ar, m_arOT);
    SaveHeldPointers(ar, m_arTen);
    SaveHeldPointers(ar, m_arOTen);
    SaveHeldPointers(ar, m_arXL);
    SaveHeldPointers(ar, m_arXT);
    SaveHeldPointers(ar, m_arOverlapped);
    SaveHeldPointers(ar, m_arDistributedLoads);
    SaveHeldPointers(ar, m_arPointLoads);
    SaveHeldPointers(ar, m_arEtabsBeamSpans);
    SaveHeldPointers(ar, m_arEtabsSpandrels);
}

void RbStory::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

// The columns and the walls for the reinforcement brief come before the boundary elements that
// name them, and the generated shapes before the groups that name them.
void RbStory::LoadVersion1(CArchive& ar, WORD version)
{
    clear();
    ar >> m_dwFlag >> m_strName >> m_fRov >> m_bReinforce;
    LoadLevel(ar);
    LoadElements(ar, version, m_arBeamGroups, this);
    LoadElements(ar, version, m_arBeamSpans, this);
    LoadElements(ar, version, m_arNonprismaticSpans, this);
    LoadElements(ar, version, m_arColumns, this);
    LoadElements(ar, version, m_arColumns2, this);
    // clear keeps the generic elements; a load replaces them.
    m_arWallColumns.DeleteAll();
    LoadElements(ar, version, m_arWallColumns, this);
    LoadElements(ar, version, m_arWalls, this);
    LoadElements(ar, version, m_arSpandrels, this);
    LoadElements(ar, version, m_arWallsForReifBrief, this);
    LoadElements(ar, version, m_arRect, this);
    LoadElements(ar, version, m_arL, this);
    LoadElements(ar, version, m_arT, this);
    LoadElements(ar, version, m_arOne, this);
    LoadElements(ar, version, m_arOL, this);
    LoadElements(ar, version, m_arShen, this);
    LoadElements(ar, version, m_arOT, this);
    LoadElements(ar, version, m_arTen, this);
    LoadElements(ar, version, m_arOTen, this);
    LoadElements(ar, version, m_arXL, this);
    LoadElements(ar, version, m_arXT, this);
    // The groups come after every element kind: they find their members again by name.
    LoadElements(ar, version, m_arOverlapped, this);
    LoadElements(ar, version, m_arDistributedLoads, this);
    LoadElements(ar, version, m_arPointLoads, this);
    LoadElements(ar, version, m_arEtabsBeamSpans, this);
    LoadElements(ar, version, m_arEtabsSpandrels, this);
}
