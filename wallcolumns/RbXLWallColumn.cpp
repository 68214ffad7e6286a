/*
 * Computes the sizes and steel of an element whose two walls meet at an oblique angle or run on in
 * one line, trims its arms, moves its outline and archives it. Sizes come from the walls, the
 * outline is drawn from the sizes, and As comes from the area of the outline, so each step rests
 * on the one before. The builder therefore calls CalcSize, draws, calls CalcAsAsv and RecalcSize,
 * then draws and calls CalcAsAsv once more. The methods share the size record, the outline and the
 * two wall pointers.
 */
#include "wallcolumns/RbXLWallColumn.h"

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
enum { kOuterCorner = 0, kArm0End = 1, kArm0EndOther = 2, kInnerCorner = 3, kArm1End = 4, kArm1EndOther = 5 };
// The least ls of an arm.
const double kMinLs = 300.0;

}  // namespace

// The wall pointers are inherited, so they are set in the body and not in the initializer list.
RbXLWallColumn::RbXLWallColumn() : m_dWallAngle(0.0)
{
    m_pWall0 = m_pWall1 = nullptr;
}

RbXLWallColumn::RbXLWallColumn(const RbXLWallColumn& other)
    : RbLWallColumn(other), m_dWallAngle(other.m_dWallAngle)
{
}

RbXLWallColumn::~RbXLWallColumn()
{
}

// ---------------------------------------------------------------------------------------------
// Sizes and steel

void RbXLWallColumn::CalcSize()
{
    if (IsTallBuilding())
        CalcSizeGG();
    else
        CalcSizeKZ();
}

void RbXLWallColumn::CalcSizeKZ() { CalcSizeByRules(0); }
void RbXLWallColumn::CalcSizeGG() { CalcSizeByRules(1); }

void RbXLWallColumn::CalcSizeByRules(int tall)
{
    if (!HasWalls() || (m_nKind != EDGE_CONSTRAINED && m_nKind != EDGE_CONSTRUCTIONAL))
        return;
    double* s = m_size.d;
    s[L_WALL0_THICK] = WallThickness(*m_pWall0);
    s[L_WALL0_LENGTH] = WallLength(*m_pWall0);
    s[L_WALL1_THICK] = WallThickness(*m_pWall1);
    s[L_WALL1_LENGTH] = WallLength(*m_pWall1);
    // A constructional element takes 300 for all four arm sizes and needs neither grade nor
    // intensity.
    if (m_nKind == EDGE_CONSTRUCTIONAL) {
        s[L_WALL0_LS] = s[L_WALL0_LC] = s[L_WALL1_LC] = s[L_WALL1_LS] = kMinLs;
        return;
    }
    // The first argument is the number of walls that follow and must match them.
    int grade = WallColumnSeisGrade(2, m_pWall0, m_pWall1);
    RbStructure* structure = GetStructure();
    // Without a structure the rule is handed 0xFF in place of an intensity.
    int intensity = structure != nullptr ? structure->GetOptions()->m_byIntensity : 0xFF;
    auto rule = tall ? FlangeLcGG : FlangeLcKZ;
    // Each arm's own wall goes first and the other wall second as its flange, so the two calls
    // swap their arguments.
    s[L_WALL0_LC] = rule(grade, intensity, s[L_WALL0_THICK], s[L_WALL0_LENGTH], s[L_WALL1_THICK], s[L_WALL1_LENGTH]);
    s[L_WALL1_LC] = rule(grade, intensity, s[L_WALL1_THICK], s[L_WALL1_LENGTH], s[L_WALL0_THICK], s[L_WALL0_LENGTH]);
    // A wall 350 thick gets ls 350, one 250 thick gets 300.
    s[L_WALL0_LS] = s[L_WALL0_THICK] > kMinLs ? s[L_WALL0_THICK] : kMinLs;
    s[L_WALL1_LS] = s[L_WALL1_THICK] > kMinLs ? s[L_WALL1_THICK] : kMinLs;
}

double RbXLWallColumn::CalcAs()
{
    if (!HasWalls())
        return m_dAs;
    double ac = PolygonArea(GetOutline());
    int grade = WallColumnSeisGrade(2, m_pWall0, m_pWall1);
    m_dAs = EdgeMinAs(IsTallBuilding(), m_nKind, grade, ac, WallsAsw(), IsStoryReinforce(), this);
    return m_dAs;
}

void RbXLWallColumn::CalcAsAsv()
{
    CalcAs();
    CalcAsv();
}

void RbXLWallColumn::RecalcSize()
{
    // Vertex 5 is the last one of the outline, so this test covers the corners read below.
    if (!HasWalls() || !HasVertex(kArm1EndOther))
        return;
    double* s = m_size.d;
    // With ls 300 and 250 of wall left beyond the inner corner, ls becomes 250; with 900 left it
    // stays 300. The outline still shows the old sizes afterwards and has to be drawn again.
    s[L_WALL0_LS] = std::min(s[L_WALL0_LS], FromFarEnd(0, kInnerCorner));
    s[L_WALL0_LC] = std::min(s[L_WALL0_LC], FromFarEnd(0, kOuterCorner));
    s[L_WALL1_LS] = std::min(s[L_WALL1_LS], FromFarEnd(1, kInnerCorner));
    s[L_WALL1_LC] = std::min(s[L_WALL1_LC], FromFarEnd(1, kOuterCorner));
}

// ---------------------------------------------------------------------------------------------
// Release of the outline

CPoint2d RbXLWallColumn::ReleaseVertex(LONG index, double dist, CPoint2d* pts)
{
    RbWall* wall = index == kArm0End || index == kArm0EndOther ? m_pWall0 : m_pWall1;
    return ReleaseAlongWall(wall, m_ptPos, index, dist, pts);
}

CPoint2d* RbXLWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    int arm = ArmOf(wall);
    // A wall that is not an arm of this element, or an incomplete outline, yields two zero points.
    if (arm < 0 || !HasVertex(kArm1EndOther))
        return CopyReleased(CPoint2d(0.0, 0.0), CPoint2d(0.0, 0.0), outPts, outCount);
    // The two end vertices of an arm are numbered in succession (1 and 2, 4 and 5), which is what
    // first + 1 relies on.
    LONG first = arm == 0 ? kArm0End : kArm1End;
    return ReleaseArm(*ArmWall(arm), m_ptPos, first, first + 1, dist, outPts, outCount, pts);
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbXLWallColumn::Save(CArchive& ar) const
{
    RbLWallColumn::Save(ar);
    ar << m_dWallAngle;
}

void RbXLWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbXLWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    // The base block must be read first, as Save wrote it, or the angle would be taken from the
    // base's data.
    RbLWallColumn::Load(ar, version);
    double angle;
    ar >> angle;
    m_dWallAngle = angle;
}
