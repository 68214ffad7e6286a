// RbRectWallColumn: the boundary element at a wall end that no other wall joins: one wall, one arm, a
// rectangle of the wall's thickness reaching from the wall end into the wall. Its story holds it in the
// Rect array; it refers to its wall (a wall for the reinforcement brief of that story) by name on disk.
// Its angle is the direction from the position into the wall, in [0, 2*pi).
#pragma once

#include "wallcolumns/RbShapedWallColumn.h"

class RbRectWallColumn : public RbShapedWallColumn
{
    friend class RbWallColumnBuilder;

public:
    RbRectWallColumn();
    // Copies the base part and every field; the wall stays shared.
    RbRectWallColumn(const RbRectWallColumn& other);
    ~RbRectWallColumn() override;

    // Persistence: the base block, bw, lc, ls, hw, As, Asv, angle, position x and y, kind, wall name.
    // The wall is found again by name in the owning story (ignoring case); no match leaves it null.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. Without a wall (a name that found nothing on load) CalcAs, CalcAsv and
    // RecalcSize keep the values held and nothing is released.
    // ls / lc when wall bears the element wall's name exactly (case-sensitive), else 0.0.
    double GetLs(RbWall* wall) override;
    double GetLc(RbWall* wall) override;
    // As from the area of the outline drawn anew; Asv from the wall's fc and stirrup fyv.
    double CalcAs() override;
    double CalcAsv() override;
    // lc at most the wall's length, then ls at most lc.
    void RecalcSize() override;
    RbWall* WallItem(LONG i) override { return i == 0 ? m_pWall : nullptr; }
    // The outline is the host's rectangle: vertices 2 and 3 are its corners away from the position.
    // P is outline vertex i; the move is along the wall away from the position.
    CPoint2d ReleaseVertex(LONG i, double dist, CPoint2d* pts) override;
    // Releases vertices 2 and 3 (the wall argument is not read). With pts the move is capped at the
    // wall's far end.
    CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts) override;

    double GetLc() const { return m_dLc; }
    double GetLs() const { return m_dLs; }
    void CalcAsAsv();

private:
    void LoadVersion1(CArchive& ar, WORD version);

    double m_dBw;
    double m_dLc;
    double m_dLs;
    double m_dHw;
    RbWall* m_pWall;   // not owned
};
