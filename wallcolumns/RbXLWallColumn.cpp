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
    s[0] = WallThickness(*m_pWall0);
    s[1] = WallLength(*m_pWall0);
    s[4] = WallThickness(*m_pWall1);
    s[5] = WallLength(*m_pWall1);
    if (m_nKind == EDGE_CONSTRUCTIONAL) {
        s[2] = s[3] = s[6] = s[7] = kMinLs;
        return;
    }
    int grade = WallColumnSeisGrade(2, m_pWall0, m_pWall1);
    RbStructure* structure = GetStructure();
    int intensity = structure != nullptr ? structure->GetOptions()->m_byIntensity : 0xFF;
    auto rule = tall ? FlangeLcGG : FlangeLcKZ;
    s[3] = rule(grade, intensity, s[0], s[1], s[4], s[5]);
    s[6] = rule(grade, intensity, s[4], s[5], s[0], s[1]);
    s[2] = s[0] > kMinLs ? s[0] : kMinLs;
    s[7] = s[4] > kMinLs ? s[4] : kMinLs;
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
    if (!HasWalls() || !HasVertex(kArm1EndOther))
        return;
    double* s = m_size.d;
    s[2] = std::min(s[2], FromFarEnd(0, kInnerCorner));
    s[3] = std::min(s[3], FromFarEnd(0, kOuterCorner));
    s[7] = std::min(s[7], FromFarEnd(1, kInnerCorner));
    s[6] = std::min(s[6], FromFarEnd(1, kOuterCorner));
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
    if (arm < 0 || !HasVertex(kArm1EndOther))
        return CopyReleased(CPoint2d(0.0, 0.0), CPoint2d(0.0, 0.0), outPts, outCount);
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
    RbLWallColumn::Load(ar, version);
    double angle;
    ar >> angle;
    m_dWallAngle = angle;
}
