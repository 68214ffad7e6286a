/*
 * Holds the node, angle and end-data arithmetic that RbWall and RbSpandrel have in common. The
 * free functions work on a member's node ids, size word and plan offsets, while tagWALL_END_DATA
 * keeps elevations and end offsets and turns the latter through TurnGlobalLocal. End offsets are
 * stored in global axes only, so local values are worked out at each call from the axis1 passed
 * in.
 */
#include "model/members/WallSpandrelShared.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbBasic.h"
#include "model/structure/RbAxisNodeMap.h"
#include "platform/CArchive.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;
const double kHalfPi = kPi / 2.0;

} // namespace

void SetMemberEnds(RbBasic& member, int startNode, int endNode, DWORD size)
{
    member.SetStartNode(startNode);
    member.SetEndNode(endNode);
    // A size of 0x00050190 is stored as 0x0190, which is 400.
    member.SetSize(size & 0xFFFF);
}

int SharedNodeOf(const RbBasic& member, const RbBasic& other)
{
    int start = member.GetStartNode();
    int end = member.GetEndNode();
    if (start == other.GetStartNode() || start == other.GetEndNode())
        return start;
    if (end == other.GetStartNode() || end == other.GetEndNode())
        return end;
    // Because 0 means no shared node, ExtendOver treats a match on id 0 as no link.
    return 0;
}

void ExtendOver(RbBasic& member, const RbBasic& other)
{
    int shared = SharedNodeOf(member, other);
    if (shared == 0)
        return;
    // The far end of other is the one not at the shared node: member 1-2 extended over other 2-3
    // becomes 1-3 and takes other's offset 1 as its own.
    bool otherStartsThere = other.GetStartNode() == shared;
    int farNode = otherStartsThere ? other.GetEndNode() : other.GetStartNode();
    CSize farOffset = other.GetOffset(otherStartsThere ? 1 : 0);
    if (member.GetStartNode() == shared) {
        member.SetStartNode(farNode);
        member.GetOffset(0) = farOffset;
    } else {
        member.SetEndNode(farNode);
        member.GetOffset(1) = farOffset;
    }
}

double FoldedPlanAngle(const RbBasic& member, const RbAxisNodeMap& map)
{
    CPoint2d start, end;
    if (!map.GetPointOfId(member.GetStartNode(), &start) || !map.GetPointOfId(member.GetEndNode(), &end))
        return -1.0;
    // Shifting both points first gives the direction of the offset line, not of the line between
    // the nodes.
    start.Offset(member.GetOffset(0));
    end.Offset(member.GetOffset(1));
    double d = RbAxisNodeMap::Direction(start, end);
    if (d < kPi)
        return d;   // -1.0 for coincident ends passes through here
    // Directions beyond pi are mirrored about the x axis: 5pi/4 becomes 3pi/4.
    return 2.0 * kPi - d;
}

void LocalAxisAngles(double axis1, double* a1, double* a2, double* a3)
{
    if (a1)
        *a1 = axis1;
    if (a2)
        *a2 = 0.0;
    if (a3)
        *a3 = axis1 - kHalfPi;
}

// The plan part is handled as a length and an angle, and the vertical part only changes place.
// With axis1 = 0, global (3, 4, 2) becomes local (3, 2, -4), and flag 0 turns that back.
void TurnGlobalLocal(double& a, double& b, double& c, double axis1, int flag)
{
    const CPoint2d origin(0.0, 0.0);
    if (flag != 0) {
        double r = PointDistance(CPoint2d(a, b), origin);
        double theta = LineAngle(origin, CPoint2d(a, b), 1);
        // Saved first, because c is overwritten before b receives the old value.
        double vertical = c;
        a = r * std::cos(theta - axis1);
        c = r * std::cos(theta - axis1 + kHalfPi);
        b = vertical;
    } else {
        double r = PointDistance(CPoint2d(a, c), origin);
        double theta1 = LineAngle(origin, CPoint2d(a, c), 1);
        double vertical = b;
        a = r * std::cos(axis1 - theta1);
        b = r * std::cos(axis1 - theta1 - kHalfPi);
        c = vertical;
    }
}

// ---- End data ----

tagWALL_END_DATA::tagWALL_END_DATA()
{
    // Zero is a possible elevation, so a marker that IsUnsetDouble recognises stands for "not
    // given"; offsets simply start at no shift.
    for (double& e : dRelElevation)
        e = RB_UNSET_DOUBLE;
    for (double& o : dGlobalOffset)
        o = 0.0;
}

void tagWALL_END_DATA::SetRelElevation(double e1, double e2, double e3, double e4)
{
    dRelElevation[0] = e1;
    dRelElevation[1] = e2;
    dRelElevation[2] = e3;
    dRelElevation[3] = e4;
}

void tagWALL_END_DATA::GetRelElevation(double* e1, double* e2, double* e3, double* e4) const
{
    double* out[4] = {e1, e2, e3, e4};
    for (int i = 0; i < 4; ++i) {
        if (out[i])
            *out[i] = dRelElevation[i];
    }
}

void tagWALL_END_DATA::SetGlobalOffset(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double values[6] = {x1, y1, z1, x2, y2, z2};
    for (int i = 0; i < 6; ++i)
        dGlobalOffset[i] = values[i];
}

void tagWALL_END_DATA::GetGlobalOffset(double& x1, double& y1, double& z1, double& x2, double& y2,
                                       double& z2) const
{
    double* out[6] = {&x1, &y1, &z1, &x2, &y2, &z2};
    for (int i = 0; i < 6; ++i)
        *out[i] = dGlobalOffset[i];
}

void tagWALL_END_DATA::SetLocalOffset(double axis1, double x1, double y1, double z1, double x2, double y2,
                                      double z2)
{
    // The parameters are copies, so turning them in place leaves the caller's values alone. axis1
    // is not kept: a later change of axis alters the local reading, not the stored offsets.
    TurnGlobalLocal(x1, y1, z1, axis1, 0);
    TurnGlobalLocal(x2, y2, z2, axis1, 0);
    SetGlobalOffset(x1, y1, z1, x2, y2, z2);
}

void tagWALL_END_DATA::GetLocalOffset(double axis1, double& x1, double& y1, double& z1, double& x2,
                                      double& y2, double& z2) const
{
    GetGlobalOffset(x1, y1, z1, x2, y2, z2);
    TurnGlobalLocal(x1, y1, z1, axis1, 1);
    TurnGlobalLocal(x2, y2, z2, axis1, 1);
}

void tagWALL_END_DATA::SaveOffsets(CArchive& ar) const
{
    for (double o : dGlobalOffset)
        ar << o;
}

void tagWALL_END_DATA::LoadOffsets(CArchive& ar)
{
    // A read that throws midway leaves earlier entries replaced, so RbWall loads into a temporary
    // wall.
    for (double& o : dGlobalOffset)
        ar >> o;
}

void tagWALL_END_DATA::SaveElevations(CArchive& ar) const
{
    for (double e : dRelElevation)
        ar << e;
}

void tagWALL_END_DATA::LoadElevations(CArchive& ar)
{
    for (double& e : dRelElevation)
        ar >> e;
}
