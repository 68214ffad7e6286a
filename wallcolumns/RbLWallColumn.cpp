/*
 * Keeps the sizes, steel and outline of a boundary element built from two wall arms that meet at a
 * corner. Queries find their arm by wall name through ArmOf, and the size record is both input and
 * result of RecalcSize. CalcAs draws the outline anew before measuring it, whereas RecalcSize and
 * ReleaseWall read the outline already held, so that must be current when they are called. The
 * walls are borrowed from the owning story, which Load needs to turn the saved names back into
 * pointers.
 */
#include "wallcolumns/RbLWallColumn.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"
#include "wallcolumns/WallColumnSeisGrade.h"

#include <algorithm>

namespace {

// Outline vertices the element reads.
enum { kArm0End = 0, kArm0EndOther = 1, kInnerCorner = 2, kArm1End = 3, kArm1EndOther = 4, kOuterCorner = 5 };
// One more than the highest index, kOuterCorner = 5; the guards pass kOutlineVertices - 1 to
// HasVertex to ask for that last corner.
const LONG kOutlineVertices = 6;
// The archive's order of the sizes.
const int kSavedSizes[L_SIZE_COUNT] = {
    L_WALL1_THICK, L_WALL0_THICK, L_WALL1_LENGTH, L_WALL0_LENGTH, L_WALL0_LC, L_WALL1_LC, L_WALL0_LS, L_WALL1_LS};

}  // namespace

RbLWallColumn::RbLWallColumn()
    : m_pWall0(nullptr), m_pWall1(nullptr)
{
}

RbLWallColumn::RbLWallColumn(const RbLWallColumn& other)
    : RbShapedWallColumn(other), m_size(other.m_size), m_pWall0(other.m_pWall0), m_pWall1(other.m_pWall1)
{
}

RbLWallColumn::~RbLWallColumn()
{
}

RbWall* RbLWallColumn::WallItem(LONG i)
{
    return i == 0 ? m_pWall0 : i == 1 ? m_pWall1 : nullptr;
}

void RbLWallColumn::SetWall01(RbWall* wall0, RbWall* wall1)
{
    if (wall0 != nullptr)
        m_pWall0 = wall0;
    if (wall1 != nullptr)
        m_pWall1 = wall1;
}

int RbLWallColumn::ArmOf(RbWall* wall) const
{
    if (IsSameWallName(wall, m_pWall0))
        return 0;
    if (IsSameWallName(wall, m_pWall1))
        return 1;
    return -1;
}

double RbLWallColumn::GetLs(RbWall* wall)
{
    int arm = ArmOf(wall);
    return arm == 0 ? m_size.d[L_WALL0_LS] : arm == 1 ? m_size.d[L_WALL1_LS] : 0.0;
}

double RbLWallColumn::GetLc(RbWall* wall)
{
    int arm = ArmOf(wall);
    return arm == 0 ? m_size.d[L_WALL0_LC] : arm == 1 ? m_size.d[L_WALL1_LC] : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Computation

double RbLWallColumn::CalcAs()
{
    if (!HasWalls())
        return m_dAs;
    // RecalVertext makes the area follow the present sizes. The wall check has to come first,
    // because WallsAsw dereferences both walls.
    double ac = PolygonArea(RecalVertext());
    int grade = WallColumnSeisGrade(2, m_pWall0, m_pWall1);
    m_dAs = EdgeMinAs(IsTallBuilding(), m_nKind, grade, ac, WallsAsw(), IsStoryReinforce(), this);
    return m_dAs;
}

double RbLWallColumn::CalcAsv()
{
    if (!HasWalls())
        return m_dAsv;
    m_dAsv = WallsAsv(IsTallBuilding());
    return m_dAsv;
}

double RbLWallColumn::WallsAsw() const
{
    // The sum is rounded to float before it widens to double, as in RbOLWallColumn::CalcAs;
    // keeping it in double could shift As in the last digits.
    float asw = m_pWall0->GetAswValue() + m_pWall1->GetAswValue();
    return asw;
}

double RbLWallColumn::WallsAsv(int tall)
{
    RbWall* concrete = m_pWall0->GetConcreteMat() > m_pWall1->GetConcreteMat() ? m_pWall0 : m_pWall1;
    return EdgeAsv(tall, m_nKind, WallConcreteFc(*concrete), WallsMinStirrupFyv());
}

double RbLWallColumn::FromFarEnd(int arm, LONG v)
{
    CPoint2d nearEnd, farEnd;
    // The distance runs from the far end towards the junction, so it is the wall left beyond the
    // vertex: on a 5000 mm arm, a vertex 300 mm short of the near end gives 4700.
    WallJunctionEnds(*ArmWall(arm), m_ptPos, true, nearEnd, farEnd);
    return LengthAlongLine(&GetOutline()[v], &farEnd, &nearEnd);
}

void RbLWallColumn::RecalcSize()
{
    if (!HasWalls() || !HasVertex(kOutlineVertices - 1))
        return;
    // For each arm ls is capped first, because the floor of lc is built on it, and the cap on lc
    // comes last, so it wins over the floor. With ls 400, lc 400, wall1 200 thick and 350 and 550
    // mm beyond the inner and outer corners, ls becomes 350 and lc 550; with only 500 beyond the
    // outer corner, lc ends at 500.
    double* s = m_size.d;
    s[L_WALL0_LS] = std::min(s[L_WALL0_LS], FromFarEnd(0, kInnerCorner));
    s[L_WALL0_LC] = std::max(s[L_WALL0_LC], s[L_WALL0_LS] + s[L_WALL1_THICK]);
    s[L_WALL0_LC] = std::min(s[L_WALL0_LC], FromFarEnd(0, kOuterCorner));
    s[L_WALL1_LS] = std::min(s[L_WALL1_LS], FromFarEnd(1, kInnerCorner));
    s[L_WALL1_LC] = std::max(s[L_WALL1_LC], s[L_WALL1_LS] + s[L_WALL0_THICK]);
    s[L_WALL1_LC] = std::min(s[L_WALL1_LC], FromFarEnd(1, kOuterCorner));
}

// ---------------------------------------------------------------------------------------------
// Release of the outline

CPoint2d RbLWallColumn::ReleaseVertex(LONG index, double dist, CPoint2d* pts)
{
    RbWall* wall = index == kArm0End || index == kArm0EndOther ? m_pWall0 : m_pWall1;
    return ReleaseAlongWall(wall, m_ptPos, index, dist, pts);
}

CPoint2d* RbLWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    int arm = ArmOf(wall);
    // Two points at the origin stand in for the released corners when there is nothing to move.
    if (arm < 0 || !HasVertex(kOutlineVertices - 1))
        return CopyReleased(CPoint2d(0.0, 0.0), CPoint2d(0.0, 0.0), outPts, outCount);
    // Passing first + 1 relies on the two corners of a free end being numbered in sequence: 0 and
    // 1, or 3 and 4.
    LONG first = arm == 0 ? kArm0End : kArm1End;
    return ReleaseArm(*ArmWall(arm), m_ptPos, first, first + 1, dist, outPts, outCount, pts);
}

// ---------------------------------------------------------------------------------------------
// Archive

void RbLWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    ar << m_dAs << m_dAsv << m_ptPos.x << m_ptPos.y << m_nKind << m_dAngle;
    for (int index : kSavedSizes)
        ar << m_size.d[index];
    // A missing wall is written as an empty name, so the block keeps the same number of fields.
    ar << (m_pWall0 != nullptr ? m_pWall0->GetName() : CString());
    ar << (m_pWall1 != nullptr ? m_pWall1->GetName() : CString());
}

void RbLWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbLWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    // The block goes into locals first, so a read that throws part way leaves these fields
    // unchanged.
    double as, asv, x, y, angle;
    int kind;
    tagWALLCOL_SIZE_L size;
    CString name0, name1;
    ar >> as >> asv >> x >> y >> kind >> angle;
    // The first double belongs in slot 4 and the second in slot 0. Reading in memory order would
    // give wall0 the thickness of wall1.
    for (int index : kSavedSizes)
        ar >> size.d[index];
    ar >> name0 >> name1;
    m_dAs = as;
    m_dAsv = asv;
    m_ptPos.Set(x, y);
    m_nKind = kind;
    m_dAngle = angle;
    m_size = size;
    // The names are resolved once, here, so the story must already hold its walls. If either is
    // not found, the loaded As and Asv stand, since CalcAs and CalcAsv then return them as they
    // are.
    RbStory* story = GetOwner();
    m_pWall0 = story != nullptr ? story->GetWallReifBriefByName(name0) : nullptr;
    m_pWall1 = story != nullptr ? story->GetWallReifBriefByName(name1) : nullptr;
}
