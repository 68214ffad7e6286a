// RbTWallColumn: the boundary element where three wall arms meet in a T without a column: two
// flanges in one line (wall0, wall1) and the web (wall2) square to them; or, as a 2-wall T, one wall
// running through (in both flange slots) with the web ending on it. Its story holds it in the T
// array; it names its walls on disk. RbXTWallColumn builds on its fields, accessors and archive block.
#pragma once

#include "wallcolumns/RbShapedWallColumn.h"

// Indexes into tagWALLCOL_SIZE_T.
enum
{
    T_WALL0_THICK = 0, T_WALL0_LENGTH = 1, T_WALL0_LS = 2, T_WALL0_LC = 3,
    T_WALL1_THICK = 4, T_WALL1_LENGTH = 5, T_WALL1_LS = 6, T_WALL1_LC = 7,
    T_WEB_THICK = 8, T_WEB_LENGTH = 9, T_WEB_LC = 10, T_WEB_LS = 11,
    T_SIZE_COUNT = 12
};

// The sizes of a T element, in this memory order (the host reads them through GetSize), mm. The
// web keeps lc before ls; for a 2-wall T the flange lengths are those of the through wall's halves.
struct tagWALLCOL_SIZE_T
{
    double d[T_SIZE_COUNT] = {};
};

// The outline, as the host's outline procedure numbers it: 0, 1 the free end of the wall1 arm (0 on
// the flange's outer face); 2 the inner corner of the wall1 arm and the web; 3, 4 the web's free end;
// 5 the inner corner of the web and the wall0 arm; 6, 7 the free end of the wall0 arm (7 on the
// outer face). wall0 runs at the web's direction + 90°, wall1 the other way; the angle is the web's
// direction away from the junction + 90°, not brought into [0, 2*pi).
//
// Arms are named by wall, compared by exact (case-sensitive) name. On a 2-wall T the name of the wall
// argument of GetLs, GetLc and ReleaseWall is read as the arm's selector instead: "start" the arm
// toward the through wall's start point, "end" the one toward its end point, any other name (a real
// wall's included) the web; Get2WallTString gives the selector of a direction.
class RbTWallColumn : public RbShapedWallColumn
{
    friend class RbWallColumnBuilder;

public:
    // Sizes, As, Asv, angle, position and kind 0; no walls.
    RbTWallColumn();
    // Copies every field; the walls stay shared.
    RbTWallColumn(const RbTWallColumn& other);
    ~RbTWallColumn() override;

    // Persistence: the base block, As, Asv, position x and y, kind, angle, sizes 0, 4, 8, 1, 5, 9,
    // 10, 3, 7, 11, 2, 6, the names of wall0, wall1 and wall2. The walls are found again by name in
    // the owning story (ignoring case); a name that finds nothing leaves that slot null.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. Without all three walls (a name that found nothing on load), or without an
    // outline of eight vertices for what reads it, CalcAs, CalcAsv and RecalcSize keep the values
    // held, ls and lc are 0.0 and nothing is released.
    // ls / lc of the arm of wall (or of the selector its name holds, on a 2-wall T); 0.0 for a wall
    // of no arm or a null wall.
    double GetLs(RbWall* wall) override;
    double GetLc(RbWall* wall) override;
    // As from the area of the outline drawn anew; Asv from the highest fc and the lowest stirrup fyv
    // of the walls. A 2-wall T counts its through wall's Asw once.
    double CalcAs() override;
    double CalcAsv() override;
    // Constrained: each flange's ls at most, and lc at least ls and at most, the wall beyond the web's
    // face; the web lc at least the thicker flange plus the web ls and at most the web beyond the
    // flange's outer face. Every kind: the web ls at most the web beyond the flange's inner face.
    void RecalcSize() override;
    RbWall* WallItem(LONG i) override;
    // Vertex index of pts (or of the outline when pts is null) moved away from the junction: 6, 7
    // along the wall0 arm, 0, 1 along the wall1 arm, any other along the web.
    CPoint2d ReleaseVertex(LONG index, double dist, CPoint2d* pts) override;
    // Releases 6 and 7 for the wall0 arm, 0 and 1 for the wall1 arm, 3 and 4 for the web. On an
    // ordinary T with pts the move is capped at the wall's far end; a wall of no arm moves nothing.
    CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts) override;

    // Accessors
    void SetSize(tagWALLCOL_SIZE_T* size) { m_size = *size; }
    using RbBasic::SetSize;
    tagWALLCOL_SIZE_T* GetSize() { return &m_size; }
    using RbBasic::GetSize;
    // A null argument leaves its slot as it was.
    void SetWall012(RbWall* wall0, RbWall* wall1, RbWall* wall2);
    RbWall* GetWall0() const { return m_pWall0; }
    RbWall* GetWall1() const { return m_pWall1; }
    RbWall* GetWall2() const { return m_pWall2; }

    // 2-wall T
    // 1 when wall0 and wall1 bear the same name.
    int Is2WallT() const;
    // "start" when angle points from the position to wall0's start point (within 0.0001), "end"
    // when to its end point, else "error".
    CString Get2WallTString(double angle);

protected:
    enum { kNoArm = -1, kArm0 = 0, kArm1 = 1, kWeb = 2 };

    void LoadVersion1(CArchive& ar, WORD version);
    bool HasWalls() const { return m_pWall0 != nullptr && m_pWall1 != nullptr && m_pWall2 != nullptr; }
    // The arm a wall argument names (by wall, or by selector on a 2-wall T); kNoArm without walls.
    int ArmOf(RbWall* wall) const;
    RbWall* ArmWall(int arm) const { return arm == kArm0 ? m_pWall0 : arm == kArm1 ? m_pWall1 : m_pWall2; }
    // On a 2-wall T: whether the through wall's start side is the wall0 arm.
    bool StartSideIsArm0() const;
    // The arm's far end F and the end N the measures run toward, shifted by the offsets the arm's
    // measures use; unshifted for directions.
    void ArmEnds(int arm, bool shifted, CPoint2d& farEnd, CPoint2d& nearEnd) const;
    // Direction of the arm away from the junction.
    double ArmDirection(int arm) const;
    // LengthAlongLine of outline vertex v from the arm's shifted far end toward its other end.
    double FromFarEnd(int arm, LONG v) const;
    // The walls' Asw (wall1 + wall0 in single precision, then the web; a through wall once) and
    // the stirrup ratio of the rule set tall picks with fc the highest and fyv the lowest of the walls.
    double WallsAsw() const;
    double WallsAsv(int tall);

    tagWALLCOL_SIZE_T m_size;
    RbWall* m_pWall0;   // not owned
    RbWall* m_pWall1;   // not owned
    RbWall* m_pWall2;   // the web; not owned
};
