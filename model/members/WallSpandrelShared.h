// What walls and spandrels share: both are straight members between two axis nodes with horizontal
// local axes, end offsets in global axes and four relative elevations. Each class applies these
// operations to its own fields; neither is ever viewed as the other.
#pragma once

#include "model/members/UnsetValue.h"
#include "platform/Types.h"

class CArchive;
class RbAxisNodeMap;
class RbBasic;

// Topology over the node ids of the member base.
// Start node, end node, and the size word from the low 16 bits of size (the high half becomes 0).
void SetMemberEnds(RbBasic& member, int startNode, int endNode, DWORD size);
// The node id the two members share (member's start node tried first), else 0.
int SharedNodeOf(const RbBasic& member, const RbBasic& other);
// Extends member over other at their shared node: member's end there takes other's far node and
// other's offset at that node. Nothing happens when they share no node.
void ExtendOver(RbBasic& member, const RbBasic& other);
// Plan direction between the offset end nodes, folded into [0, pi]; -1.0 when a node is missing
// from the map or the two ends coincide.
double FoldedPlanAngle(const RbBasic& member, const RbAxisNodeMap& map);

// Local axes: axis 1 horizontal at the direction axis1, axis 2 vertical, axis 3 at axis1 - pi/2.
// Null out-pointers are skipped.
void LocalAxisAngles(double axis1, double* a1, double* a2, double* a3);
// Turns the vector (a, b, c) between global (x, y, z) and local (1, 2, 3) axes: global to local when
// flag is not 0, local to global when it is 0.
void TurnGlobalLocal(double& a, double& b, double& c, double axis1, int flag);

// The end data both keep: four relative elevations and six global offsets (x, y, z at the start end,
// then at the end end).
struct tagWALL_END_DATA
{
    tagWALL_END_DATA();

    void SetRelElevation(double e1, double e2, double e3, double e4);
    void GetRelElevation(double* e1, double* e2, double* e3, double* e4) const;
    void SetGlobalOffset(double x1, double y1, double z1, double x2, double y2, double z2);
    void GetGlobalOffset(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const;
    // Local offsets turned through local axis 1 at the direction axis1.
    void SetLocalOffset(double axis1, double x1, double y1, double z1, double x2, double y2, double z2);
    void GetLocalOffset(double axis1, double& x1, double& y1, double& z1, double& x2, double& y2,
                        double& z2) const;

    // Archive pieces: the six offsets, and the four elevations, as 8-byte doubles in field order.
    void SaveOffsets(CArchive& ar) const;
    void LoadOffsets(CArchive& ar);
    void SaveElevations(CArchive& ar) const;
    void LoadElevations(CArchive& ar);

    double dRelElevation[4];
    double dGlobalOffset[6];
};

// The end-data operations of a wall or a spandrel, on its own tagWALL_END_DATA. Member supplies
// Axis1Angle () const, the direction of its local axis 1.
template <class Member>
class TWallEndAccess
{
public:
    void SetRelElevation(double e1, double e2, double e3, double e4)
    {
        m_ends.SetRelElevation(e1, e2, e3, e4);
    }
    // Null out-pointers are skipped.
    void GetRelElevation(double* e1, double* e2, double* e3, double* e4)
    {
        m_ends.GetRelElevation(e1, e2, e3, e4);
    }
    void SetGlobalOffset(double x1, double y1, double z1, double x2, double y2, double z2)
    {
        m_ends.SetGlobalOffset(x1, y1, z1, x2, y2, z2);
    }
    void GetGlobalOffset(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2)
    {
        m_ends.GetGlobalOffset(x1, y1, z1, x2, y2, z2);
    }
    // Each end's triple is turned from local to global axes, then stored as the global offsets.
    void SetLocalOffset(double x1, double y1, double z1, double x2, double y2, double z2)
    {
        m_ends.SetLocalOffset(Self().Axis1Angle(), x1, y1, z1, x2, y2, z2);
    }
    // The global offsets, each end's triple turned to local axes.
    void GetLocalOffset(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2)
    {
        m_ends.GetLocalOffset(Self().Axis1Angle(), x1, y1, z1, x2, y2, z2);
    }
    // Local axes: axis 1 at Axis1Angle, axis 2 vertical (0.0), axis 3 at axis 1 - pi/2.
    void GetLocalAxisAngle(double* a1, double* a2, double* a3)
    {
        LocalAxisAngles(Self().Axis1Angle(), a1, a2, a3);
    }

protected:
    tagWALL_END_DATA m_ends;

private:
    const Member& Self() const { return static_cast<const Member&>(*this); }
};
