/*
 * Gives the wall-column shapes their common ground: neutral answers to the shape interface, the
 * drawing of the outline, the release of corners, values over the walls and the archive block. A
 * shape supplies its walls through WallItem, which the loops here walk from 0 until null. The
 * walls' start offsets go into a block, and the host's procedure turns element and block into
 * m_arOutline. That one list is redrawn in place, so a reference got from RecalVertext changes
 * with the next redraw.
 */
#include "wallcolumns/RbWallColumn.h"

#include "model/kit/GeUtils.h"
#include "model/kit/SeisGrade.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"
#include "wallcolumns/WallColumnOutline.h"
#include "wallcolumns/WallColumnSeisGrade.h"

#include <algorithm>

namespace {

// One archived vertex is two doubles, x and y: 2 * 8 = 16 bytes. It must follow what Save writes
// for a vertex.
const int kVertexBytes = 16;

// How many walls a shape hands to the outline procedure; 0 for a code that has none.
int OffsetWallCount(LONG type)
{
    if (type == WALLCOL_RECT || type == WALLCOL_ONE)
        return 1;
    // The ranges rely on the numeric order of the codes: L, OL and XL are 3 to 5, T, OT and XT are
    // 6 to 8. WALLCOL_OVERLAPPED, 9, lies past both and gives 0.
    if (type >= WALLCOL_L && type <= WALLCOL_XL)
        return 2;
    if (type >= WALLCOL_T && type <= WALLCOL_XT)
        return 3;
    return 0;
}

}  // namespace

RbWallColumn::RbWallColumn()
    : RbBasic(0), m_bModified(0), m_bDeleted(0), m_bOverlapped(0), m_nWallColType(0)
{
}

RbWallColumn::RbWallColumn(const RbWallColumn& other)
    : RbBasic(other),
      m_bModified(0),
      m_bDeleted(other.m_bDeleted),
      m_bOverlapped(other.m_bOverlapped),
      m_nWallColType(other.m_nWallColType)
{
    m_arOutline.Copy(other.m_arOutline);
}

RbWallColumn::~RbWallColumn()
{
}

// ---------------------------------------------------------------------------------------------
// Shape interface of an element of no shape

CWallColOutline& RbWallColumn::GetOutLineVetext() { return RecalVertext(); }
void RbWallColumn::GetColPolygon(CWallColOutline& out) {}
double RbWallColumn::GetAs() { return 0.0; }
double RbWallColumn::GetAsv() { return 0.0; }
double RbWallColumn::GetLs(RbWall* wall) { return 0.0; }
double RbWallColumn::GetLc(RbWall* wall) { return 0.0; }
CPoint2d* RbWallColumn::GetPos() { return nullptr; }
double RbWallColumn::CalcAs() { return 0.0; }
double RbWallColumn::CalcAsv() { return 0.0; }
void RbWallColumn::RecalcSize() {}
LONG RbWallColumn::GetType() { return -1; }
RbWall* RbWallColumn::WallItem(LONG i) { return nullptr; }

BOOL RbWallColumn::IsChildWallItem(RbWall* wall)
{
    if (wall == nullptr)
        return 0;
    CString name = wall->GetName();
    for (LONG i = 0; RbWall* own = WallItem(i); ++i) {
        // Names are compared, not pointers, so a different wall object bearing the same name also
        // counts.
        if (_mbsicmp(own->GetName(), name) == 0)
            return 1;
    }
    return 0;
}

CPoint2d RbWallColumn::ReleaseVertex(LONG i, double dist, CPoint2d* pts)
{
    return CPoint2d(0.0, 0.0);
}

CPoint2d* RbWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    return nullptr;
}

CPoint2d RbWallColumn::MoveReleased(const CPoint2d& old, double angle, double dist, CPoint2d* target)
{
    // old may refer to the very point that target names, as when ReleaseAlongWall passes pts[i]
    // for both. The copy keeps the position from before the move.
    CPoint2d point = old;
    MovePoints(angle, dist, 1, target != nullptr ? target : &point);
    return point;
}

void RbWallColumn::ColumnCorners(CWallColOutline& out, bool constrained, const LONG (&corners)[4], LONG vertexCount)
{
    out.RemoveAll();
    const CWallColOutline& outline = RecalVertext();
    if (!constrained) {
        out.Copy(outline);
        return;
    }
    // Only the vertex count is tested, so each index in corners must be below vertexCount.
    if (outline.GetSize() < vertexCount)
        return;
    for (LONG i : corners)
        out.Add(outline[i]);
}

CPoint2d RbWallColumn::ReleaseAlongWall(RbWall* wall, const CPoint2d& pos, LONG i, double dist, CPoint2d* pts)
{
    // The index is checked against the outline only. With pts no length is known, so the caller
    // must make sure that pts[i] exists.
    if (wall == nullptr || (pts == nullptr && (i < 0 || i >= m_arOutline.GetSize())))
        return CPoint2d(0.0, 0.0);
    const CPoint2d& old = pts != nullptr ? pts[i] : m_arOutline[i];
    return MoveReleased(old, WallDirectionFrom(*wall, pos), dist, pts != nullptr ? &pts[i] : nullptr);
}

CPoint2d* RbWallColumn::ReleaseArm(RbWall& wall, const CPoint2d& pos, LONG first, LONG second, double dist,
                                   CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    if (pts != nullptr && first >= 0 && first < m_arOutline.GetSize()) {
        // The released corners go no further than the wall's far end, measured on the element's
        // own outline whatever list is moved.
        CPoint2d nearEnd, farEnd;
        WallJunctionEnds(wall, pos, true, nearEnd, farEnd);
        // With dist 500 and 300 of wall left beyond the corner, dist becomes 300. The distance
        // measured at first serves second too, so both corners are given the same move; a negative
        // dist passes unchanged.
        dist = std::min(dist, AbsLengthAlongLine(&m_arOutline[first], &farEnd, &nearEnd));
    }
    CPoint2d r0 = ReleaseVertex(first, dist, pts);
    CPoint2d r1 = ReleaseVertex(second, dist, pts);
    return CopyReleased(r0, r1, outPts, outCount);
}

CPoint2d* RbWallColumn::CopyReleased(const CPoint2d& r0, const CPoint2d& r1, CPoint2d* outPts, LONG* outCount)
{
    if (outPts == nullptr || outCount == nullptr)
        return outPts;
    // *outCount comes in as the room in outPts: 5 gives both points, 1 gives r0 alone.
    LONG n = std::min<LONG>(*outCount, 2);
    *outCount = n;
    const CPoint2d released[2] = {r0, r1};
    for (LONG i = 0; i < n; ++i)
        outPts[i] = released[i];
    return outPts;
}

// ---------------------------------------------------------------------------------------------
// Outline

RbStructure* RbWallColumn::GetStructure() const
{
    return GetOwner() != nullptr ? GetOwner()->GetOwner() : nullptr;
}

int RbWallColumn::IsTallBuilding() const
{
    RbStructure* structure = GetStructure();
    return structure != nullptr ? structure->IsTallBuilding() : 0;
}

int RbWallColumn::IsStoryReinforce() const
{
    return GetOwner() != nullptr ? GetOwner()->IsReinforce() : 0;
}

CWallColOutline& RbWallColumn::RecalVertext()
{
    m_arOutline.RemoveAll();
    tagWALLCOL_OFFSETS block;
    // The result is not needed: for a type code outside 1 to 8 the block keeps its initial zeros,
    // and the procedure is still called.
    FillWallOffsetBlock(this, &block);
    // An element outside a data object has no outline.
    if (WALLCOL_OUTLINE_PROC draw = OutlineProcedureOf(dynamic_cast<RbDataObj*>(GetStructure())))
        draw(this, &m_arOutline, &block);
    return m_arOutline;
}

BOOL FillWallOffsetBlock(RbWallColumn* element, tagWALLCOL_OFFSETS* block)
{
    if (element == nullptr || block == nullptr)
        return 0;
    LONG type = element->GetWallColType();
    if (type < WALLCOL_RECT || type > WALLCOL_XT)
        return 0;
    int count = OffsetWallCount(type);
    for (int i = 0; i < count; ++i) {
        RbWall* wall = element->WallItem(i);
        // The first null ends the fill, so walls after it are not asked for. Their pairs are not
        // written here and keep the zeros that tagWALLCOL_OFFSETS starts with.
        if (wall == nullptr)
            break;
        CPoint2d offset = WallStartOffset(*wall);
        block->dOffsets[2 * i] = offset.x;
        block->dOffsets[2 * i + 1] = offset.y;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Values over the walls

int RbWallColumn::GetWallsMaxSeisGrade()
{
    CArray<RbWall*, RbWall*> walls;
    for (LONG i = 0; RbWall* wall = WallItem(i); ++i)
        walls.Add(wall);
    return SeisGradeIndex(MaxSeisGradeOfWalls(walls));
}

int RbWallColumn::GetWallsMaxConcreteMat()
{
    int grade = -1;
    for (LONG i = 0; RbWall* wall = WallItem(i); ++i)
        grade = std::max(grade, wall->GetConcreteMat());
    return grade;
}

double RbWallColumn::SingleWallAs(RbWall& wall, LONG kind)
{
    // Redrawing here keeps the area from resting on an outline that was drawn or loaded before the
    // sizes last changed.
    double ac = PolygonArea(RecalVertext());
    int grade = WallColumnSeisGrade(1, &wall);
    return EdgeMinAs(IsTallBuilding(), kind, grade, ac, wall.GetAswValue(), IsStoryReinforce(), this);
}

double RbWallColumn::SingleWallAsv(RbWall& wall, LONG kind)
{
    // The ratio rests on the rule set, the kind and the wall's materials, not on the outline, so
    // nothing is redrawn.
    return EdgeAsv(IsTallBuilding(), kind, WallConcreteFc(wall), WallStirrupFyv(wall));
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbWallColumn::Save(CArchive& ar) const
{
    RbBasic::Save(ar);
    // The flags go out in another order than the class declares them, and LoadVersion1 must read
    // them in this one. The type code is written as an int because it is read back into an int.
    ar << static_cast<int>(m_nWallColType) << m_bDeleted << m_bOverlapped << m_bModified;
    ar << m_arOutline.GetSize();
    for (int i = 0; i < m_arOutline.GetSize(); ++i)
        ar << m_arOutline[i].x << m_arOutline[i].y;
}

void RbWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbBasic::Load(ar, version);
    // Everything after the member base is read into locals and assigned only once the last vertex
    // is in, so an exception midway cannot leave a new type code beside an old outline.
    int type = 0, deleted = 0, overlapped = 0, modified = 0;
    ar >> type >> deleted >> overlapped >> modified;
    int count = ar.ReadArrayCount(kVertexBytes);
    CWallColOutline outline;
    outline.SetSize(count);
    for (int i = 0; i < count; ++i)
        ar >> outline[i].x >> outline[i].y;
    m_nWallColType = type;
    m_bDeleted = deleted;
    m_bOverlapped = overlapped;
    m_bModified = modified;
    m_arOutline.Copy(outline);
}

double RbWallColumn::WallsMaxConcreteFc()
{
    double fc = -1.0;
    for (LONG i = 0; RbWall* wall = WallItem(i); ++i)
        fc = i == 0 ? WallConcreteFc(*wall) : std::max(fc, WallConcreteFc(*wall));
    return fc;
}

double RbWallColumn::WallsMinStirrupFyv()
{
    double fyv = -1.0;
    // The first wall's value replaces the starting -1.0 outright; in a plain minimum -1.0 would
    // win over every real strength. Walls of 360 and 270 give 360, then 270.
    for (LONG i = 0; RbWall* wall = WallItem(i); ++i)
        fyv = i == 0 ? WallStirrupFyv(*wall) : std::min(fyv, WallStirrupFyv(*wall));
    return fyv;
}
