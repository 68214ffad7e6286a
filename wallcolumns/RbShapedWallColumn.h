// RbShapedWallColumn: what every generated boundary-element shape keeps beside its walls and sizes:
// the position (the junction point), the angle, the edge-member kind, As and the stirrup ratio, with
// their accessors. Each shape writes these values in its own archive block, in an order of its own.
#pragma once

#include "wallcolumns/RbWallColumn.h"

class RbShapedWallColumn : public RbWallColumn
{
public:
    // The values a shape is built or loaded with.
    double GetAs() override { return m_dAs; }
    double GetAsv() override { return m_dAsv; }
    CPoint2d* GetPos() override { return &m_ptPos; }
    LONG GetType() override { return m_nKind; }

    void SetAs(double as) { m_dAs = as; }
    void SetAsv(double asv) { m_dAsv = asv; }
    void SetType(int kind) { m_nKind = kind; }
    void SetPos(CPoint2d* pos) { m_ptPos = *pos; }
    // Radians: a direction at the junction; each shape says which.
    void SetAngle(double angle) { m_dAngle = angle; }
    double GetAngle() const { return m_dAngle; }

    // LengthAlongLine of the wall's far end, moved by its offsets at its end end, from p1 toward p2;
    // 0.0 for no wall.
    double GetEffectWallLength(RbWall* wall, CPoint2d p1, CPoint2d p2);

protected:
    // As, Asv, the position and the angle 0; the kind as given.
    explicit RbShapedWallColumn(int kind = 0) : m_nKind(kind) {}
    // Copies the base part and the shared values.
    RbShapedWallColumn(const RbShapedWallColumn& other) = default;

    bool HasVertex(LONG i) const { return i >= 0 && i < GetOutline().GetSize(); }

    double m_dAs = 0.0;
    double m_dAsv = 0.0;
    CPoint2d m_ptPos{0.0, 0.0};
    int m_nKind;
    double m_dAngle = 0.0;
};
