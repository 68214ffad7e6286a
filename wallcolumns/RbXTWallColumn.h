// RbXTWallColumn: the boundary element of three walls that end at a junction without a column where
// not every pair of them is parallel or square: a T element with the angles from the web to its two
// other walls, its own sizing, steel, trimming and outline numbering.
#pragma once

#include "wallcolumns/RbTWallColumn.h"

// The outline, as the host's outline procedure numbers it: 0 the corner between the wall0 and wall1
// arms; 1, 2 the free end of the wall1 arm (1 measures the free wall); 3 the corner between the
// wall1 arm and the web; 4, 5 the web's free end (4 measures); 6 the corner between the web and the
// wall0 arm; 7, 8 the free end of the wall0 arm (7 measures). wall2 is the web; the T's angle holds
// its direction away from the junction, wall0 runs at that angle plus the web-to-wall0 angle and
// wall1 at it minus the web-to-wall1 angle.
class RbXTWallColumn : public RbTWallColumn
{
    friend class RbWallColumnBuilder;

public:
    // The T element's fields 0, no walls, both angles 0.
    RbXTWallColumn();
    // Copies the T part and both angles.
    RbXTWallColumn(const RbXTWallColumn& other);
    ~RbXTWallColumn() override;

    // Persistence: the T element's block, then the web-to-wall0 and web-to-wall1 angles; one layout
    // for every version.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. Without all three walls, or without an outline of nine vertices for what
    // reads it, the values held are kept and nothing is released.
    CWallColOutline& GetOutLineVetext() override { return RecalVertext(); }
    // As from the area of the outline as it stands (not drawn anew) and the walls' Asw.
    double CalcAs() override;
    // For every kind, each arm: ls at most the wall beyond the arm's farther-reaching inner corner,
    // lc at least the depth of the opposite corner beyond it plus ls, and at most that corner's
    // depth from the wall's far end. Reads the outline as it stands.
    void RecalcSize() override;
    // Vertices 7 and 8 move along wall0, 1 and 2 along wall1, every other one along the web.
    CPoint2d ReleaseVertex(LONG index, double dist, CPoint2d* pts) override;
    // Releases 7 and 8 for wall0 (7 measures), 1 and 2 for wall1 (1), 4 and 5 for the web (4).
    CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts) override;

    // Sizes by the rule set of the structure's tall-building flag (GG when set, else KZ); an
    // element of neither kind keeps its record.
    void CalcSize();
    // As from the outline as it stands and Asv, both stored.
    void CalcAsAsv();

    // Radians in [0, pi]: the angles between the web and wall0, and the web and wall1.
    double GetWebToWall0Angle() const { return m_dWebToWall0; }
    double GetWebToWall1Angle() const { return m_dWebToWall1; }
    void SetWebAngles(double toWall0, double toWall1) { m_dWebToWall0 = toWall0, m_dWebToWall1 = toWall1; }

protected:
    void CalcSizeKZ();
    void CalcSizeGG();

private:
    void LoadVersion1(CArchive& ar, WORD version);
    void CalcSizeByRules(int tall);
    // The arm trimming of RecalcSize: ls (index ls) capped by the free wall beyond corner `inner`,
    // lc (index lc) raised to the depth of corner `opposite` beyond it plus ls and capped by that
    // corner's depth from the wall's far end; dir is the arm's direction.
    void TrimArm(RbWall& wall, double dir, const CPoint2d& inner, LONG opposite, int ls, int lc);

    double m_dWebToWall0;
    double m_dWebToWall1;
};
