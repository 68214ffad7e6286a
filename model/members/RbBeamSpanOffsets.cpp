// Joint offsets, local axes and relative elevations of a beam span. Local axis 1 runs along the span,
// folded into the half-plane x >= 0; axis 2 is the global Z axis; axis 3 lies in plan at axis 1 - pi/2.
#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/UnsetValue.h"
#include "model/kit/GeUtils.h"
#include "model/structure/RbAxisNodeMap.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// Lets directions close to a global axis take the exact branches, where coordinates are only
// swapped or negated.
bool NearAngle(double theta, double reference)
{
    return IsDoubleEqualRel(theta, reference, 0.1, 0.00001);
}

// Axis 1 points into the half-plane x >= 0 whichever way the span runs.
double FoldedDirection(double theta)
{
    // A direction of 135 degrees becomes -45 and 200 becomes 20, while 300 stays, as it already
    // points towards positive x. Exactly 90 and 270 degrees are left unchanged.
    return (theta > kPi / 2 && theta < 3 * kPi / 2) ? theta - kPi : theta;
}

// The six values are two independent triples, one for each end of the span.
void Turn(double values[6], RbBeamSpan* span, int toLocal)
{
    RbBeamSpan::CoordinateGlobal2Local(values[0], values[1], values[2], span, toLocal);
    RbBeamSpan::CoordinateGlobal2Local(values[3], values[4], values[5], span, toLocal);
}

}  // namespace

double RbBeamSpan::PlanDirection() const
{
    CPoint2d start, end;
    GetEndPoints(start, end, false);
    return LineAngle(start, end, 1);
}

// Converts in both directions: a nonzero toLocal turns global into local, zero turns local into
// global. A null span counts as running along global X.
void RbBeamSpan::CoordinateGlobal2Local(double& a, double& b, double& c, RbBeamSpan* span, int toLocal)
{
    const double theta = span != nullptr ? span->PlanDirection() : 0.0;
    // The inputs are copied first because a, b and c are overwritten while the others are still
    // needed.
    const double x = a, y = b, z = c;
    // Directions 0 and 180 degrees share a branch because folding makes axis 1 global +X for both.
    // Global (1, 2, 3) becomes local (1, 3, -2), and the inverse restores it.
    if (NearAngle(theta, 0.0) || NearAngle(theta, 2 * kPi) || NearAngle(theta, kPi)) {
        if (toLocal) { a = x; b = z; c = -y; }
        else { a = x; b = -z; c = y; }
        return;
    }
    if (NearAngle(theta, kPi / 2)) {
        if (toLocal) { a = y; b = z; c = x; }
        else { a = z; b = x; c = y; }
        return;
    }
    // 270 degrees is not folded onto 90: axis 1 is global -Y here and axis 3 is -X, so both signs
    // differ from the branch above.
    if (NearAngle(theta, 3 * kPi / 2)) {
        if (toLocal) { a = -y; b = z; c = -x; }
        else { a = -z; b = -x; c = y; }
        return;
    }
    const double phi = FoldedDirection(theta);
    const CPoint2d origin(0.0, 0.0);
    // Projects the plan vector on axes 1 and 3. At phi = 45 degrees, global (1, 0) has alpha = 0
    // and gives about 0.707 on both.
    if (toLocal) {
        const CPoint2d p(x, y);
        const double r = PointDistance(p, origin), alpha = LineAngle(origin, p, 1);
        a = r * std::cos(alpha - phi);
        b = z;
        c = -r * std::sin(alpha - phi);
    } else {
        // Axes 1 and 3 span the plan, so the first and third local values form the vector to turn
        // back; the second is the global height.
        const CPoint2d p(x, z);
        const double r = PointDistance(p, origin), alpha = LineAngle(origin, p, 1);
        a = r * std::cos(phi - alpha);
        b = r * std::sin(phi - alpha);
        c = y;
    }
}

// The system name is compared without case everywhere, as ETABS may write it either way.
bool RbBeamSpan::IsLocalSystem() const
{
    return m_strJtOffCSys.CompareNoCase("Local") == 0;
}

bool RbBeamSpan::IsGlobalSystem() const
{
    return m_strJtOffCSys.CompareNoCase("Global") == 0;
}

// Expects values already in the span's own offset system, and hands them on to the pieces after
// storing.
void RbBeamSpan::StoreJtOffsets(const double values[6])
{
    for (int i = 0; i < 6; ++i)
        m_dJtOffset[i] = values[i];
    UpdateOffsets();
}

// Takes global values and turns them only if the span stores local ones, so the system name must
// be set before this call. SetJtOffsetDataLocal is the mirror image.
void RbBeamSpan::SetJtOffsetData(double xi, double yi, double zi, double xj, double yj, double zj)
{
    double values[6] = {xi, yi, zi, xj, yj, zj};
    if (IsLocalSystem())
        Turn(values, this, 1);
    StoreJtOffsets(values);
}

void RbBeamSpan::SetJtOffsetDataLocal(double ai, double bi, double ci, double aj, double bj, double cj)
{
    double values[6] = {ai, bi, ci, aj, bj, cj};
    if (IsGlobalSystem())
        Turn(values, this, 0);
    StoreJtOffsets(values);
}

void RbBeamSpan::SetPlOffsetData(double xi, double yi, double zi, double xj, double yj, double zj)
{
    double values[6] = {xi, yi, zi, xj, yj, zj};
    Turn(values, this, 1);
    StoreJtOffsets(values);
}

void RbBeamSpan::GetJtOffsetData(double& xi, double& yi, double& zi, double& xj, double& yj, double& zj) const
{
    double* out[6] = {&xi, &yi, &zi, &xj, &yj, &zj};
    ReadJtOffsets(out, IsLocalSystem(), 0);
}

void RbBeamSpan::GetJtOffsetDataLocal(double& ai, double& bi, double& ci, double& aj, double& bj,
                                      double& cj) const
{
    double* out[6] = {&ai, &bi, &ci, &aj, &bj, &cj};
    ReadJtOffsets(out, IsGlobalSystem(), 1);
}

// Turns a copy, so the stored offsets stay as they are. The const_cast only satisfies the
// parameter type; the conversion just reads the span's direction.
void RbBeamSpan::ReadJtOffsets(double* out[6], bool turn, int toLocal) const
{
    double values[6];
    for (int i = 0; i < 6; ++i)
        values[i] = m_dJtOffset[i];
    if (turn)
        Turn(values, const_cast<RbBeamSpan*>(this), toLocal);
    for (int i = 0; i < 6; ++i)
        *out[i] = values[i];
}

void RbBeamSpan::GetPlOffsetData(double&, double&, double&, double&, double&, double&) const
{
}

void RbBeamSpan::UpdateOffsets()
{
    if (m_pContainer == nullptr || !m_pContainer->IsSplit())
        return;
    const double* v = m_dJtOffset;
    SpanArray& pieces = m_pContainer->GetPieces();
    for (int i = 0; i < pieces.GetSize(); ++i) {
        RbBeamSpan* piece = pieces[i];
        // Only pieces bearing the span's own name take its offsets; one that BreakBeamSpan
        // renamed, such as B1(2), is passed over.
        if (piece->GetName() != GetName())
            continue;
        // The setter is chosen by this span's system, and the piece converts if its own differs.
        // Its setter calls UpdateOffsets again, so nested pieces follow.
        if (IsLocalSystem())
            piece->SetJtOffsetDataLocal(v[0], v[1], v[2], v[3], v[4], v[5]);
        else
            piece->SetJtOffsetData(v[0], v[1], v[2], v[3], v[4], v[5]);
    }
}

// Angles are in radians, and a null pointer skips that result. Axis 2 is vertical and has no plan
// angle, hence 0.0. A span at 135 degrees gives -45 for axis 1 and -135 for axis 3.
void RbBeamSpan::GetLocalAxisAngle(double* axis1, double* axis2, double* axis3) const
{
    const double theta = PlanDirection();
    double first, third;
    if (NearAngle(theta, kPi / 2)) {
        first = kPi / 2;
        third = 0.0;
    } else if (NearAngle(theta, 3 * kPi / 2)) {
        first = 3 * kPi / 2;
        third = kPi;
    } else {
        first = FoldedDirection(theta);
        third = first - kPi / 2;
    }
    if (axis1 != nullptr) *axis1 = first;
    if (axis2 != nullptr) *axis2 = 0.0;
    if (axis3 != nullptr) *axis3 = third;
}

int RbBeamSpan::SectionDepth() const
{
    // The depth sits in the upper 16 bits of the packed size: 0x0258012C gives 0x0258, which is
    // 600.
    return static_cast<int>(GetSize() >> 16);
}

bool RbBeamSpan::CalcRelElevations(double& eI, double& eJ) const
{
    const int h = SectionDepth();
    double level;
    // The level is the height of the section top above the cardinal point: full depth for the
    // bottom row, half for the middle ones, zero for the top row. Halving is in whole numbers, so
    // 601 gives 300.
    switch (m_nCardinalPoint) {
    case 1: case 2: case 3: level = h; break;
    case 4: case 5: case 6: case 10: case 11: level = h / 2; break;
    case 7: case 8: case 9: level = 0.0; break;
    default:
        eI = eJ = 0.0;
        return false;
    }
    eI = level - m_dDZBelow[0];
    eJ = level - m_dDZBelow[1];
    return true;
}

// Beyond returning its results, this overwrites the plan offsets of both ends. AngleBy reads those
// offsets, so the angle must be taken before they are replaced.
void RbBeamSpan::GetOffsetPointDist(double& d, double& eI, double& eJ)
{
    if (IsLocalSystem()) {
        d = m_dJtOffset[0];
    } else {
        // A global X offset is divided by the cosine to get the length along the span: 100 at 60
        // degrees gives 200. Without a map the span counts as parallel to X.
        const RbAxisNodeMap* map = GetAxisNodeMap();
        const double cosine = map != nullptr ? std::cos(AngleBy(*map)) : 1.0;
        // A global X offset of a span at right angles to the X axis gives no length along it.
        d = std::fabs(cosine) > 0.000001 ? std::fabs(m_dJtOffset[0] / cosine) : 0.0;
    }
    // An unknown cardinal point yields zero elevations and also cancels the distance.
    if (!CalcRelElevations(eI, eJ))
        d = 0.0;
    GetOffset(0) = CSize(TruncatedToInt(d), 0);
    GetOffset(1) = CSize(TruncatedToInt(d), 0);
}

// A getter: the plan offsets, which GetOffsetPointDist rewrites, are left alone.
void RbBeamSpan::GetRelElevation(double* eI, double* eJ)
{
    // Computed on first use and then kept; a later change of cardinal point or depth shows only
    // after a stored value is unset again.
    if (IsUnsetDouble(m_dRelElev[0]) || IsUnsetDouble(m_dRelElev[1]))
        CalcRelElevations(m_dRelElev[0], m_dRelElev[1]);
    if (eI != nullptr) *eI = m_dRelElev[0];
    if (eJ != nullptr) *eJ = m_dRelElev[1];
}
