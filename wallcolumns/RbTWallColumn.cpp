/*
 * Sizes, reinforces, releases and archives a T-shaped element: two flange arms and a web that meet
 * at m_ptPos. ArmOf turns a wall into an arm, ArmEnds gives that arm's line, and the size and
 * release steps measure or move outline vertices along it. A single wall may run through the
 * junction and fill both flange slots; its two halves are then told apart by the names "start" and
 * "end". Walls must be set, and the outline built, before RecalcSize or ReleaseWall has an effect.
 */
#include "wallcolumns/RbTWallColumn.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"
#include "platform/CArchive.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"
#include "wallcolumns/WallColumnSeisGrade.h"

#include <algorithm>
#include <cmath>

namespace {

const double kHalfPi = 1.5707963267948966;
// How close two directions of a 2-wall T must be to count as one.
const double kSideTolerance = 0.0001;

// Outline vertices the element reads.
enum { kArm1Outer = 0, kArm1Inner = 2, kWebEnd = 3, kArm0Inner = 5, kArm0End = 6 };
// HasVertex(kLastVertex) serves as the test for a complete outline of eight vertices.
const LONG kLastVertex = 7;

// RbStory::GetReleasedVertex gives these same names to a temporary wall to ask for one half of a
// through wall, so the strings must agree in both places.
const char kStartArm[] = "start";
const char kEndArm[] = "end";

}  // namespace

RbTWallColumn::RbTWallColumn()
    : m_pWall0(nullptr), m_pWall1(nullptr), m_pWall2(nullptr)
{
}

// The copy points to the same walls as the original; the walls are not duplicated.
RbTWallColumn::RbTWallColumn(const RbTWallColumn& other)
    : RbShapedWallColumn(other),
      m_size(other.m_size), m_pWall0(other.m_pWall0), m_pWall1(other.m_pWall1), m_pWall2(other.m_pWall2)
{
}

RbTWallColumn::~RbTWallColumn()
{
}

// Null means an empty slot as well as the end of the list. Callers that walk until null therefore
// do not see a wall behind an empty slot.
RbWall* RbTWallColumn::WallItem(LONG i)
{
    return i == 0 ? m_pWall0 : i == 1 ? m_pWall1 : i == 2 ? m_pWall2 : nullptr;
}

// A null argument keeps the wall already in that slot, so this cannot empty one.
void RbTWallColumn::SetWall012(RbWall* wall0, RbWall* wall1, RbWall* wall2)
{
    if (wall0 != nullptr)
        m_pWall0 = wall0;
    if (wall1 != nullptr)
        m_pWall1 = wall1;
    if (wall2 != nullptr)
        m_pWall2 = wall2;
}

// ---------------------------------------------------------------------------------------------
// Arms

int RbTWallColumn::Is2WallT() const
{
    // Compared by name, so two wall objects with one name count as a through wall.
    return m_pWall0 != nullptr && m_pWall1 != nullptr && _mbscmp(m_pWall0->GetName(), m_pWall1->GetName()) == 0;
}

// Arm 0 lies a quarter turn on from the web. With the web at direction 0, arm 0 is at pi/2: a wall
// start seen at pi/2 from the junction gives true, one on the opposite side false. Walls 0 and 2
// must be set.
bool RbTWallColumn::StartSideIsArm0() const
{
    double arm0 = NormalizeAngle(WallDirectionFrom(*m_pWall2, m_ptPos) + kHalfPi);
    double toStart = NormalizeAngle(LineAngle(m_ptPos, m_pWall0->StartPoint(), 1));
    return std::fabs(arm0 - toStart) < kSideTolerance;
}

int RbTWallColumn::ArmOf(RbWall* wall) const
{
    if (wall == nullptr || !HasWalls())
        return kNoArm;
    CString name = wall->GetName();
    if (Is2WallT()) {
        if (_mbscmp(name, kStartArm) == 0)
            return StartSideIsArm0() ? kArm0 : kArm1;
        if (_mbscmp(name, kEndArm) == 0)
            return StartSideIsArm0() ? kArm1 : kArm0;
        // The through wall's own name ends up here too, which is why its halves need the selector
        // names.
        return kWeb;
    }
    if (IsSameWallName(wall, m_pWall0))
        return kArm0;
    if (IsSameWallName(wall, m_pWall1))
        return kArm1;
    if (IsSameWallName(wall, m_pWall2))
        return kWeb;
    return kNoArm;
}

// Gives the two ends of the arm's line, with the wall's offsets applied if shifted is set. A
// through wall has the junction between its ends, so its far end is chosen by side.
void RbTWallColumn::ArmEnds(int arm, bool shifted, CPoint2d& farEnd, CPoint2d& nearEnd) const
{
    if (arm == kWeb || !Is2WallT()) {
        WallJunctionEnds(*ArmWall(arm), m_ptPos, shifted, nearEnd, farEnd);
        return;
    }
    // The arm of the through wall reaches toward the end on its side.
    bool towardStart = (arm == kArm0) == StartSideIsArm0();
    // Arm 0 with the start on its side and arm 1 with the start not on arm 0's side both give the
    // start point.
    farEnd = towardStart ? m_pWall0->StartPoint() : m_pWall0->EndPoint();
    // For a through wall this is the wall's other end, beyond the junction, not the junction
    // itself.
    nearEnd = towardStart ? m_pWall0->EndPoint() : m_pWall0->StartPoint();
    if (shifted) {
        // Both ends move by the start's offset, so the line keeps its direction and length.
        CPoint2d offset = WallStartOffset(*m_pWall0);
        farEnd += offset;
        nearEnd += offset;
    }
}

double RbTWallColumn::ArmDirection(int arm) const
{
    CPoint2d farEnd, nearEnd;
    ArmEnds(arm, false, farEnd, nearEnd);
    if (arm == kWeb || !Is2WallT())
        return NormalizeAngle(LineAngle(nearEnd, farEnd, 1));
    return NormalizeAngle(LineAngle(m_ptPos, farEnd, 1));
}

// The length from the arm's far end back to vertex v, which is the wall left over beyond that
// vertex. On an arm 3000 long without offsets, a vertex 200 from the junction gives 2800. The
// vertex must exist.
double RbTWallColumn::FromFarEnd(int arm, LONG v) const
{
    CPoint2d farEnd, nearEnd;
    ArmEnds(arm, true, farEnd, nearEnd);
    return LengthAlongLine(&GetOutline()[v], &farEnd, &nearEnd);
}

double RbTWallColumn::GetLs(RbWall* wall)
{
    switch (ArmOf(wall)) {
    case kArm0: return m_size.d[T_WALL0_LS];
    case kArm1: return m_size.d[T_WALL1_LS];
    case kWeb: return m_size.d[T_WEB_LS];
    default: return 0.0;
    }
}

double RbTWallColumn::GetLc(RbWall* wall)
{
    switch (ArmOf(wall)) {
    case kArm0: return m_size.d[T_WALL0_LC];
    case kArm1: return m_size.d[T_WALL1_LC];
    case kWeb: return m_size.d[T_WEB_LC];
    default: return 0.0;
    }
}

// The reverse of the selector look-up: from a direction at the junction to the name of that half.
// The angle must already be normalized, since only the wall's directions are normalized here.
CString RbTWallColumn::Get2WallTString(double angle)
{
    if (m_pWall0 == nullptr)
        return "error";
    if (std::fabs(NormalizeAngle(LineAngle(m_ptPos, m_pWall0->StartPoint(), 1)) - angle) < kSideTolerance)
        return kStartArm;
    if (std::fabs(NormalizeAngle(LineAngle(m_ptPos, m_pWall0->EndPoint(), 1)) - angle) < kSideTolerance)
        return kEndArm;
    return "error";
}

// ---------------------------------------------------------------------------------------------
// Computation

double RbTWallColumn::WallsAsw() const
{
    // The through wall of a 2-wall T fills both flange slots; its Asw counts once.
    // The flange pair is summed in single precision, the web's share added in double.
    float flanges = Is2WallT() ? m_pWall0->GetAswValue() : m_pWall1->GetAswValue() + m_pWall0->GetAswValue();
    return static_cast<double>(flanges) + m_pWall2->GetAswValue();
}

double RbTWallColumn::WallsAsv(int tall)
{
    return EdgeAsv(tall, m_nKind, WallsMaxConcreteFc(), WallsMinStirrupFyv());
}

double RbTWallColumn::CalcAs()
{
    // Without its walls the element keeps the stored value, such as one read from an archive.
    if (!HasWalls())
        return m_dAs;
    // The outline is rebuilt here, so the area follows the present sizes.
    double ac = PolygonArea(RecalVertext());
    int grade = WallColumnSeisGrade(3, m_pWall0, m_pWall1, m_pWall2);
    m_dAs = EdgeMinAs(IsTallBuilding(), m_nKind, grade, ac, WallsAsw(), IsStoryReinforce(), this);
    return m_dAs;
}

double RbTWallColumn::CalcAsv()
{
    if (HasWalls())
        m_dAsv = WallsAsv(IsTallBuilding());
    return m_dAsv;
}

// Cuts the stored sizes down to what the walls have room for, measured on the existing outline.
// The flange sizes and the web's lc are adjusted for constrained elements only, the web's ls for
// every kind.
void RbTWallColumn::RecalcSize()
{
    if (!HasWalls() || !HasVertex(kLastVertex))
        return;
    double* s = m_size.d;
    if (m_nKind == EDGE_CONSTRAINED) {
        // Each flange arm: ls and lc within the wall beyond the web's face.
        const struct { int arm; LONG vertex; int ls, lc; } flanges[] = {
            {kArm0, kArm0Inner, T_WALL0_LS, T_WALL0_LC}, {kArm1, kArm1Inner, T_WALL1_LS, T_WALL1_LC}};
        for (const auto& f : flanges) {
            double room = FromFarEnd(f.arm, f.vertex);
            // ls is cut first because lc may not be less than it. With ls 400 and lc 900, a room
            // of 700 gives 400 and 700, and a room of 300 gives 300 for both.
            s[f.ls] = std::min(s[f.ls], room);
            s[f.lc] = std::min(std::max(s[f.lc], s[f.ls]), room);
        }
    }
    // Flanges of different thickness put their inner corners at different distances from the web's
    // far end; the shorter one limits ls.
    double at0 = FromFarEnd(kWeb, kArm0Inner), at1 = FromFarEnd(kWeb, kArm1Inner);
    s[T_WEB_LS] = std::min(s[T_WEB_LS], at0 < at1 ? at0 : at1);
    if (m_nKind == EDGE_CONSTRAINED) {
        // The web's lc spans the thicker flange and the ls just trimmed: flanges of 200 and 250
        // with an ls of 300 give at least 550. The next line then caps it at the flange's outer
        // face.
        s[T_WEB_LC] = std::max(s[T_WEB_LC], std::max(s[T_WALL0_THICK], s[T_WALL1_THICK]) + s[T_WEB_LS]);
        s[T_WEB_LC] = std::min(s[T_WEB_LC], FromFarEnd(kWeb, kArm1Outer));
    }
}

// ---------------------------------------------------------------------------------------------
// Release of the outline

CPoint2d RbTWallColumn::ReleaseVertex(LONG index, double dist, CPoint2d* pts)
{
    // The index is checked only against the element's own outline; an array passed as pts must be
    // long enough for it.
    if (!HasWalls() || (pts == nullptr && !HasVertex(index)))
        return CPoint2d(0.0, 0.0);
    // Vertices 6 and 7 end arm 0, 0 and 1 end arm 1, and the rest move with the web.
    int arm = index == 6 || index == 7 ? kArm0 : index == 0 || index == 1 ? kArm1 : kWeb;
    const CPoint2d& old = pts != nullptr ? pts[index] : GetOutline()[index];
    return MoveReleased(old, ArmDirection(arm), dist, pts != nullptr ? &pts[index] : nullptr);
}

// Moves the two end corners of one arm outward by dist. Given pts, the corners are changed in
// place, so calls for several walls build up one released outline. An unknown wall or incomplete
// outline yields two zero points.
CPoint2d* RbTWallColumn::ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts)
{
    int arm = ArmOf(wall);
    if (arm == kNoArm || !HasVertex(kLastVertex))
        return CopyReleased(CPoint2d(0.0, 0.0), CPoint2d(0.0, 0.0), outPts, outCount);
    // The end corners are neighbours in the outline: 6 and 7, 0 and 1, or 3 and 4 for the web.
    LONG first = arm == kArm0 ? kArm0End : arm == kArm1 ? kArm1Outer : kWebEnd;
    if (!Is2WallT())
        return ReleaseArm(*ArmWall(arm), m_ptPos, first, first + 1, dist, outPts, outCount, pts);
    // The arms of a through wall are released without a limit.
    CPoint2d r0 = ReleaseVertex(first, dist, pts);
    CPoint2d r1 = ReleaseVertex(first + 1, dist, pts);
    return CopyReleased(r0, r1, outPts, outCount);
}

// ---------------------------------------------------------------------------------------------
// Archive

namespace {

// The archive's order of the sizes: the thicknesses, the lengths, the web lc, the flange lc, the web
// ls, then the flange ls.
const int kSavedSizes[T_SIZE_COUNT] = {
    T_WALL0_THICK, T_WALL1_THICK, T_WEB_THICK, T_WALL0_LENGTH, T_WALL1_LENGTH, T_WEB_LENGTH,
    T_WEB_LC, T_WALL0_LC, T_WALL1_LC, T_WEB_LS, T_WALL0_LS, T_WALL1_LS};

// A missing wall is saved as an empty name, which the story's look-up turns back into null on
// loading.
CString NameOf(const RbWall* wall)
{
    return wall != nullptr ? wall->GetName() : CString();
}

}  // namespace

// The order of values is the archive format: LoadVersion1 must read exactly the same sequence.
void RbTWallColumn::Save(CArchive& ar) const
{
    RbWallColumn::Save(ar);
    ar << m_dAs << m_dAsv << m_ptPos.x << m_ptPos.y << m_nKind << m_dAngle;
    for (int index : kSavedSizes)
        ar << m_size.d[index];
    ar << NameOf(m_pWall0) << NameOf(m_pWall1) << NameOf(m_pWall2);
}

void RbTWallColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbTWallColumn::LoadVersion1(CArchive& ar, WORD version)
{
    RbWallColumn::Load(ar, version);
    double as, asv, x, y, angle;
    int kind;
    tagWALLCOL_SIZE_T size;
    CString names[3];
    ar >> as >> asv >> x >> y >> kind >> angle;
    // Uses the same table as Save; reordering it would put the sizes of existing archives into the
    // wrong fields.
    for (int index : kSavedSizes)
        ar >> size.d[index];
    ar >> names[0] >> names[1] >> names[2];
    // Members are set only after the last read has succeeded.
    m_dAs = as;
    m_dAsv = asv;
    m_ptPos.Set(x, y);
    m_nKind = kind;
    m_dAngle = angle;
    m_size = size;
    // Walls are tied by name, ignoring case, so the owner must be set and its walls loaded
    // beforehand. A name not found leaves the slot null, replacing what was there.
    RbStory* story = GetOwner();
    RbWall** slots[3] = {&m_pWall0, &m_pWall1, &m_pWall2};
    for (int i = 0; i < 3; ++i)
        *slots[i] = story != nullptr ? story->GetWallReifBriefByName(names[i]) : nullptr;
}
