// RbLWallColumn: the boundary element where two walls meet at a right angle at a common end point
// and no column stands: two arms, each with its ls and lc. Its story holds it in the L array; it
// refers to its two walls (walls for the reinforcement brief) by name on disk. RbXLWallColumn
// builds on its fields, accessors and archive block.
#pragma once

#include "wallcolumns/RbShapedWallColumn.h"

// Indexes into tagWALLCOL_SIZE_L.
enum
{
    L_WALL0_THICK = 0, L_WALL0_LENGTH = 1, L_WALL0_LS = 2, L_WALL0_LC = 3,
    L_WALL1_THICK = 4, L_WALL1_LENGTH = 5, L_WALL1_LC = 6, L_WALL1_LS = 7,
    L_SIZE_COUNT = 8
};

// The sizes of an L element, in this memory order (the host reads them through GetSize), mm. The
// wall1 arm keeps lc before ls.
struct tagWALLCOL_SIZE_L
{
    double d[L_SIZE_COUNT] = {};
};

// The outline, as the host's outline procedure numbers it: 0, 1 the corners at the free end of the
// wall0 arm (0 measures the free wall); 2 the inner corner; 3, 4 the corners at the free end of the
// wall1 arm (3 measures the free wall); 5 the outer corner. wall1 runs at wall0's direction + 90°;
// the angle is wall1's direction away from the junction + 90°, not brought into [0, 2*pi).
class RbLWallColumn : public RbShapedWallColumn
{
    friend class RbWallColumnBuilder;

public:
    // Sizes, As, Asv, angle, position and kind 0; no walls.
    RbLWallColumn();
    // Copies every field; the walls stay shared.
    RbLWallColumn(const RbLWallColumn& other);
    ~RbLWallColumn() override;

    // Persistence: the base block, As, Asv, position x and y, kind, angle, sizes 4, 0, 5, 1, 3, 6,
    // 2, 7, the names of wall0 and wall1. The walls are found again by name in the owning story
    // (ignoring case); a name that finds nothing leaves that wall null.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. Without both walls (a name that found nothing on load), or without an
    // outline of six vertices for what reads it, CalcAs, CalcAsv and RecalcSize keep the values
    // held and nothing is released.
    // ls / lc of the arm whose wall bears wall's name exactly (case-sensitive, wall0 first); 0.0
    // for any other wall.
    double GetLs(RbWall* wall) override;
    double GetLc(RbWall* wall) override;
    // As from the area of the outline drawn anew and the walls' Asw; Asv from the fc of the wall of
    // the higher concrete grade and the lower stirrup fyv.
    double CalcAs() override;
    double CalcAsv() override;
    // Each arm: ls at most the wall beyond the inner corner, lc at least ls plus the other wall's
    // thickness and at most the wall beyond the outer corner. Reads the outline as it stands.
    void RecalcSize() override;
    RbWall* WallItem(LONG i) override;
    // Vertex index of pts (or of the outline when pts is null) moved along wall0 for 0 and 1, along
    // wall1 for any other index, away from the junction.
    CPoint2d ReleaseVertex(LONG index, double dist, CPoint2d* pts) override;
    // Releases vertices 0 and 1 for wall0, 3 and 4 for wall1; with pts the move is capped at the
    // wall's far end, measured on the element's own outline. Another wall moves nothing.
    CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts) override;
    // The size record; a slot after the base's shape interface.
    virtual tagWALLCOL_SIZE_L* GetSize() { return &m_size; }
    using RbBasic::GetSize;

    // Accessors
    void SetSize(tagWALLCOL_SIZE_L* size) { m_size = *size; }
    using RbBasic::SetSize;
    // A null argument leaves its slot as it was.
    void SetWall01(RbWall* wall0, RbWall* wall1);
    RbWall* GetWall0() const { return m_pWall0; }
    RbWall* GetWall1() const { return m_pWall1; }

protected:
    void LoadVersion1(CArchive& ar, WORD version);
    bool HasWalls() const { return m_pWall0 != nullptr && m_pWall1 != nullptr; }
    // 0 for wall0, 1 for wall1 (by exact name), -1 for any other wall.
    int ArmOf(RbWall* wall) const;
    RbWall* ArmWall(int arm) const { return arm == 0 ? m_pWall0 : m_pWall1; }
    // The walls' Asw summed in single precision, and the stirrup ratio of the rule set tall picks
    // (fc of the wall of the higher concrete grade, wall1 on a tie; the lower fyv). Both walls set.
    double WallsAsw() const;
    double WallsAsv(int tall);
    // LengthAlongLine of outline vertex v from the arm wall's shifted far end toward its near end.
    double FromFarEnd(int arm, LONG v);

    tagWALLCOL_SIZE_L m_size;
    RbWall* m_pWall0;   // not owned
    RbWall* m_pWall1;   // not owned
};
