// RbOLWallColumn: the boundary element where two perpendicular walls end at a frame column: the column
// and, when constrained, a reinforced strip along each wall beyond its face. Its story holds it in the
// OL array; it refers to its walls (walls for the reinforcement brief) and its column by name on disk.
#pragma once

#include "wallcolumns/RbShapedWallColumn.h"

class RbColumn;

// The outline of a constrained element (kind 1), as the host's outline procedure numbers it:
// 0, 11 the free end of the wall1 arm; 1, 10 where that arm meets the column (1 next to corner 2);
// 2, 3, 4, 9 the column's corners in polygon order, 3 the outer corner, 9 the inner one between the
// arms; 5, 8 where the wall0 arm meets the column (5 next to corner 4); 6, 7 the wall0 arm's free end.
// A constructional element's outline is the column's alone, with no numbering the element relies on.
// wall1 runs a quarter turn counter-clockwise of wall0, seen from the junction; the angle is wall0's
// direction away from the junction, in [0, 2*pi).
class RbOLWallColumn : public RbShapedWallColumn
{
    friend class RbWallColumnBuilder;

public:
    // Sizes, As, Asv and the position 0, no walls and no column, kind 2 (constructional).
    RbOLWallColumn();
    // Copies every field; walls and column shared.
    RbOLWallColumn(const RbOLWallColumn& other);
    ~RbOLWallColumn() override;

    // Persistence: the base block, bw0, hw0, ls0, lc0, ls1, bw1, hw1, lc1, col1, col0, angle0, kind,
    // As, Asv, position x and y, then the names of wall0, wall1 and the column, found again in the
    // owning story ignoring case (a name that finds nothing leaves that pointer null).
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. Without both walls (or, for the sizes and the release, a complete outline)
    // CalcAs, CalcAsv and RecalcSize keep the values held and nothing is released.
    // Kind 1: vertices 2, 3, 4, 9 of the outline drawn anew; any other kind the whole outline.
    void GetColPolygon(CWallColOutline& out) override;
    // ls0 / lc0 for a wall bearing wall0's name exactly (case-sensitive), ls1 / lc1 for wall1's, else 0.0.
    double GetLs(RbWall* wall) override;
    double GetLc(RbWall* wall) override;
    double CalcAs() override;
    double CalcAsv() override;
    // Kind 1: each arm's ls at most its free wall beyond the column, lc at least ls plus the column
    // and at most the wall up to the outer corner; other kinds: every ls and lc 0.
    void RecalcSize() override;
    RbWall* WallItem(LONG i) override;
    // Vertices 0 and 11 move along wall1, every other one along wall0, away from the junction.
    CPoint2d ReleaseVertex(LONG i, double dist, CPoint2d* pts) override;
    // Kind 1: wall0 releases vertices 6, 7, wall1 vertices 0, 11 (capped at the wall's far end when
    // pts is given); other kinds and other walls release nothing.
    CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts) override;

    // Accessors
    // Each slot set only when its argument is not null.
    void SetWall01(RbWall* wall0, RbWall* wall1);
    RbWall* GetWall0() const { return m_pWall0; }
    RbWall* GetWall1() const { return m_pWall1; }
    RbColumn* GetColumn() const { return m_pColumn; }

    // Sizes, read by the host's outline procedure (mm; the angle in radians, in [0, 2*pi)).
    double GetWallThick(int arm) const { return arm == 0 ? m_dBw0 : m_dBw1; }
    double GetWallLength(int arm) const { return arm == 0 ? m_dHw0 : m_dHw1; }
    double GetArmLs(int arm) const { return arm == 0 ? m_dLs0 : m_dLs1; }
    double GetArmLc(int arm) const { return arm == 0 ? m_dLc0 : m_dLc1; }
    // The column's extent along the wall of that arm.
    double GetColumnAlong(int arm) const { return arm == 0 ? m_dCol0 : m_dCol1; }
    // Direction of wall0 away from the junction: the angle.
    double GetAngle0() const { return m_dAngle; }

private:
    void LoadVersion1(CArchive& ar, WORD version);
    bool HasWalls() const { return m_pWall0 != nullptr && m_pWall1 != nullptr; }
    bool HasConstrainedOutline() const { return m_nKind == EDGE_CONSTRAINED && HasVertex(11); }
    // LengthAlongLine of outline vertex i from wall's shifted far end toward its junction end.
    double FromFarEnd(RbWall& wall, LONG i);

    double m_dBw0, m_dHw0, m_dLs0, m_dLc0;
    double m_dLs1, m_dBw1, m_dHw1, m_dLc1;
    double m_dCol1, m_dCol0;
    RbColumn* m_pColumn;   // not owned
    RbWall* m_pWall0;      // not owned
    RbWall* m_pWall1;      // not owned
};
