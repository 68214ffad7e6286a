/*
 * Keeps the sizes, steel and outline of a corner boundary element that has a column where its two
 * walls meet. The kind steers it: a constrained element has arms with ls and lc beyond the column,
 * and for other kinds RecalcSize sets these lengths to zero. CalcAs draws the outline anew, while
 * RecalcSize and ReleaseWall work on the outline already held. Walls and column are borrowed from
 * the story and are saved by name, so Load needs the owner to be set.
 */
#include "wallcolumns/RbOLWallColumn.h"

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
    // The outline has 12 vertices, 0 to 11, and wall1's free end lies across the wrap: its corners
    // are 0 and 11, while wall0's are the neighbours 6 and 7. ReleaseWall therefore passes both
    // indexes of an arm instead of counting on from the first.
    kWall1End = 0, kWall1AtColumn = 1, kOuterCorner = 3, kWall0End = 6, kWall0EndOther = 7,
    kWall0AtColumn = 8, kWall1EndOther = 11
};
// The outer corner, 3, is also a corner of the column, which is why lc is measured to it and takes
// in the column.
const LONG kColumnVertices[4] = {2, 3, 4, 9};

}  // namespace

RbOLWallColumn::RbOLWallColumn()
    : RbShapedWallColumn(EDGE_CONSTRUCTIONAL),
      m_dBw0(0.0), m_dHw0(0.0), m_dLs0(0.0), m_dLc0(0.0), m_dLs1(0.0), m_dBw1(0.0), m_dHw1(0.0), m_dLc1(0.0),
      m_dCol1(0.0), m_dCol0(0.0), m_pColumn(nullptr), m_pWall0(nullptr), m_pWall1(nullptr)
{
}

RbOLWallColumn::RbOLWallColumn(const RbOLWallColumn& other)
    : RbShapedWallColumn(other),
      m_dBw0(other.m_dBw0), m_dHw0(other.m_dHw0), m_dLs0(other.m_dLs0), m_dLc0(other.m_dLc0),
      m_dLs1(other.m_dLs1), m_dBw1(other.m_dBw1), m_dHw1(other.m_dHw1), m_dLc1(other.m_dLc1),
      m_dCol1(other.m_dCol1), m_dCol0(other.m_dCol0), m_pColumn(other.m_pColumn),
      m_pWall0(other.m_pWall0), m_pWall1(other.m_pWall1)
{
}

RbOLWallColumn::~RbOLWallColumn()
{
    // Only the references are dropped; nothing is deleted, because the element does not own its
    // walls or column.
    m_pWall0 = m_pWall1 = nullptr;
    m_pColumn = nullptr;
}

void RbOLWallColumn::SetWall01(RbWall* wall0, RbWall* wall1)
{
    // A null argument keeps the wall already set, so one arm can be replaced alone, but neither
    // can be cleared this way.
    if (wall0 != nullptr)
        m_pWall0 = wall0;
    if (wall1 != nullptr)
        m_pWall1 = wall1;
}

RbWall* RbOLWallColumn::WallItem(LONG i)
{
    return i == 0 ? m_pWall0 : i == 1 ? m_pWall1 : nullptr;
}

double RbOLWallColumn::GetLs(RbWall* wall)
{
    // Wall0 is tried first. The result 0.0 does not prove that the wall is foreign: an own wall
    // gives it too once RecalcSize has run on an element that is not constrained.
    return IsSameWallName(wall, m_pWall0) ? m_dLs0 : IsSameWallName(wall, m_pWall1) ? m_dLs1 : 0.0;
}

double RbOLWallColumn::GetLc(RbWall* wall)
{
    return IsSameWallName(wall, m_pWall0) ? m_dLc0 : IsSameWallName(wall, m_pWall1) ? m_dLc1 : 0.0;
}

void RbOLWallColumn::GetColPolygon(CWallColOutline& out)
{
    // The vertex list fits the 12-vertex constrained outline only, so the kind is passed along
    // with it.
    ColumnCorners(out, m_nKind == EDGE_CONSTRAINED, kColumnVertices, 12);
}

// ---------------------------------------------------------------------------------------------
// Computation

double RbOLWallColumn::CalcAs()
{
    // Without both walls the value held is returned, for example the one loaded from the archive.
    if (!HasWalls())
        return m_dAs;
    double ac = PolygonArea(RecalVertext());
    int grade = WallColumnSeisGrade(2, m_pWall0, m_pWall1);
    float asw = m_pWall0->GetAswValue() + m_pWall1->GetAswValue();
    m_dAs = EdgeMinAs(IsTallBuilding(), m_nKind, grade, ac, asw, IsStoryReinforce(), this);
    return m_dAs;
}

double RbOLWallColumn::CalcAsv()
{
    if (HasWalls())
        m_dAsv = EdgeAsv(IsTallBuilding(), m_nKind, WallsMaxConcreteFc(), WallsMinStirrupFyv());
    return m_dAsv;
}

double RbOLWallColumn::FromFarEnd(RbWall& wall, LONG i)
{
    CPoint2d nearEnd, farEnd;
    WallJunctionEnds(wall, m_ptPos, true, nearEnd, farEnd);
    return LengthAlongLine(&GetOutline()[i], &farEnd, &nearEnd);
}

void RbOLWallColumn::RecalcSize()
{
    // This comes before the wall and outline checks, so the lengths are cleared even when a wall
    // is missing.
    if (m_nKind != EDGE_CONSTRAINED) {
        m_dLs0 = m_dLs1 = m_dLc0 = m_dLc1 = 0.0;
        return;
    }
    if (!HasWalls() || !HasConstrainedOutline())
        return;
    // The cap on ls precedes the floor of lc that uses it, and the cap on lc has the last word.
    // With ls 500, lc 600, a column side of 400 and 450 and 900 mm of wall beyond vertices 8 and
    // 3, ls becomes 450 and lc rises to 850, which is within 900.
    m_dLs0 = std::min(m_dLs0, FromFarEnd(*m_pWall0, kWall0AtColumn));
    m_dLc0 = std::max(m_dLc0, m_dLs0 + m_dCol0);
    m_dLc0 = std::min(m_dLc0, FromFarEnd(*m_pWall0, kOuterCorner));
    // Wall1 follows the same steps with its own column side and vertex 1, but both arms measure lc
    // to the shared outer corner 3.
    m_dLs1 = std::min(m_dLs1, FromFarEnd(*m_pWall1, kWall1AtColumn));
    m_dLc1 = std::max(m_dLc1, m_dLs1 + m_dCol1);
    m_dLc1 = std::min(m_dLc1, FromFarEnd(*m_pWall1, kOuterCorner));
}

// ---------------------------------------------------------------------------------------------
// Release of the outline

CPoint2d RbOLWallColumn::ReleaseVertex(LONG i, double dist, CPoint2d* pts)
{
    // Any index other than 0 and 11 moves along wall0; in RbLWallColumn the fallback is wall1.
    RbWall* wall = i == kWall1End || i == kWall1EndOther ? m_pWall1 : m_pWall0;
    return ReleaseAlongWall(wall, m_ptPos, i, dist, pts);
}

CPoint2d* RbOLWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    // Callers read released points only of a constrained element's own walls.
    const CPoint2d none(0.0, 0.0);
    if (!HasWalls() || !HasConstrainedOutline())
        return CopyReleased(none, none, outPts, outCount);
    RbWall* arm = nullptr;
    LONG first = 0, second = 0;
    if (IsSameWallName(wall, m_pWall0)) {
        arm = m_pWall0, first = kWall0End, second = kWall0EndOther;
    } else if (IsSameWallName(wall, m_pWall1)) {
        arm = m_pWall1, first = kWall1End, second = kWall1EndOther;
    } else {
        return CopyReleased(none, none, outPts, outCount);
    }
    return ReleaseArm(*arm, m_ptPos, first, second, dist, outPts, outCount, pts);
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbOLWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    // This order is the file format and is not symmetrical: ls1 comes before the thickness and
    // length of wall1, and the column side of wall1 before that of wall0. LoadVersion1 must match
    // it.
    ar << m_dBw0 << m_dHw0 << m_dLs0 << m_dLc0 << m_dLs1 << m_dBw1 << m_dHw1 << m_dLc1 << m_dCol1 << m_dCol0
       << m_dAngle << m_nKind << m_dAs << m_dAsv << m_ptPos.x << m_ptPos.y;
    ar << (m_pWall0 != nullptr ? m_pWall0->GetName() : CString());
    ar << (m_pWall1 != nullptr ? m_pWall1->GetName() : CString());
    ar << (m_pColumn != nullptr ? m_pColumn->GetName() : CString());
}

void RbOLWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

// Everything is read before a field changes, so that a short block leaves the element as it was.
void RbOLWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    // Eleven doubles are the ten sizes and the angle, so v[4] is ls1 and v[10] the angle.
    double v[11], as, asv, x, y;
    int kind;
    CString wall0Name, wall1Name, columnName;
    for (double& value : v)
        ar >> value;
    ar >> kind >> as >> asv >> x >> y >> wall0Name >> wall1Name >> columnName;
    m_dBw0 = v[0], m_dHw0 = v[1], m_dLs0 = v[2], m_dLc0 = v[3], m_dLs1 = v[4], m_dBw1 = v[5];
    m_dHw1 = v[6], m_dLc1 = v[7], m_dCol1 = v[8], m_dCol0 = v[9], m_dAngle = v[10];
    m_nKind = kind;
    m_dAs = as;
    m_dAsv = asv;
    m_ptPos.Set(x, y);
    // The story must already hold its walls and columns. A column that is not found leaves As and
    // Asv computable, since they use the walls only; a missing wall freezes both at their loaded
    // values.
    RbStory* story = GetOwner();
    m_pWall0 = story != nullptr ? story->GetWallReifBriefByName(wall0Name) : nullptr;
    m_pWall1 = story != nullptr ? story->GetWallReifBriefByName(wall1Name) : nullptr;
    m_pColumn = story != nullptr ? story->GetColumnByName(columnName) : nullptr;
}
