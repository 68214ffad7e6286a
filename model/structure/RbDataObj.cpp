#include "model/structure/RbDataObj.h"

#include "grouping/RbMergeSet.h"
#include "model/kit/GeUtils.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "platform/CException.h"

#include <cmath>
#include <cstdlib>

RbAxisNodeMap* RbDataObj::m_pMap = nullptr;

namespace {
// The angle tolerance is a single-precision 0.2 widened, as hosts and archives know it.
const double kDefaultTolerance = static_cast<double>(0.2f);
const double kDefaultOverlappedDist = 100.0;
// Within this distance a column's upper node counts as the same plan position.
const double kColumnPositionTol = 1e-6;
// A wall lies under an upper wall when both its ends are closer than this to the upper wall's line.
const double kCollinearTol = 1.0;
}  // namespace

RbDataObj::RbDataObj()
    : m_pfnOutlineProc(nullptr),
      m_dMergeOptions{0.0, 0.0, 0.0, 0.0},
      m_dwReserved(0),
      m_pMergeSet(std::make_unique<RbMergeSet>(*this)),
      m_dTolerance(kDefaultTolerance),
      m_dOverlappedDist(kDefaultOverlappedDist)
{
    ModelState().pTolerance = &m_dTolerance;
}

RbDataObj::~RbDataObj()
{
    if (ModelState().pTolerance == &m_dTolerance)
        ModelState().pTolerance = nullptr;
}

void RbDataObj::Empty()
{
    m_dTolerance = kDefaultTolerance;
    m_dOverlappedDist = kDefaultOverlappedDist;
    RbStructure::Empty();
    m_pMergeSet->Empty(MERGE_ALL);
    SetTallBuildingCheckSuccess(1);
}

// ---------------------------------------------------------------------------------------------
// Settings

int RbDataObj::GetPathName(CString& folder, CString& modelName) const
{
    folder = m_strFolder;
    modelName = m_strModelName;
    return IsOK();
}

void RbDataObj::SetMergeOptions(double o1, double o2, double o3, double o4)
{
    m_dMergeOptions[0] = o1;
    m_dMergeOptions[1] = o2;
    m_dMergeOptions[2] = o3;
    m_dMergeOptions[3] = o4;
}

void RbDataObj::GetMergeOptions(double* o1, double* o2, double* o3, double* o4) const
{
    double* outputs[4] = {o1, o2, o3, o4};
    for (int i = 0; i < 4; ++i) {
        if (outputs[i] != nullptr)
            *outputs[i] = m_dMergeOptions[i];
    }
}

RbStory* RbDataObj::StoryAt(int storyIndex) const
{
    if (storyIndex < 0 || storyIndex >= m_arStories.GetSize())
        return nullptr;
    return m_arStories[storyIndex];
}

RbBasic* RbDataObj::GetComponentPtr(int storyIndex, int id, int kind)
{
    RbStory* story = StoryAt(storyIndex);
    return story != nullptr ? story->GetComponentPtr(id, kind) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Boundary elements

void RbDataObj::RecalWallcolData(int unused)
{
    for (int i = 0; i < m_arStories.GetSize(); ++i) {
        if (m_arStories[i] != nullptr)
            m_arStories[i]->RecalWallcolData(1, 1);
    }
}

void RbDataObj::RecalWallcolData(RbStory* story, int rebuild, int regroup)
{
    if (story != nullptr)
        story->RecalWallcolData(rebuild, regroup);
}

void RbDataObj::RecalOverlappedWallcol(int storyIndex)
{
    RbStory* story = StoryAt(storyIndex);
    if (story != nullptr)
        story->RecalWallcolData(0, 1);
}

// ---------------------------------------------------------------------------------------------
// Columns and walls against the story above

void RbDataObj::SetColumnsRelToUp(CMyArray<RbColumn*, RbColumn*>& columns, int rel)
{
    for (int i = 0; i < columns.GetSize(); ++i)
        columns[i]->SetRelToUP(rel);
}

void RbDataObj::SetWallsRelToUp(CMyArray<RbWall*, RbWall*>& walls, int rel)
{
    for (int i = 0; i < walls.GetSize(); ++i)
        walls[i]->SetRelToUp(rel);
}

// The index of the first column of upper, from index from on, whose section holds the upper node of
// column; -1 when none does or the node is not in the map.
int RbDataObj::FindColumnAbove(const RbColumn& column, const CMyArray<RbColumn*, RbColumn*>& upper,
                               int from) const
{
    CPoint2d top;
    if (!m_mapAxisNode.GetPointOfId(column.GetUpperNode(), &top))
        return -1;
    for (int j = from; j < upper.GetSize(); ++j) {
        if (upper[j]->PtInPolygon(top))
            return j;
    }
    return -1;
}

void RbDataObj::UpdateColumnInfo(int storyIndex)
{
    RbStory* story = StoryAt(storyIndex);
    if (story == nullptr)
        return;
    CMyArray<RbColumn*, RbColumn*>& columns = story->GetColumnArray();
    RbStory* above = StoryAt(storyIndex + 1);
    if (above == nullptr) {
        SetColumnsRelToUp(columns, 1);
        return;
    }
    CMyArray<RbColumn*, RbColumn*>& upper = above->GetColumnArray();
    if (columns.GetSize() == 0)
        return;
    if (upper.GetSize() == 0) {
        SetColumnsRelToUp(columns, 1);
        return;
    }
    SortColumns(columns);
    SortColumns(upper);
    // Both arrays run in the same plan order, so the search for the next column resumes at the
    // last match.
    int resume = 0;
    for (int i = 0; i < columns.GetSize(); ++i) {
        int match = FindColumnAbove(*columns[i], upper, resume);
        columns[i]->SetRelToUP(match >= 0 ? 0 : 1);
        if (match >= 0)
            resume = match;
    }
}

void RbDataObj::SortColumns(CMyArray<RbColumn*, RbColumn*>& columns)
{
    m_pMap = &m_mapAxisNode;
    if (columns.GetSize() > 1)
        std::qsort(columns.GetData(), static_cast<size_t>(columns.GetSize()), sizeof(RbColumn*),
                   compareColumnOnPos);
}

// A tolerance comparer, not a strict weak order: only the C library sort may be given it.
int RbDataObj::compareColumnOnPos(const void* a, const void* b)
{
    const RbColumn* ca = *static_cast<RbColumn* const*>(a);
    const RbColumn* cb = *static_cast<RbColumn* const*>(b);
    // A node missing from the map sorts as the origin.
    CPoint2d pa, pb;
    if (m_pMap != nullptr) {
        m_pMap->GetPointOfId(ca->GetUpperNode(), &pa);
        m_pMap->GetPointOfId(cb->GetUpperNode(), &pb);
    }
    bool sameX = std::fabs(pa.x - pb.x) <= kColumnPositionTol;
    if (sameX && std::fabs(pa.y - pb.y) <= kColumnPositionTol)
        return 0;
    bool aFirst = sameX ? pa.y < pb.y : pa.x < pb.x;
    return aFirst ? -1 : 1;
}

bool RbDataObj::IsUnderWall(const RbWall& wall, const RbWall& upper)
{
    CPoint2d a = upper.StartPoint();
    CPoint2d b = upper.EndPoint();
    CPoint2d s = wall.StartPoint();
    CPoint2d e = wall.EndPoint();
    return PointLineDistance(&s, &a, &b, kColumnPositionTol) < kCollinearTol &&
           PointLineDistance(&e, &a, &b, kColumnPositionTol) < kCollinearTol;
}

void RbDataObj::UpdateWallInfo(int storyIndex)
{
    RbStory* story = StoryAt(storyIndex);
    if (story == nullptr)
        return;
    CMyArray<RbWall*, RbWall*>& walls = story->GetWallArray();
    RbStory* above = StoryAt(storyIndex + 1);
    if (above == nullptr || above->GetWallArray().GetSize() == 0) {
        SetWallsRelToUp(walls, 1);
        return;
    }
    const CMyArray<RbWall*, RbWall*>& upper = above->GetWallArray();
    for (int i = 0; i < walls.GetSize(); ++i) {
        int rel = 1;
        for (int j = 0; j < upper.GetSize() && rel != 0; ++j) {
            if (IsUnderWall(*walls[i], *upper[j]))
                rel = 0;
        }
        walls[i]->SetRelToUp(rel);
    }
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbDataObj::Save(CArchive& ar) const
{
    RbStructure::Save(ar);
    ar << m_strFolder << m_strModelName;
    for (double option : m_dMergeOptions)
        ar << option;
    ar << m_dTolerance << m_dOverlappedDist << ModelState().fMergeTol << m_dwReserved;
    m_pMergeSet->Save(ar);
}

void RbDataObj::Load(CArchive& ar, WORD version)
{
    // Loading starts from an empty object: the archive's axis nodes would otherwise join the ones
    // held, and merges of the old model would outlive it. A failed load leaves no half model behind.
    Empty();
    try {
        LoadVersion1(ar, version);
    } catch (...) {
        // Empty keeps the ground stories and the intensity of the options; a half-read archive
        // must not leave its own behind either.
        Empty();
        *m_pOptions = COptions();
        m_strFolder.Empty();
        m_strModelName.Empty();
        throw;
    }
}

void RbDataObj::LoadVersion1(CArchive& ar, WORD version)
{
    RbStructure::Load(ar, version);
    CString folder, modelName;
    double options[4];
    double tolerance, overlappedDist;
    float mergeTol;
    DWORD reserved;
    ar >> folder >> modelName;
    for (double& option : options)
        ar >> option;
    ar >> tolerance >> overlappedDist >> mergeTol >> reserved;
    m_pMergeSet->Load(ar, version);

    m_strFolder = folder;
    m_strModelName = modelName;
    SetMergeOptions(options[0], options[1], options[2], options[3]);
    m_dTolerance = tolerance;
    m_dOverlappedDist = overlappedDist;
    ModelState().fMergeTol = mergeTol;
    m_dwReserved = reserved;
}
