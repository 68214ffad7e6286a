/*
 * Answers questions about one column of a story: its outline in plan, its steel areas, its stirrup
 * ratio, and its archived form. Sizes travel as one packed word of two 16-bit halves, and a high
 * half of 0 marks a circle whose diameter is the low half. Geometry calls find the node and the
 * section records through the owning story and its structure, so they need the column to be placed
 * in both. The stirrup ratio is worked out on first request and kept behind a stale flag, so its
 * inputs must be set before that.
 */
#include "model/members/RbColumn.h"

#include "model/kit/GeUtils.h"
#include "model/kit/MaterialTables.h"
#include "model/members/UnsetValue.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
const double kQuarterPi = kPi / 4.0;
// This and the two values below are 3, 5 and 7 times kQuarterPi; GetSprtWidth uses them as sector
// bounds.
const double kThreeQuarterPi = 2.356194490192345;
const double kFiveQuarterPi = 3.9269908169872414;
const double kSevenQuarterPi = 5.497787143782138;

// A size word of 0x025801F4 splits into low half 500 and high half 600.
WORD LowHalf(DWORD size) { return static_cast<WORD>(size & 0xFFFF); }
WORD HighHalf(DWORD size) { return static_cast<WORD>(size >> 16); }

// The count goes first because LoadRecords sizes its array from it before reading any value.
void SaveRecords(CArchive& ar, const CArray<float, float>& records)
{
    ar << static_cast<int>(records.GetSize());
    for (int i = 0; i < records.GetSize(); ++i)
        ar << records[i];
}

void LoadRecords(CArchive& ar, CArray<float, float>& records)
{
    int count = ar.ReadArrayCount(4);
    records.SetSize(count);
    for (int i = 0; i < count; ++i)
        ar >> records[i];
}

// The largest record, starting from 0.0: no records, or only negative ones, give 0.0.
float LargestRecord(const CArray<float, float>& records)
{
    float largest = 0.0f;
    for (int i = 0; i < records.GetSize(); ++i) {
        if (records[i] > largest)
            largest = records[i];
    }
    return largest;
}

} // namespace

RbColumn::RbColumn()
    : RbBasic(kReinCount), m_nCornerFlag(0), m_dRelElevBottom(RB_UNSET_DOUBLE), m_dRelElevTop(RB_UNSET_DOUBLE),
      m_byType(0), m_nUpperNode(0), m_dAngle(0.0), m_dOffsetX(0.0), m_dOffsetY(0.0), m_dAsForCircle(0.0),
      m_nRelToUp(-1), m_dRowDens(0.0), m_nSeismicIntensity(kIntensityUnset), m_bRowDensStale(1)
{
    AllocRein(0);
}

RbColumn::RbColumn(const RbColumn& other) : RbColumn()
{
    *this = other;
    // A copy stands where the original stands and answers its stirrup ratio, but is not designed:
    // the design records, the messages, the corner flag and the As of a circle start as a new
    // column's.
    m_nCornerFlag = 0;
    m_arAscRecs.RemoveAll();
    m_arAsmRecs.RemoveAll();
    m_strWarnMsg.Empty();
    m_strErrMsg.Empty();
    m_dAsForCircle = 0.0;
}

RbColumn::~RbColumn()
{
}

// ---- Placement ----

void RbColumn::SetOffsetData(double x, double y)
{
    m_dOffsetX = x;
    m_dOffsetY = y;
    // The member base keeps whole numbers: 12.7 becomes 12 and -12.7 becomes -12. GetB1, GetH1 and
    // IsIdentical work with these, while GetOffsetData returns the untruncated pair.
    CSize truncated(static_cast<int>(x), static_cast<int>(y));
    GetOffset(0) = truncated;
    GetOffset(1) = truncated;
}

void RbColumn::GetRelElevation(double* bottom, double* top) const
{
    if (bottom)
        *bottom = m_dRelElevBottom;
    if (top)
        *top = m_dRelElevTop;
}

// ---- Design values ----

float RbColumn::GetAscNum() const
{
    return LargestRecord(m_arAscRecs);
}

float RbColumn::GetAsmNum() const
{
    return LargestRecord(m_arAsmRecs);
}

float RbColumn::GetAsx() const
{
    // The low byte of the pattern is the bar count of an x side, both corners included. With 4
    // bars, a middle bar of 3.0 and a corner bar of 5.0 the side has 3.0 × 2 + 2 × 5.0 = 16.0.
    int nx = GetPattern() & 0xFF;
    return GetAsmNum() * static_cast<float>(nx - 2) + 2.0f * GetAscNum();
}

float RbColumn::GetAsy() const
{
    // The y count sits in the second byte: pattern 0x0504 means 4 bars along x and 5 along y,
    // which with the same bars gives 3.0 × 3 + 10.0 = 19.0.
    int ny = (GetPattern() >> 8) & 0xFF;
    return GetAsmNum() * static_cast<float>(ny - 2) + 2.0f * GetAscNum();
}

float RbColumn::GetReinAs() const
{
    // Doubling both sides counts each corner bar twice, so four are taken off again: sides of 16
    // and 19 with a corner bar of 5 give 70 - 20 = 50.
    return static_cast<float>(2.0 * (GetRein(0) + GetRein(1)) - 4.0 * GetRein(2));
}

CString RbColumn::LatReinfOfSection() const
{
    const RbStructure* structure = GetOwner() ? GetOwner()->GetOwner() : nullptr;
    if (structure == nullptr)
        return CString();
    for (int i = 0; i < structure->m_arSections.GetSize(); ++i) {
        const CSectionRecord* record = structure->m_arSections[i];
        // Names match without regard to case, and the first match ends the search even when its
        // text is empty.
        if (record && _mbsicmp(record->GetSectionName().c_str(), m_strSecID.c_str()) == 0)
            return record->GetLatReinf();
    }
    return CString();
}

void RbColumn::CalcRowDens()
{
    if (m_bRowDensStale == 0)
        return;
    double n = GetAxialFactor();
    BYTE degree = 0, stirrupDegree = 0;
    GetRebarDegree(degree, stirrupDegree);
    int concrete = GetConcreteMat();
    // The smaller of the two values governs, whichever direction it belongs to.
    double lambda = GetV(2) < GetV(3) ? GetV(2) : GetV(3);
    // Truncation comes before the range test, so 4.7 counts as grade 4 and 0.9 as 0, which is
    // rejected.
    int grade = static_cast<int>(GetV(1));
    if (grade < 1 || grade > 4) {
        m_dRowDens = 0.0;
        return;
    }
    if (m_strSecID.IsEmpty()) {
        m_dRowDens = -1.0;
        return;
    }
    m_dRowDens = CalcMinRowDens(n, concrete, stirrupDegree, lambda, 1, grade, m_byType, LatReinfOfSection(),
                                m_nSeismicIntensity);
    // Cleared only after a full calculation; the early returns above leave the flag set so that a
    // later call tries again. The setters of this class do not set it again.
    m_bRowDensStale = 0;
}

double RbColumn::GetRowDens()
{
    CalcRowDens();
    return m_dRowDens;
}

// ---- Section and outline ----

BYTE RbColumn::GetSectionType() const
{
    DWORD word = GetSizeWord();
    // A low half other than 0 means the column has its own size. With a low half of 0 the high
    // half is an index into the section records instead: 0x00030000 selects record 3.
    if (LowHalf(word) != 0)
        return HighHalf(word) != 0 ? 1 : 2;
    const RbStructure* structure = GetOwner() ? GetOwner()->GetOwner() : nullptr;
    int index = HighHalf(word);
    if (structure == nullptr || index >= structure->m_arSections.GetSize())
        return 0;
    return static_cast<BYTE>(structure->m_arSections[index]->GetSectionType());
}

int RbColumn::GetContourLine(CPoint2d*& points, int* count)
{
    DWORD word = GetSizeWord();
    int a, b;
    if (LowHalf(word) != 0) {
        // Halves are whole numbers, so a side of 505 yields corners at 252 and an outline one unit
        // narrower.
        a = LowHalf(word) / 2;
        b = HighHalf(word) / 2;
    } else {
        DWORD packed = GetSize();
        a = HighHalf(packed) / 2;
        b = LowHalf(packed) / 2;
    }
    // The corners run around the rectangle from (-a, -b), so consecutive points form its edges;
    // PtInPolygon relies on that order.
    points = new CPoint2d[kContourCount];
    points[0].Set(-a, -b);
    points[1].Set(-a, b);
    points[2].Set(a, b);
    points[3].Set(a, -b);
    if (count)
        *count = kContourCount;
    return kContourCount;
}

int RbColumn::GetB1(int* b1, int* b2)
{
    int high = HighHalf(GetSize());
    // The offset moves the node off the middle: with a high half of 600 and an offset of 50, b1 is
    // 250 and b2 is 350. b2 is taken as the remainder, so the two add up to the full side even
    // when it is odd.
    int value = high / 2 - GetOffset(0).cx;
    if (b1)
        *b1 = value;
    if (b2)
        *b2 = high - value;
    return value;
}

int RbColumn::GetH1(int* h1, int* h2)
{
    int low = LowHalf(GetSize());
    int value = low / 2 - GetOffset(0).cy;
    if (h1)
        *h1 = value;
    if (h2)
        *h2 = low - value;
    return value;
}

double RbColumn::GetSprtWidth(double direction)
{
    double d = NormalizeAngle(m_dAngle - direction);
    DWORD size = GetSize();
    // Both comparisons are strict, so a member at exactly 45 degrees gets the low half. For a
    // column at 90 degrees and a member at 0 the difference is 90 degrees, which is across.
    bool across = (d > kQuarterPi && d < kThreeQuarterPi) || (d > kFiveQuarterPi && d < kSevenQuarterPi);
    // A circle has no high half, so its diameter is the width in each direction.
    if (across && HighHalf(size) != 0)
        return HighHalf(size);
    return LowHalf(size);
}

const CPoint2d* RbColumn::NodePoint(CPoint2d& out) const
{
    const RbStructure* structure = GetOwner() ? GetOwner()->GetOwner() : nullptr;
    // The result is either null or the address of the caller's own out, so it lives only as long
    // as that variable.
    if (structure == nullptr || !structure->m_mapAxisNode.GetPointOfId(GetNode(), &out))
        return nullptr;
    return &out;
}

int RbColumn::PtInPolygon(CPoint2d point)
{
    CPoint2d node;
    if (NodePoint(node) == nullptr)
        return 0;
    DWORD size = GetSize();
    // A circle needs no outline or turn. The radius is a whole number and the limit is strict:
    // with diameter 500 a point 250 away is outside.
    if (HighHalf(size) == 0)
        return PointDistance(point, node) < LowHalf(size) / 2 ? 1 : 0;

    CPoint2d* contour = nullptr;
    int count = GetContourLine(contour, nullptr);
    CPolygon2d polygon;
    for (int i = 0; i < count; ++i) {
        // The corner is moved to the node first and then turned about it; turning about the node
        // before the move would put the outline elsewhere.
        CPoint2d corner = contour[i] + node;
        corner.Rotate(m_dAngle, node);
        polygon.Add(corner);
    }
    delete[] contour;
    return PointInPolygon(&point, polygon, true, 1e-6);
}

bool RbColumn::GetOutlineBound(CPoint2d& centre, double& radius)
{
    if (NodePoint(centre) == nullptr)
        return false;
    // The outline is turned about the node, which keeps each corner's distance from it; the margin
    // covers the edge tolerance and the rounding of the turn.
    const double margin = 1.0;
    DWORD size = GetSize();
    if (HighHalf(size) == 0) {
        // Divides by 2.0, not 2, so that the bound is never smaller than the whole-number radius
        // PtInPolygon uses.
        radius = LowHalf(size) / 2.0 + margin;
        return true;
    }
    CPoint2d* contour = nullptr;
    int count = GetContourLine(contour, nullptr);
    double reach = 0.0;
    for (int i = 0; i < count; ++i)
        reach = std::fmax(reach, std::hypot(contour[i].x, contour[i].y));
    delete[] contour;
    radius = reach + margin;
    return true;
}

void RbColumn::GetLocalAxisAngle(double* a1, double* a2, double* a3)
{
    if (a1)
        *a1 = 0.0;
    if (a2)
        *a2 = m_dAngle;
    if (a3)
        *a3 = m_dAngle + kPi / 2.0;
}

void RbColumn::CoordinateGlobal2Local(double& x, double& y, RbColumn* column, int flag)
{
    if (column == nullptr)
        return;
    const CPoint2d origin(0.0, 0.0);
    // The turn is done in polar form, length kept and angle shifted. At a column angle of 90
    // degrees, (1, 0) becomes (0, -1) with flag 1 and (0, 1) with flag 0, up to rounding.
    double r = PointDistance(origin, CPoint2d(x, y));
    double theta = LineAngle(origin, CPoint2d(x, y), 1);
    theta += flag != 0 ? -column->m_dAngle : column->m_dAngle;
    x = r * std::cos(theta);
    y = r * std::sin(theta);
}

// ---- Comparison ----

int RbColumn::IsIdentical(const RbColumn* other, unsigned char*)
{
    if (other == nullptr)
        return 0;
    return GetOffset(0) == other->GetOffset(0) && GetSize() == other->GetSize() &&
                   static_cast<int>(GetV(1)) == static_cast<int>(other->GetV(1))
               ? 1
               : 0;
}

int RbColumn::IsRebarDegreeEqual(RbColumn* other)
{
    if (other == nullptr)
        return 0;
    BYTE a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    GetRebarDegree(a1, a2);
    other->GetRebarDegree(b1, b2);
    // Both the bar degree and the stirrup degree have to agree.
    return a1 == b1 && a2 == b2 ? 1 : 0;
}

// ---- Archive ----

void RbColumn::Save(CArchive& ar) const
{
    // The order of the fields here is the file layout, so a change must be mirrored in
    // LoadVersion1.
    RbBasic::Save(ar);
    ar << m_byType << m_nUpperNode << m_dAngle << m_dOffsetX << m_dOffsetY;
    ar << m_strSecID << m_strWarnMsg << m_strErrMsg;
    ar << m_dAsForCircle << m_dRelElevBottom << m_dRelElevTop << m_nCornerFlag;
    SaveRecords(ar, m_arAscRecs);
    SaveRecords(ar, m_arAsmRecs);
}

void RbColumn::Load(CArchive& ar, WORD version)
{
    LoadVersion1(ar, version);
}

void RbColumn::LoadVersion1(CArchive& ar, WORD version)
{
    // Read into a new column and take it over only once the whole block has been read.
    RbColumn loaded;
    loaded.SetOwner(GetOwner());
    loaded.RbBasic::Load(ar, version);
    ar >> loaded.m_byType >> loaded.m_nUpperNode >> loaded.m_dAngle >> loaded.m_dOffsetX >> loaded.m_dOffsetY;
    ar >> loaded.m_strSecID >> loaded.m_strWarnMsg >> loaded.m_strErrMsg;
    ar >> loaded.m_dAsForCircle >> loaded.m_dRelElevBottom >> loaded.m_dRelElevTop >> loaded.m_nCornerFlag;
    LoadRecords(ar, loaded.m_arAscRecs);
    LoadRecords(ar, loaded.m_arAsmRecs);

    *this = loaded;
}
