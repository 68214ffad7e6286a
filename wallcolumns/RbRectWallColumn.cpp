/*
 * Handles a boundary element that lies on a single wall: its sizes, its reinforcement, the moving
 * of its outer edge along the wall, and its storage. The wall pointer drives nearly all of it, and
 * each method that uses it tests for null first, because a load may not find the wall. ReleaseWall
 * settles the distance and then has ReleaseVertex move the two far corners, while the outline
 * itself stays as it is.
 */
#include "wallcolumns/RbRectWallColumn.h"

#include "model/kit/GeUtils.h"
#include "model/kit/SeisGrade.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>

RbRectWallColumn::RbRectWallColumn()
    : m_dBw(0.0), m_dLc(0.0), m_dLs(0.0), m_dHw(0.0), m_pWall(nullptr)
{
}

RbRectWallColumn::RbRectWallColumn(const RbRectWallColumn& other)
    : RbShapedWallColumn(other),
      m_dBw(other.m_dBw), m_dLc(other.m_dLc), m_dLs(other.m_dLs), m_dHw(other.m_dHw), m_pWall(other.m_pWall)
{
}

RbRectWallColumn::~RbRectWallColumn()
{
}

double RbRectWallColumn::GetLs(RbWall* wall)
{
    // Walls are matched by name and not by pointer, so another wall object bearing the same name
    // gets the same answer.
    return wall != nullptr && m_pWall != nullptr && _mbscmp(wall->GetName(), m_pWall->GetName()) == 0 ? m_dLs : 0.0;
}

double RbRectWallColumn::GetLc(RbWall* wall)
{
    return wall != nullptr && m_pWall != nullptr && _mbscmp(wall->GetName(), m_pWall->GetName()) == 0 ? m_dLc : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Computation

double RbRectWallColumn::CalcAs()
{
    if (m_pWall != nullptr)
        m_dAs = SingleWallAs(*m_pWall, m_nKind);
    return m_dAs;
}

double RbRectWallColumn::CalcAsv()
{
    if (m_pWall != nullptr)
        m_dAsv = SingleWallAsv(*m_pWall, m_nKind);
    return m_dAsv;
}

void RbRectWallColumn::CalcAsAsv()
{
    CalcAs();
    CalcAsv();
}

void RbRectWallColumn::RecalcSize()
{
    if (m_pWall == nullptr)
        return;
    // The order matters: with a wall of 1000, lc 1200 and ls 1100, both end at 1000. Limiting ls
    // first would leave it at 1100, above lc.
    m_dLc = std::min(m_dLc, WallLength(*m_pWall));
    m_dLs = std::min(m_dLs, m_dLc);
}

// ---------------------------------------------------------------------------------------------
// Release of the outline

CPoint2d RbRectWallColumn::ReleaseVertex(LONG i, double dist, CPoint2d* pts)
{
    if (m_pWall == nullptr || !HasVertex(i))
        return CPoint2d(0.0, 0.0);
    // The slot written is pts[i], not the next free one, so a caller's array must reach index i.
    return MoveReleased(GetOutline()[i], WallDirectionFrom(*m_pWall, m_ptPos), dist,
                        pts != nullptr ? &pts[i] : nullptr);
}

CPoint2d* RbRectWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    // Vertex 3 is the higher of the two corners used below; without it the caller still receives
    // two points, both (0, 0).
    if (m_pWall == nullptr || !HasVertex(3))
        return CopyReleased(CPoint2d(0.0, 0.0), CPoint2d(0.0, 0.0), outPts, outCount);
    if (pts != nullptr) {
        // The released corners go no further than the wall's far end.
        CPoint2d nearEnd, farEnd;
        WallJunctionEnds(*m_pWall, m_ptPos, true, nearEnd, farEnd);
        double freeLength = AbsLengthAlongLine(&GetOutline()[2], &farEnd, &nearEnd);
        // With 400 left before the far end, a dist of 600 becomes 400. The overlap group passes a
        // negative dist and null pts to move the corners back, so this cap does not apply there.
        if (freeLength <= dist)
            dist = freeLength;
    }
    // Both corners move by the same distance in the same direction, so the edge between them keeps
    // its length and slope.
    CPoint2d r0 = ReleaseVertex(2, dist, pts);
    CPoint2d r1 = ReleaseVertex(3, dist, pts);
    return CopyReleased(r0, r1, outPts, outCount);
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbRectWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    // The values carry no labels, so LoadVersion1 must read them in this same order and with the
    // same types.
    ar << m_dBw << m_dLc << m_dLs << m_dHw << m_dAs << m_dAsv << m_dAngle << m_ptPos.x << m_ptPos.y << m_nKind;
    ar << (m_pWall != nullptr ? m_pWall->GetName() : CString());
}

void RbRectWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbRectWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    // Reading into locals first means that an archive that fails partway leaves the fields
    // assigned below unchanged.
    double bw, lc, ls, hw, as, asv, angle, x, y;
    int kind;
    CString wallName;
    ar >> bw >> lc >> ls >> hw >> as >> asv >> angle >> x >> y >> kind >> wallName;
    m_dBw = bw;
    m_dLc = lc;
    m_dLs = ls;
    m_dHw = hw;
    m_dAs = as;
    m_dAsv = asv;
    m_dAngle = angle;
    m_ptPos.Set(x, y);
    m_nKind = kind;
    // The owner must be set before loading; without one the name is still read but the wall stays
    // null, and GetLs and GetLc then answer 0.0.
    m_pWall = GetOwner() != nullptr ? GetOwner()->GetWallReifBriefByName(wallName) : nullptr;
}
