// RbXLWallColumn: the boundary element of two walls that end at a junction without a column and are
// not square to each other: they meet at an oblique angle or run on in one line. An L element with
// the angle between its walls, its own sizing, steel, trimming and outline numbering.
#pragma once

#include "wallcolumns/RbLWallColumn.h"

// The outline, as the host's outline procedure numbers it: 0 the outer corner, on the side of the
// larger angle between the walls; 1, 2 the free end of the wall0 arm (1 measures the free wall); 3
// the inner corner, on the side of the wall angle; 4, 5 the free end of the wall1 arm (4 measures).
// wall1 runs counter-clockwise of wall0 by the wall angle, less than pi; the L's angle holds wall0's
// direction away from the junction.
class RbXLWallColumn : public RbLWallColumn
{
    friend class RbWallColumnBuilder;

public:
    // The L element's fields 0, no walls, the wall angle 0.
    RbXLWallColumn();
    // Copies the L part and the wall angle.
    RbXLWallColumn(const RbXLWallColumn& other);
    ~RbXLWallColumn() override;

    // Persistence: the L element's block, then the wall angle; one layout for every version.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. Without both walls, or without an outline of six vertices for what reads
    // it, the values held are kept and nothing is released.
    CWallColOutline& GetOutLineVetext() override { return RecalVertext(); }
    // As from the area of the outline as it stands (not drawn anew) and the walls' Asw.
    double CalcAs() override;
    // ls of each arm at most the wall beyond the inner corner, lc at most the wall beyond the
    // outer corner; lc is never raised. Reads the outline as it stands.
    void RecalcSize() override;
    // Vertices 1 and 2 move along wall0, every other one along wall1.
    CPoint2d ReleaseVertex(LONG index, double dist, CPoint2d* pts) override;
    // Releases 1 and 2 for wall0 (1 measures), 4 and 5 for wall1 (4 measures).
    CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts) override;

    // Sizes by the rule set of the structure's tall-building flag (GG when set, else KZ); an
    // element of neither kind keeps its record.
    void CalcSize();
    // As from the outline as it stands and Asv, both stored.
    void CalcAsAsv();

    // Radians in [0, pi]: the angle between wall0 and wall1.
    double GetWallAngle() const { return m_dWallAngle; }
    void SetWallAngle(double angle) { m_dWallAngle = angle; }

protected:
    void CalcSizeKZ();
    void CalcSizeGG();

private:
    void LoadVersion1(CArchive& ar, WORD version);
    void CalcSizeByRules(int tall);

    double m_dWallAngle;
};
