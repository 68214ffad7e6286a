/*
 * Computes the steel, arm sizes and released outline of a column where three walls meet, and
 * archives the element. The steel calculations need all three walls, and sizing and release also
 * need a constrained outline that reaches vertex 15; without them held values stay and no arm
 * moves. CalcAs takes its area from RecalVertext, while sizing measures vertices through
 * GetOutline. Callers' walls are matched to arms by name, and Load links the walls and the column
 * through the owning story.
 */
#include "wallcolumns/RbOTWallColumn.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"
#include "wallcolumns/WallColumnSeisGrade.h"

#include <algorithm>

namespace {

// Vertices of the constrained outline that the element reads.
enum {
    // An arm's free length is measured at its AtColumn vertex; each End and EndOther pair holds
    // the two points that a release moves.
    kWall0End = 0, kWall0AtColumn = 14, kWall0EndOther = 15, kColumnFarCorner = 2,
    kWall1End = 5, kWall1EndOther = 6, kWall1AtColumn = 7, kWebAtColumn = 9, kWebEnd = 10, kWebEndOther = 11
};
// The numbers skipped between corners belong to the arms: going from 3 to 8 passes over 4 to 7,
// the wall1 arm.
const LONG kColumnVertices[4] = {2, 3, 8, 13};
// The archive's order of the sizes.
const int kSavedSizes[OT_SIZE_COUNT] = {
    OT_COL_ALONG_WEB, OT_WALL0_THICK, OT_WALL1_THICK, OT_WEB_THICK, OT_COL_ALONG_FLANGES, OT_WALL0_LENGTH,
    OT_WALL1_LENGTH, OT_WEB_LENGTH, OT_WEB_LC, OT_WEB_LS, OT_WALL0_LC, OT_WALL1_LC, OT_WALL0_LS, OT_WALL1_LS};

}  // namespace

RbOTWallColumn::RbOTWallColumn()
    : m_pColumn(nullptr), m_pWall0(nullptr), m_pWall1(nullptr), m_pWall2(nullptr)
{
}

// The copy points at the same walls and column, which neither element deletes.
RbOTWallColumn::RbOTWallColumn(const RbOTWallColumn& other)
    : RbShapedWallColumn(other), m_pColumn(other.m_pColumn), m_size(other.m_size),
      m_pWall0(other.m_pWall0), m_pWall1(other.m_pWall1), m_pWall2(other.m_pWall2)
{
}

RbOTWallColumn::~RbOTWallColumn()
{
}

void RbOTWallColumn::SetWall012(RbWall* wall0, RbWall* wall1, RbWall* wall2)
{
    // A null argument leaves its slot alone, so this call can replace a wall but cannot clear one.
    if (wall0 != nullptr)
        m_pWall0 = wall0;
    if (wall1 != nullptr)
        m_pWall1 = wall1;
    if (wall2 != nullptr)
        m_pWall2 = wall2;
}

RbWall* RbOTWallColumn::WallItem(LONG i)
{
    return i == 0 ? m_pWall0 : i == 1 ? m_pWall1 : i == 2 ? m_pWall2 : nullptr;
}

double RbOTWallColumn::GetLs(RbWall* wall)
{
    // Slots are tried in order, so if two walls shared a name the earlier slot would answer.
    if (IsSameWallName(wall, m_pWall0))
        return m_size.d[OT_WALL0_LS];
    if (IsSameWallName(wall, m_pWall1))
        return m_size.d[OT_WALL1_LS];
    if (IsSameWallName(wall, m_pWall2))
        return m_size.d[OT_WEB_LS];
    return 0.0;
}

double RbOTWallColumn::GetLc(RbWall* wall)
{
    return IsSameWallName(wall, m_pWall2) ? m_size.d[OT_WEB_LC] : 0.0;
}

void RbOTWallColumn::GetColPolygon(CWallColOutline& out)
{
    ColumnCorners(out, m_nKind == EDGE_CONSTRAINED, kColumnVertices, 16);
}

// ---------------------------------------------------------------------------------------------
// Computation

double RbOTWallColumn::CalcAs()
{
    if (!HasWalls())
        return m_dAs;
    // The area uses the outline as redrawn here, not one kept from an earlier call.
    double ac = PolygonArea(RecalVertext());
    int grade = WallColumnSeisGrade(3, m_pWall0, m_pWall1, m_pWall2);
    float asw = m_pWall0->GetAswValue() + m_pWall1->GetAswValue() + m_pWall2->GetAswValue();
    // The result is kept in the field, so a later call made without all the walls still returns
    // it.
    m_dAs = EdgeMinAs(IsTallBuilding(), m_nKind, grade, ac, asw, IsStoryReinforce(), this);
    return m_dAs;
}

double RbOTWallColumn::CalcAsv()
{
    if (HasWalls())
        m_dAsv = EdgeAsv(IsTallBuilding(), m_nKind, WallsMaxConcreteFc(), WallsMinStirrupFyv());
    return m_dAsv;
}

// Measuring starts at the far end, so a vertex on the column's near face gives the free wall and
// one on its far face gives that plus the column. The index is not tested here; the caller must
// know that the vertex exists.
double RbOTWallColumn::FromFarEnd(RbWall& wall, LONG i)
{
    CPoint2d nearEnd, farEnd;
    WallJunctionEnds(wall, m_ptPos, true, nearEnd, farEnd);
    return LengthAlongLine(&GetOutline()[i], &farEnd, &nearEnd);
}

// The order matters: lc is raised from the ls already capped, and its own cap comes last, so it
// overrides the raise. For a web with ls 500, 400 of free wall, a 600 column and 1000 up to the
// far face, ls becomes 400, and lc is raised to at least 1000 and then held at 1000.
void RbOTWallColumn::TrimArm(RbWall& wall, int ls, int lc, double column, LONG lsAt, LONG lcAt)
{
    double* s = m_size.d;
    s[ls] = std::min(s[ls], FromFarEnd(wall, lsAt));
    s[lc] = std::max(s[lc], s[ls] + column);
    s[lc] = std::min(s[lc], FromFarEnd(wall, lcAt));
}

void RbOTWallColumn::RecalcSize()
{
    if (!HasWalls() || !HasConstrainedOutline())
        return;
    const double* s = m_size.d;
    // A flange passes one vertex for both caps, so its lc is limited by the same length as its ls.
    TrimArm(*m_pWall0, OT_WALL0_LS, OT_WALL0_LC, s[OT_COL_ALONG_FLANGES], kWall0AtColumn, kWall0AtColumn);
    TrimArm(*m_pWall1, OT_WALL1_LS, OT_WALL1_LC, s[OT_COL_ALONG_FLANGES], kWall1AtColumn, kWall1AtColumn);
    TrimArm(*m_pWall2, OT_WEB_LS, OT_WEB_LC, s[OT_COL_ALONG_WEB], kWebAtColumn, kColumnFarCorner);
}

// ---------------------------------------------------------------------------------------------
// Release of the outline

CPoint2d RbOTWallColumn::ReleaseVertex(LONG i, double dist, CPoint2d* pts)
{
    // Any index that is not a flange end falls through to the web, column corners included.
    RbWall* wall = i == kWall0End || i == kWall0EndOther ? m_pWall0
                   : i == kWall1End || i == kWall1EndOther ? m_pWall1
                                                           : m_pWall2;
    return ReleaseAlongWall(wall, m_ptPos, i, dist, pts);
}

CPoint2d* RbOTWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    // Callers read released points only of a constrained element's own walls.
    const CPoint2d none(0.0, 0.0);
    if (!HasWalls() || !HasConstrainedOutline())
        return CopyReleased(none, none, outPts, outCount);
    RbWall* arm = nullptr;
    LONG first = 0, second = 0;
    if (IsSameWallName(wall, m_pWall0))
        arm = m_pWall0, first = kWall0End, second = kWall0EndOther;
    else if (IsSameWallName(wall, m_pWall1))
        arm = m_pWall1, first = kWall1End, second = kWall1EndOther;
    else if (IsSameWallName(wall, m_pWall2))
        arm = m_pWall2, first = kWebEnd, second = kWebEndOther;
    else
        return CopyReleased(none, none, outPts, outCount);
    return ReleaseArm(*arm, m_ptPos, first, second, dist, outPts, outCount, pts);
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbOTWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    ar << m_ptPos.x << m_ptPos.y << m_dAngle << m_nKind << m_dAs << m_dAsv;
    // The table sets the sequence, not the memory order: d[12] goes first, then d[0]. Load walks
    // the same table, so reordering it would put the sizes of stored archives in the wrong slots.
    for (int index : kSavedSizes)
        ar << m_size.d[index];
    // A missing wall is written as an empty name, so the four names keep their places for Load.
    for (RbWall* wall : {m_pWall0, m_pWall1, m_pWall2})
        ar << (wall != nullptr ? wall->GetName() : CString());
    ar << (m_pColumn != nullptr ? m_pColumn->GetName() : CString());
}

void RbOTWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

// Everything is read before a field changes, so that a short block leaves the element as it was.
void RbOTWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    double x, y, angle, as, asv;
    int kind;
    tagWALLCOL_SIZE_OT size;
    CString names[4];
    ar >> x >> y >> angle >> kind >> as >> asv;
    for (int index : kSavedSizes)
        ar >> size.d[index];
    for (CString& name : names)
        ar >> name;
    m_ptPos.Set(x, y);
    m_dAngle = angle;
    m_nKind = kind;
    m_dAs = as;
    m_dAsv = asv;
    m_size = size;
    // The lookup needs the element to have its owner and the story to hold its walls and column
    // already; without an owner all four links become null.
    RbStory* story = GetOwner();
    m_pWall0 = story != nullptr ? story->GetWallReifBriefByName(names[0]) : nullptr;
    m_pWall1 = story != nullptr ? story->GetWallReifBriefByName(names[1]) : nullptr;
    m_pWall2 = story != nullptr ? story->GetWallReifBriefByName(names[2]) : nullptr;
    m_pColumn = story != nullptr ? story->GetColumnByName(names[3]) : nullptr;
}
