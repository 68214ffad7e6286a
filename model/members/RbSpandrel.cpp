/*
 * Holds a spandrel's design steels, its corner points with their story names, and its end nodes,
 * and moves them to and from an archive. Joining, linking and plan angles are passed on to helpers
 * that work on member ends, while the local axes come from the first two corner points. Save and
 * LoadVersion1 share one field order and must be changed together.
 */
#include "model/members/RbSpandrel.h"

#include "model/kit/GeUtils.h"
#include "model/kit/SeisGrade.h"
#include "platform/CArchive.h"

RbSpandrel::RbSpandrel()
    : RbBasic(1), m_dReserved(0.0), m_fTopSteelLeft(0.0f), m_fTopSteelRt(0.0f), m_fBotSteelRt(0.0f),
      m_fBotSteelLeft(0.0f), m_fAVert(-1.0f), m_strClassType("RbSpandrel"), m_nConcreteMat(0)
{
}

RbSpandrel::~RbSpandrel()
{
}

DWORD RbSpandrel::GetSize() const
{
    return GetSizeWord();
}

int RbSpandrel::GetConcreteMat() const
{
    return m_nConcreteMat;
}

void RbSpandrel::SetSeisGrade(CString text, int flag)
{
    // The text is stored whatever it says, but the numeric grade in V 1 changes only for a flag
    // other than 0 and a recognised name; otherwise V 1 keeps its earlier value.
    m_strSeisGrade = text;
    if (flag != 0 && IsSeisGradeName(text))
        SetV(1, static_cast<double>(SeisGradeIndex(text)));
}

// ---- Local axes ----

double RbSpandrel::Axis1Angle() const
{
    // Axis 1 runs in plan from the first corner to the second, heights ignored: (0, 0) to (0,
    // 3000) is a quarter turn. With fewer than two corners the angle is 0.0, so local and global
    // axes coincide.
    if (m_arCornerPoints.GetSize() < 2)
        return 0.0;
    const CPoint3d& c0 = m_arCornerPoints[0];
    const CPoint3d& c1 = m_arCornerPoints[1];
    return LineAngle(CPoint2d(c0.x, c0.y), CPoint2d(c1.x, c1.y), 1);
}

void RbSpandrel::CoordinateGlobal2Local(double& a, double& b, double& c, RbSpandrel* spandrel, int flag)
{
    // A null spandrel leaves the three values unchanged.
    if (spandrel)
        TurnGlobalLocal(a, b, c, spandrel->Axis1Angle(), flag);
}

// ---- Geometry and topology ----

void RbSpandrel::SetSpandrelData(int startNode, int endNode, DWORD size)
{
    SetMemberEnds(*this, startNode, endNode, size);
}

int RbSpandrel::IsLinkedAt(const RbSpandrel& other) const
{
    return SharedNodeOf(*this, other);
}

RbSpandrel& RbSpandrel::LinkWith(const RbSpandrel& other)
{
    ExtendOver(*this, other);
    return *this;
}

double RbSpandrel::AngleBy(const RbAxisNodeMap& map)
{
    return FoldedPlanAngle(*this, map);
}

// ---- Archive ----

void RbSpandrel::Save(CArchive& ar) const
{
    RbBasic::Save(ar);
    // The bottom steels go left first, the reverse of the order the spandrel keeps them in.
    ar << m_fTopSteelLeft << m_fTopSteelRt << m_fBotSteelLeft << m_fBotSteelRt << m_fAVert;
    ar << m_ptStart.x << m_ptStart.y << m_ptEnd.x << m_ptEnd.y;
    ar << m_strLabelStory << m_strSpandrelLabel << m_strClassType << m_dReserved << m_strWarnMsg
       << m_nConcreteMat << m_strSeisGrade;
    // Exactly four corners and four texts; a spandrel that holds fewer writes zeros and empty texts.
    for (int i = 0; i < kCornerCount; ++i) {
        // A spandrel with two corners is written with the last two as zeros, and loads with four.
        CPoint3d corner = i < m_arCornerPoints.GetSize() ? m_arCornerPoints[i] : CPoint3d();
        ar << corner.x << corner.y << corner.z;
    }
    for (int i = 0; i < kCornerCount; ++i)
        ar << (i < m_arCornerStories.GetSize() ? m_arCornerStories[i] : CString());
    m_ends.SaveOffsets(ar);
    m_ends.SaveElevations(ar);
}

void RbSpandrel::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbSpandrel::LoadVersion1(CArchive& ar, WORD version)
{
    // Read into a copy and take it over only once the whole block has been read.
    RbSpandrel loaded(*this);
    // Because loaded began as a copy of this spandrel, members that the block does not hold keep
    // their present values.
    loaded.RbBasic::Load(ar, version);
    ar >> loaded.m_fTopSteelLeft >> loaded.m_fTopSteelRt >> loaded.m_fBotSteelLeft >> loaded.m_fBotSteelRt
       >> loaded.m_fAVert;
    ar >> loaded.m_ptStart.x >> loaded.m_ptStart.y >> loaded.m_ptEnd.x >> loaded.m_ptEnd.y;
    ar >> loaded.m_strLabelStory >> loaded.m_strSpandrelLabel >> loaded.m_strClassType >> loaded.m_dReserved
       >> loaded.m_strWarnMsg >> loaded.m_nConcreteMat >> loaded.m_strSeisGrade;
    // Both arrays are sized before the loops because the elements are read in place.
    loaded.m_arCornerPoints.SetSize(kCornerCount);
    loaded.m_arCornerStories.SetSize(kCornerCount);
    for (int i = 0; i < kCornerCount; ++i) {
        CPoint3d& corner = loaded.m_arCornerPoints[i];
        ar >> corner.x >> corner.y >> corner.z;
    }
    for (int i = 0; i < kCornerCount; ++i)
        ar >> loaded.m_arCornerStories[i];
    loaded.m_ends.LoadOffsets(ar);
    loaded.m_ends.LoadElevations(ar);

    *this = loaded;
}
