/*
 * Computes the steel, strip sizes and released outline of a column at the end of one wall, and
 * archives the element. The steel comes from the wall and the kind alone, while sizing and release
 * also measure the constrained outline, which must reach vertex 7. A constructional element has
 * its strip sizes cleared and its outline left alone. Load reads the whole record before it links
 * wall and column by name through the owning story.
 */
#include "wallcolumns/RbOneWallColumn.h"

#include "model/kit/GeUtils.h"
#include "model/kit/SeisGrade.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>

namespace {

// Vertices of the constrained outline that the element reads.
enum { kBackCorner = 1, kStripEnd = 4, kStripEndOther = 5, kStripAtFace = 6 };
// Vertices 3 to 6 are left out because they outline the wall strip, not the column.
const LONG kColumnVertices[4] = {0, 1, 2, 7};
// The archive's order of the sizes.
const int kSavedSizes[OR_SIZE_COUNT] = {OR_COL_ALONG, OR_WALL_THICK, OR_COL_ACROSS, OR_WALL_LENGTH, OR_LC, OR_LS};

// Two null walls do not count as the same, so an element without a wall matches no caller. The
// comparison is by name, so a different wall object with an equal name does match.
bool SameName(RbWall* a, RbWall* b)
{
    return a != nullptr && b != nullptr && _mbscmp(a->GetName(), b->GetName()) == 0;
}

}  // namespace

RbOneWallColumn::RbOneWallColumn()
    : m_pColumn(nullptr), m_pWall(nullptr)
{
}

RbOneWallColumn::RbOneWallColumn(const RbOneWallColumn& other)
    : RbShapedWallColumn(other), m_pColumn(other.m_pColumn), m_size(other.m_size), m_pWall(other.m_pWall)
{
}

RbOneWallColumn::~RbOneWallColumn()
{
}

double RbOneWallColumn::GetLs(RbWall* wall) { return SameName(wall, m_pWall) ? m_size.d[OR_LS] : 0.0; }
double RbOneWallColumn::GetLc(RbWall* wall) { return SameName(wall, m_pWall) ? m_size.d[OR_LC] : 0.0; }

void RbOneWallColumn::GetColPolygon(CWallColOutline& out)
{
    // Emptied first, so a constrained outline that is too short yields an empty polygon rather
    // than the caller's old points.
    out.RemoveAll();
    const CWallColOutline& outline = RecalVertext();
    if (m_nKind != EDGE_CONSTRAINED) {
        out.Copy(outline);
        return;
    }
    // 7 is the highest index in kColumnVertices, so this one test covers all four reads.
    if (!HasVertex(7))
        return;
    for (LONG i : kColumnVertices)
        out.Add(outline[i]);
}

// ---------------------------------------------------------------------------------------------
// Computation

double RbOneWallColumn::CalcAs()
{
    // Without a wall the last stored value is returned unchanged.
    if (m_pWall != nullptr)
        m_dAs = SingleWallAs(*m_pWall, m_nKind);
    return m_dAs;
}

double RbOneWallColumn::CalcAsv()
{
    if (m_pWall != nullptr)
        m_dAsv = SingleWallAsv(*m_pWall, m_nKind);
    return m_dAsv;
}

// Requires a wall and an existing vertex i, since neither is tested here; RecalcSize checks both
// before calling.
double RbOneWallColumn::FromFarEnd(LONG i)
{
    CPoint2d nearEnd, farEnd;
    WallJunctionEnds(*m_pWall, m_ptPos, true, nearEnd, farEnd);
    return LengthAlongLine(&GetOutline()[i], &farEnd, &nearEnd);
}

void RbOneWallColumn::RecalcSize()
{
    if (m_nKind != EDGE_CONSTRAINED) {
        m_size.d[OR_LC] = m_size.d[OR_LS] = 0.0;
        return;
    }
    if (m_pWall == nullptr || !HasConstrainedOutline())
        return;
    // ls must be settled first because lc is built on it. With ls 400, lc 600, a 500 column and
    // 1800 of free wall, ls stays 400, lc rises to 900, and the cap of 2300 at the back corner
    // does not bite.
    m_size.d[OR_LS] = std::min(m_size.d[OR_LS], FromFarEnd(kStripAtFace));
    m_size.d[OR_LC] = std::max(m_size.d[OR_LC], m_size.d[OR_LS] + m_size.d[OR_COL_ALONG]);
    m_size.d[OR_LC] = std::min(m_size.d[OR_LC], FromFarEnd(kBackCorner));
}

// ---------------------------------------------------------------------------------------------
// Release of the outline

CPoint2d RbOneWallColumn::ReleaseVertex(LONG i, double dist, CPoint2d* pts)
{
    // The outline is checked only when it supplies the point; a caller that passes pts must make
    // sure the array reaches index i.
    if (m_pWall == nullptr || (pts == nullptr && !HasVertex(i)))
        return CPoint2d(0.0, 0.0);
    const CPoint2d& old = pts != nullptr ? pts[i] : GetOutline()[i];
    return MoveReleased(old, WallDirectionFrom(*m_pWall, m_ptPos), dist, pts != nullptr ? &pts[i] : nullptr);
}

CPoint2d* RbOneWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    // A constructional element, or one without its wall or outline, keeps its outline; callers
    // only read released points of constrained elements.
    if (m_pWall == nullptr || !HasConstrainedOutline())
        return CopyReleased(CPoint2d(0.0, 0.0), CPoint2d(0.0, 0.0), outPts, outCount);
    if (pts != nullptr) {
        CPoint2d nearEnd, farEnd;
        WallJunctionEnds(*m_pWall, m_ptPos, true, nearEnd, farEnd);
        // The room left is measured from this element's own outline, not from pts. With 300
        // between the strip's end and the wall's far end, a dist of 500 is cut to 300, and both
        // end vertices then move by that same amount.
        dist = std::min(dist, AbsLengthAlongLine(&GetOutline()[kStripEnd], &farEnd, &nearEnd));
    }
    CPoint2d r0 = ReleaseVertex(kStripEnd, dist, pts);
    CPoint2d r1 = ReleaseVertex(kStripEndOther, dist, pts);
    return CopyReleased(r0, r1, outPts, outCount);
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbOneWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    // The angle comes before the position here, and LoadVersion1 reads in the same order; swapping
    // them on one side would mix up angle and coordinates.
    ar << m_dAngle << m_ptPos.x << m_ptPos.y << m_nKind << m_dAs << m_dAsv;
    for (int index : kSavedSizes)
        ar << m_size.d[index];
    // An empty name stands for no wall, so the column name that follows stays in its place.
    ar << (m_pWall != nullptr ? m_pWall->GetName() : CString());
    ar << (m_pColumn != nullptr ? m_pColumn->GetName() : CString());
}

void RbOneWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbOneWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    double angle, x, y, as, asv;
    int kind;
    tagWALLCOL_SIZE_OR size;
    CString wallName, columnName;
    ar >> angle >> x >> y >> kind >> as >> asv;
    for (int index : kSavedSizes)
        ar >> size.d[index];
    ar >> wallName >> columnName;
    m_dAngle = angle;
    m_ptPos.Set(x, y);
    m_nKind = kind;
    m_dAs = as;
    m_dAsv = asv;
    m_size = size;
    // Both links are replaced whatever they held before: with no owner, or a name not found, they
    // end up null. The story must therefore hold its walls and columns before this runs.
    RbStory* story = GetOwner();
    m_pWall = story != nullptr ? story->GetWallReifBriefByName(wallName) : nullptr;
    m_pColumn = story != nullptr ? story->GetColumnByName(columnName) : nullptr;
}
