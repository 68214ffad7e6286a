#include "model/members/RbWall.h"

#include "model/kit/GeUtils.h"
#include "model/kit/SeisGrade.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"

#include <cmath>
#include <cstring>

namespace {

const double kPi = 3.14159265358979323846;
const double kOneDegree = kPi / 180.0;
const int kOffsetBytes = 6 * static_cast<int>(sizeof(double));

} // namespace

RbWall::RbWall()
    : RbBasic(1), m_fAsw(0.0f), m_fHAsw(0.0f), m_fShrZoneLeft(0.0f), m_fShrZoneRt(0.0f),
      m_strClassType("RbWall"), m_nConcreteMat(0), m_nRelToUp(-1)
{
    m_arCorners.SetSize(kCornerCount);
}

RbWall::RbWall(const RbWall& other) : RbWall()
{
    *this = other;
    m_nConcreteMat = other.GetConcreteMat();
    m_strWarnMsg.Empty();
}

RbWall::~RbWall()
{
}

// ---- Grades ----

int RbWall::GetConcreteMat() const
{
    return m_nConcreteMat;
}

void RbWall::GetRebarDegree(BYTE& degree1, BYTE& degree2)
{
    const RbStructure* structure = GetOwner() ? GetOwner()->GetOwner() : nullptr;
    if (structure == nullptr)
        return;
    for (int i = 0; i < structure->m_arSections.GetSize(); ++i) {
        const CSectionRecord* record = structure->m_arSections[i];
        if (record && _mbsicmp(record->GetSectionName().c_str(), m_strSectionName.c_str()) == 0) {
            record->GetRebarDegree(degree1, degree2);
            return;
        }
    }
}

void RbWall::SetSeisGrade(CString text, int flag)
{
    m_strSeisGrade = text;
    if (flag != 0)
        SetV(1, static_cast<double>(SeisGradeIndex(text)));
}

// ---- Elevations and offsets ----

void RbWall::GetGlobalOffset(double* out, LONG n)
{
    // Callers size out for all six offsets; a larger n must not read past them.
    if (out == nullptr || n <= 0)
        return;
    int bytes = n < kOffsetBytes ? static_cast<int>(n) : kOffsetBytes;
    std::memcpy(out, m_ends.dGlobalOffset, static_cast<size_t>(bytes));
}

// ---- Local axes ----

void RbWall::SetWallPointData(CPoint2d* points, int n)
{
    if (points == nullptr || (n != 1 && n != 2))
        return;
    m_ptWall1 = points[0];
    if (n == 2)
        m_ptWall2 = points[1];
}

CPoint2d RbWall::GetWallPoint(int i) const
{
    if (i == 0)
        return m_ptWall1;
    if (i == 1)
        return m_ptWall2;
    return CPoint2d(0.0, 0.0);
}

double RbWall::Axis1Angle() const
{
    // Coincident wall points give direction 0: the axes of a wall without local-axis data.
    return LineAngle(m_ptWall1, m_ptWall2, 1);
}

void RbWall::CoordinateGlobal2Local(double& a, double& b, double& c, RbWall* wall, int flag)
{
    if (wall)
        TurnGlobalLocal(a, b, c, wall->Axis1Angle(), flag);
}

// ---- Geometry and topology ----

void RbWall::SetWallData(int startNode, int endNode, int size)
{
    SetMemberEnds(*this, startNode, endNode, static_cast<DWORD>(size));
}

void RbWall::SetPosPoint()
{
    m_arCorners.RemoveAll();
    if (m_ptStart == m_ptEnd) {
        // No direction to build an outline along: a degenerate outline at the point, not NaN corners.
        for (int i = 0; i < kCornerCount; ++i)
            m_arCorners.Add(m_ptStart);
        return;
    }
    double h = Thickness() / 2.0;
    double a = m_ptStart.AngleTo(m_ptEnd) + kPi / 2.0;
    CVector2d u(h * std::cos(a), h * std::sin(a));
    CVector2d minusU(-u.x, -u.y);
    m_arCorners.Add(m_ptStart + u);
    m_arCorners.Add(m_ptStart + minusU);
    m_arCorners.Add(m_ptEnd + minusU);
    m_arCorners.Add(m_ptEnd + u);
}

int RbWall::IsLinkedAt(const RbWall& other) const
{
    return SharedNodeOf(*this, other);
}

RbWall& RbWall::LinkWith(const RbWall& other)
{
    ExtendOver(*this, other);
    return *this;
}

double RbWall::AngleBy(const RbAxisNodeMap& map)
{
    return FoldedPlanAngle(*this, map);
}

double RbWall::GetSprtWidth(double angle)
{
    // A wall is seen along its length from either of its two directions, whichever way it was drawn
    // and whatever turn the caller's angle carries: fold the difference into (-pi, pi] first.
    double w = LineAngle(m_ptStart, m_ptEnd, 1);
    double d = std::fmod(angle - w, 2.0 * kPi);
    if (d > kPi) d -= 2.0 * kPi;
    if (d <= -kPi) d += 2.0 * kPi;
    if (std::fabs(d) < kOneDegree || std::fabs(d) > kPi - kOneDegree)
        return PointDistance(m_ptStart, m_ptEnd);
    return Thickness();
}

// ---- Archive ----

void RbWall::Save(CArchive& ar) const
{
    RbBasic::Save(ar);
    ar << m_fAsw << m_fHAsw << m_fShrZoneLeft << m_fShrZoneRt;
    ar << m_ptStart.x << m_ptStart.y << m_ptEnd.x << m_ptEnd.y;
    ar << m_strClassType;
    // The layout holds exactly four corners; missing ones are written as (0, 0).
    for (int i = 0; i < kCornerCount; ++i) {
        CPoint2d corner = i < m_arCorners.GetSize() ? m_arCorners[i] : CPoint2d();
        ar << corner.x << corner.y;
    }
    ar << m_strPierName << m_strWarnMsg << m_nConcreteMat << m_strSeisGrade << m_strSectionName;
    m_ends.SaveOffsets(ar);
    ar << m_ptWall1.x << m_ptWall1.y << m_ptWall2.x << m_ptWall2.y;
    m_ends.SaveElevations(ar);
}

void RbWall::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbWall::LoadVersion1(CArchive& ar, WORD version)
{
    // Read into a copy and take it over only once the whole block has been read.
    RbWall loaded(*this);
    loaded.RbBasic::Load(ar, version);
    ar >> loaded.m_fAsw >> loaded.m_fHAsw >> loaded.m_fShrZoneLeft >> loaded.m_fShrZoneRt;
    ar >> loaded.m_ptStart.x >> loaded.m_ptStart.y >> loaded.m_ptEnd.x >> loaded.m_ptEnd.y;
    ar >> loaded.m_strClassType;
    loaded.m_arCorners.SetSize(kCornerCount);
    for (int i = 0; i < kCornerCount; ++i) {
        CPoint2d corner;
        ar >> corner.x >> corner.y;
        loaded.m_arCorners[i] = corner;
    }
    ar >> loaded.m_strPierName >> loaded.m_strWarnMsg >> loaded.m_nConcreteMat >> loaded.m_strSeisGrade
       >> loaded.m_strSectionName;
    loaded.m_ends.LoadOffsets(ar);
    ar >> loaded.m_ptWall1.x >> loaded.m_ptWall1.y >> loaded.m_ptWall2.x >> loaded.m_ptWall2.y;
    loaded.m_ends.LoadElevations(ar);

    *this = loaded;
}
