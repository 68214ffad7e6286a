/*
 * Computes the sizes and steel of a three-wall element with oblique arms, trims the arms against
 * its outline, moves the outline's ends and archives it. The web's direction is the reference:
 * wall0 lies counter-clockwise of it and wall1 clockwise, each by its stored angle. CalcSize fills
 * the size record from the walls, while CalcAs and RecalcSize read the outline as last drawn.
 * After a size change the outline therefore has to be redrawn before the steel is computed again,
 * as the builder does.
 */
#include "wallcolumns/RbXTWallColumn.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"
#include "wallcolumns/WallColumnSeisGrade.h"

#include <algorithm>

namespace {

// Outline vertices the element reads.
enum {
    // The numbers run once round the outline: the corner between the flanges, the end of wall1,
    // its corner with the web, the web's end, the web's corner with wall0, and the end of wall0.
    // Each arm end takes two successive numbers.
    kFlangesCorner = 0, kArm1End = 1, kArm1EndOther = 2, kArm1WebCorner = 3, kWebEnd = 4, kWebEndOther = 5,
    kWebArm0Corner = 6, kArm0End = 7, kArm0EndOther = 8
};
const double kMinLs = 300.0;
const double kTurn = 6.283185307179586;

}  // namespace

RbXTWallColumn::RbXTWallColumn() : m_dWebToWall0(0.0), m_dWebToWall1(0.0)
{
    m_pWall0 = m_pWall1 = m_pWall2 = nullptr;
}

RbXTWallColumn::RbXTWallColumn(const RbXTWallColumn& other)
    : RbTWallColumn(other), m_dWebToWall0(other.m_dWebToWall0), m_dWebToWall1(other.m_dWebToWall1)
{
}

RbXTWallColumn::~RbXTWallColumn()
{
}

// ---------------------------------------------------------------------------------------------
// Sizes and steel

void RbXTWallColumn::CalcSize()
{
    if (IsTallBuilding())
        CalcSizeGG();
    else
        CalcSizeKZ();
}

void RbXTWallColumn::CalcSizeKZ() { CalcSizeByRules(0); }
void RbXTWallColumn::CalcSizeGG() { CalcSizeByRules(1); }

void RbXTWallColumn::CalcSizeByRules(int tall)
{
    if (!HasWalls() || (m_nKind != EDGE_CONSTRAINED && m_nKind != EDGE_CONSTRUCTIONAL))
        return;
    double* s = m_size.d;
    s[T_WALL0_THICK] = WallThickness(*m_pWall0), s[T_WALL0_LENGTH] = WallLength(*m_pWall0);
    s[T_WALL1_THICK] = WallThickness(*m_pWall1), s[T_WALL1_LENGTH] = WallLength(*m_pWall1);
    s[T_WEB_THICK] = WallThickness(*m_pWall2), s[T_WEB_LENGTH] = WallLength(*m_pWall2);
    if (m_nKind == EDGE_CONSTRUCTIONAL) {
        // The flanges get no sizes of their own here; RecalcSize later raises their lc to the
        // distance between the corners at the junction.
        s[T_WALL0_LS] = s[T_WALL0_LC] = s[T_WALL1_LS] = s[T_WALL1_LC] = 0.0;
        s[T_WEB_LC] = s[T_WEB_LS] = kMinLs;
        return;
    }
    // A flange 200 thick gets ls 300 and lc 400, one 350 thick gets ls 350 and lc 700. Grade and
    // intensity enter the web's lc alone.
    s[T_WALL0_LS] = s[T_WALL0_THICK] > kMinLs ? s[T_WALL0_THICK] : kMinLs;
    s[T_WALL0_LC] = 2.0 * s[T_WALL0_THICK];
    s[T_WALL1_LS] = s[T_WALL1_THICK] > kMinLs ? s[T_WALL1_THICK] : kMinLs;
    s[T_WALL1_LC] = 2.0 * s[T_WALL1_THICK];
    // Only the tall-building rules shade a web thicker than the least ls over its thickness.
    s[T_WEB_LS] = tall && s[T_WEB_THICK] > kMinLs ? s[T_WEB_THICK] : kMinLs;
    int grade = WallColumnSeisGrade(3, m_pWall0, m_pWall1, m_pWall2);
    RbStructure* structure = GetStructure();
    int intensity = structure != nullptr ? structure->GetOptions()->m_byIntensity : 0xFF;
    auto rule = tall ? TwoFlangeLcGG : TwoFlangeLcKZ;
    s[T_WEB_LC] = rule(grade, intensity, s[T_WEB_THICK], s[T_WEB_LENGTH], s[T_WALL0_THICK], s[T_WALL0_LENGTH],
                       s[T_WALL1_THICK], s[T_WALL1_LENGTH]);
}

double RbXTWallColumn::CalcAs()
{
    if (!HasWalls())
        return m_dAs;
    double ac = PolygonArea(GetOutline());
    // The flange sum is rounded to float before the web's share is added in double; another order
    // or type can change the last digits of As.
    float flanges = m_pWall1->GetAswValue() + m_pWall0->GetAswValue();
    double asw = static_cast<double>(flanges) + m_pWall2->GetAswValue();
    int grade = WallColumnSeisGrade(3, m_pWall0, m_pWall1, m_pWall2);
    m_dAs = EdgeMinAs(IsTallBuilding(), m_nKind, grade, ac, asw, IsStoryReinforce(), this);
    return m_dAs;
}

void RbXTWallColumn::CalcAsAsv()
{
    CalcAs();
    CalcAsv();
}

// ls and lc are indexes into the size record, not lengths. The order matters: ls is capped first
// because lc is raised to hold it, and the cap on lc comes last so that it ends at the wall's far
// end. Take ls 300, lc 400 and 200 from the opposite to the inner corner. With 900 of wall beyond
// the inner corner, lc rises to 500; with 250, ls drops to 250 and lc becomes 450.
void RbXTWallColumn::TrimArm(RbWall& wall, double dir, const CPoint2d& inner, LONG opposite, int ls, int lc)
{
    double* s = m_size.d;
    CPoint2d nearEnd, farEnd;
    WallJunctionEnds(wall, m_ptPos, true, nearEnd, farEnd);
    const CPoint2d& other = GetOutline()[opposite];
    s[ls] = std::min(s[ls], AbsLengthAlongLine(&inner, &farEnd, &nearEnd));
    s[lc] = std::max(s[lc], AbsLengthAlongDir(&other, &inner, dir) + s[ls]);
    s[lc] = std::min(s[lc], AbsLengthAlongDir(&other, &farEnd, dir));
}

void RbXTWallColumn::RecalcSize()
{
    // Vertex 8 is the highest number used, so the outline must hold all nine vertices.
    if (!HasWalls() || !HasVertex(kArm0EndOther))
        return;
    const CWallColOutline& outline = GetOutline();
    // The directions of web, wall0 and wall1 away from the junction. With the web at 90° and both
    // angles 120°, wall0 points to 210° and wall1 to 360 - 120 + 90 = 330°.
    double dS = NormalizeAngle(m_dAngle);
    double dF = NormalizeAngle(m_dAngle + m_dWebToWall0);
    double dE = NormalizeAngle(kTurn - m_dWebToWall1 + m_dAngle);
    // Of each arm's two inner corners, the one that reaches farther along the arm.
    auto farther = [&](LONG a, LONG b, double dir) -> const CPoint2d& {
        return LengthAlongDir(&outline[a], &m_ptPos, dir) > LengthAlongDir(&outline[b], &m_ptPos, dir) ? outline[a]
                                                                                                          : outline[b];
    };
    // Each arm touches two of the three inner corners. At oblique angles these lie at different
    // distances along the arm, and measuring from the nearer one would count part of a
    // neighbouring arm as free length.
    CPoint2d vS = farther(kArm1WebCorner, kWebArm0Corner, dS);
    CPoint2d vF = farther(kWebArm0Corner, kFlangesCorner, dF);
    CPoint2d vE = farther(kFlangesCorner, kArm1WebCorner, dE);
    // The corner passed as opposite is the one the arm does not touch: 0 for the web, 3 for wall0,
    // 6 for wall1. The calls write separate sizes and read the same outline, so none depends on
    // another.
    TrimArm(*m_pWall2, dS, vS, kFlangesCorner, T_WEB_LS, T_WEB_LC);
    TrimArm(*m_pWall0, dF, vF, kArm1WebCorner, T_WALL0_LS, T_WALL0_LC);
    TrimArm(*m_pWall1, dE, vE, kWebArm0Corner, T_WALL1_LS, T_WALL1_LC);
}

// ---------------------------------------------------------------------------------------------
// Release of the outline

CPoint2d RbXTWallColumn::ReleaseVertex(LONG index, double dist, CPoint2d* pts)
{
    // Vertices 7 and 8 move along wall0, 1 and 2 along wall1, and every other index, the inner
    // corners included, along the web.
    RbWall* wall = index == kArm0End || index == kArm0EndOther   ? m_pWall0
                   : index == kArm1End || index == kArm1EndOther ? m_pWall1
                                                                 : m_pWall2;
    return ReleaseAlongWall(wall, m_ptPos, index, dist, pts);
}

CPoint2d* RbXTWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    const CPoint2d none(0.0, 0.0);
    if (!HasWalls() || !HasVertex(kArm0EndOther))
        return CopyReleased(none, none, outPts, outCount);
    RbWall* arm = nullptr;
    LONG first = 0;
    // The arm is found by wall name, so another object of the same name matches too; the release
    // then runs along the element's own wall. The first match wins, in the order wall0, wall1,
    // web.
    if (IsSameWallName(wall, m_pWall0))
        arm = m_pWall0, first = kArm0End;
    else if (IsSameWallName(wall, m_pWall1))
        arm = m_pWall1, first = kArm1End;
    else if (IsSameWallName(wall, m_pWall2))
        arm = m_pWall2, first = kWebEnd;
    else
        return CopyReleased(none, none, outPts, outCount);
    return ReleaseArm(*arm, m_ptPos, first, first + 1, dist, outPts, outCount, pts);
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbXTWallColumn::Save(CArchive& ar) const
{
    RbTWallColumn::Save(ar);
    // The two angles follow the base block in this order, and LoadVersion1 must read them in the
    // same one.
    ar << m_dWebToWall0 << m_dWebToWall1;
}

void RbXTWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbXTWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbTWallColumn::Load(ar, version);
    double toWall0, toWall1;
    ar >> toWall0 >> toWall1;
    m_dWebToWall0 = toWall0;
    m_dWebToWall1 = toWall1;
}
