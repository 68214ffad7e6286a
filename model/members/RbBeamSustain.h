// RbBeamSustain: one support point of a beam group as the host shows it: where the beam is, or could
// be, held, the beam's direction there, whether it is held and whether the user may change that.
// The spans of a group make them; the story's support list owns them; they are never archived.
#pragma once

#include "model/kit/Point2d.h"
#include "model/members/RbBasic.h"

class RbBeamGroup;

class RbBeamSustain : public RbBasic
{
public:
    // Position (0, 0), position id 0, angle 0.0, every flag 0, no group: the maker sets them all.
    RbBeamSustain();
    RbBeamSustain(const RbBeamSustain& other);
    ~RbBeamSustain() override;

    // Takes position, angle, the three flags and the group of other; the position id and the member
    // base stay. Returns a copy of this point after the assignment.
    RbBeamSustain operator=(RbBeamSustain* other);
    // Positions equal within 0.0001 (strict), angles exactly, flags and group pointer equal; the
    // position id and the member base are not compared.
    bool operator==(RbBeamSustain* other) const;

    void SetPos(CPoint2d pos) { m_ptPos = pos; }
    CPoint2d GetPos() const { return m_ptPos; }
    void SetPosID(int id) { m_nPosID = id; }
    int GetPosID() const { return m_nPosID; }
    void SetAngle(double angle) { m_dAngle = angle; }
    double GetAngle() const { return m_dAngle; }
    // 1 when the beam is held at the point.
    void SetHas(int has) { m_nHas = has; }
    int GetHas() const { return m_nHas; }
    void SetDrawStatus(int status) { m_nDrawStatus = status; }
    int GetDrawStatus() const { return m_nDrawStatus; }
    // 0 where a column or a wall holds the beam: the user cannot take such a support away.
    void SetModifyStatus(int status) { m_nModifyStatus = status; }
    int GetModifyStatus() const { return m_nModifyStatus; }
    // Not owned.
    void SetBeamGroup(RbBeamGroup* group) { m_pBeamGroup = group; }
    RbBeamGroup* GetBeamGroup() const { return m_pBeamGroup; }

private:
    CPoint2d m_ptPos;
    int m_nPosID;
    double m_dAngle;
    int m_nHas;
    int m_nDrawStatus;
    int m_nModifyStatus;
    RbBeamGroup* m_pBeamGroup;
};
