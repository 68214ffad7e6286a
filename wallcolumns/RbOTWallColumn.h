// RbOTWallColumn: the boundary element where three walls in a T end at a frame column: two flanges in
// one line and a web square to them, the column and, when constrained, a reinforced strip along each
// arm beyond its face. Its story holds it in the OT array; walls and column are named on disk.
#pragma once

#include "wallcolumns/RbShapedWallColumn.h"

class RbColumn;

// Indexes into tagWALLCOL_SIZE_OT.
enum
{
    OT_WALL0_THICK = 0, OT_WALL0_LENGTH = 1, OT_WALL0_LS = 2, OT_WALL0_LC = 3,
    OT_WALL1_THICK = 4, OT_WALL1_LENGTH = 5, OT_WALL1_LS = 6, OT_WALL1_LC = 7,
    OT_WEB_THICK = 8, OT_WEB_LENGTH = 9, OT_WEB_LC = 10, OT_WEB_LS = 11,
    OT_COL_ALONG_WEB = 12, OT_COL_ALONG_FLANGES = 13,
    OT_SIZE_COUNT = 14
};

// The sizes of an OT element, in this memory order (the host reads and writes them through GetSize
// and SetSize), mm. The flanges store ls before lc, the web lc before ls.
struct tagWALLCOL_SIZE_OT
{
    double d[OT_SIZE_COUNT] = {};
};

// The outline of a constrained element (kind 1), as the host's outline procedure numbers it:
// 15, 0 the free end of the wall0 arm; 14, 1 where it meets the column (1 next to corner 2);
// 2, 3, 8, 13 the column's corners in polygon order, 2 and 3 on its face away from the web;
// 4, 7 where the wall1 arm meets the column (4 next to corner 3); 5, 6 the wall1 arm's free end;
// 9, 12 where the web meets the column (9 next to corner 8); 10, 11 the web's free end.
// A constructional element's outline is the column's alone, with no numbering the element relies on.
// wall0 runs a quarter turn counter-clockwise of the web, seen from the junction; wall1 the other way.
// The angle is the web's direction away from the junction, in [0, 2*pi).
class RbOTWallColumn : public RbShapedWallColumn
{
    friend class RbWallColumnBuilder;

public:
    // Sizes, As, Asv, angle, position and kind 0; no walls and no column.
    RbOTWallColumn();
    // Copies every field; walls and column shared.
    RbOTWallColumn(const RbOTWallColumn& other);
    ~RbOTWallColumn() override;

    // Persistence: the base block, position x and y, angle, kind, As, Asv, sizes 12, 0, 4, 8, 13, 1,
    // 5, 9, 10, 11, 3, 7, 2, 6, then the names of wall0, wall1, wall2 and the column, found again in
    // the owning story ignoring case (a name that finds nothing leaves that pointer null).
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. Without all three walls (or, for the sizes and the release, a complete
    // outline) CalcAs, CalcAsv and RecalcSize keep the values held and nothing is released.
    // Kind 1: vertices 2, 3, 8, 13 of the outline drawn anew; any other kind the whole outline.
    void GetColPolygon(CWallColOutline& out) override;
    // Sizes 2, 6, 11 for a wall bearing wall0's, wall1's, wall2's name exactly; else 0.0.
    double GetLs(RbWall* wall) override;
    // Size 10 for a wall bearing the web's name exactly; 0.0 for the flanges (read through GetSize).
    double GetLc(RbWall* wall) override;
    double CalcAs() override;
    double CalcAsv() override;
    // Kind 1 only: each arm's ls at most its free wall beyond the column, lc at least ls plus the
    // column; a flange's lc at most its free wall, the web's at most the wall up to the column's far
    // face. Other kinds keep their sizes.
    void RecalcSize() override;
    RbWall* WallItem(LONG i) override;
    // Vertices 0 and 15 move along wall0, 5 and 6 along wall1, every other one along the web.
    CPoint2d ReleaseVertex(LONG i, double dist, CPoint2d* pts) override;
    // Kind 1: wall0 releases vertices 0, 15, wall1 5, 6, the web 10, 11 (capped at the wall's far
    // end when pts is given); other kinds and other walls release nothing.
    CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts) override;

    // Accessors
    void SetSize(tagWALLCOL_SIZE_OT* size) { m_size = *size; }
    using RbBasic::SetSize;
    tagWALLCOL_SIZE_OT* GetSize() { return &m_size; }
    using RbBasic::GetSize;
    // Each slot set only when its argument is not null.
    void SetWall012(RbWall* wall0, RbWall* wall1, RbWall* wall2);
    RbWall* GetWall0() const { return m_pWall0; }
    RbWall* GetWall1() const { return m_pWall1; }
    RbWall* GetWall2() const { return m_pWall2; }
    RbColumn* GetColumn() const { return m_pColumn; }

private:
    void LoadVersion1(CArchive& ar, WORD version);
    bool HasWalls() const { return m_pWall0 != nullptr && m_pWall1 != nullptr && m_pWall2 != nullptr; }
    bool HasConstrainedOutline() const { return m_nKind == EDGE_CONSTRAINED && HasVertex(15); }
    // LengthAlongLine of outline vertex i from wall's shifted far end toward its junction end.
    double FromFarEnd(RbWall& wall, LONG i);
    // ls capped by vertex lsAt, lc raised to ls plus the column and capped by vertex lcAt.
    void TrimArm(RbWall& wall, int ls, int lc, double column, LONG lsAt, LONG lcAt);

    RbColumn* m_pColumn;   // not owned
    tagWALLCOL_SIZE_OT m_size;
    RbWall* m_pWall0;      // not owned
    RbWall* m_pWall1;      // not owned
    RbWall* m_pWall2;      // not owned: the web
};
