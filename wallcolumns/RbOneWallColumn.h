// RbOneWallColumn: the boundary element where one wall ends at a frame column set square to it: the
// column and a strip of the wall beyond its face. Its story holds it in the One array; it refers to its
// wall (a wall for the reinforcement brief) and its column by name on disk.
#pragma once

#include "wallcolumns/RbShapedWallColumn.h"

class RbColumn;

// Indexes into tagWALLCOL_SIZE_OR. lc: the length along the wall from the column's face away from
// the wall; ls: the reinforced extent beyond the column's face toward the wall.
enum
{
    OR_WALL_THICK = 0, OR_WALL_LENGTH = 1, OR_LC = 2, OR_LS = 3, OR_COL_ALONG = 4, OR_COL_ACROSS = 5,
    OR_SIZE_COUNT = 6
};

// The sizes of a one-wall element, in this memory order (the host reads them through GetSize), mm.
struct tagWALLCOL_SIZE_OR
{
    double d[OR_SIZE_COUNT] = {};
};

// The outline of a constrained element (kind 1), as the host's outline procedure numbers it:
// 0, 1 the column's corners on its face away from the wall; 2, 7 those on its face toward the wall;
// 3, 6 where the wall strip meets that face (6 measures the free wall); 4, 5 the strip's free end.
// A constructional element's outline has no numbering the element relies on. Its angle is the
// direction of the wall away from the junction, in [0, 2*pi).
class RbOneWallColumn : public RbShapedWallColumn
{
    friend class RbWallColumnBuilder;

public:
    // Sizes, As, Asv, angle, position and kind 0; no wall, no column.
    RbOneWallColumn();
    // Copies every field; wall and column shared.
    RbOneWallColumn(const RbOneWallColumn& other);
    ~RbOneWallColumn() override;

    // Persistence: the base block, angle, position x and y, kind, As, Asv, sizes 4, 0, 5, 1, 2, 3,
    // wall name, column name. Wall and column are found again by name in the owning story (ignoring
    // case); a name that finds nothing leaves that pointer null.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. Without a wall (or, for the sizes, a complete outline) CalcAs, CalcAsv and
    // RecalcSize keep the values held and nothing is released.
    // Kind 1: vertices 0, 1, 2, 7 of the outline drawn anew; any other kind the whole outline.
    void GetColPolygon(CWallColOutline& out) override;
    // size 3 / size 2 when wall bears the element wall's name exactly (case-sensitive), else 0.0.
    double GetLs(RbWall* wall) override;
    double GetLc(RbWall* wall) override;
    double CalcAs() override;
    double CalcAsv() override;
    // Kind 1: ls at most the free wall beyond vertex 6, lc at least ls plus the column and at most
    // the wall beyond vertex 1; other kinds: ls and lc 0.
    void RecalcSize() override;
    RbWall* WallItem(LONG i) override { return i == 0 ? m_pWall : nullptr; }
    // P is pts[i] when pts is given, else outline vertex i; the move is along the wall away from
    // the junction.
    CPoint2d ReleaseVertex(LONG i, double dist, CPoint2d* pts) override;
    // Kind 1 releases vertices 4 and 5 (capped at the wall's far end when pts is given); other kinds
    // release nothing. The wall argument is not read.
    CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts) override;

    // Accessors
    void SetSize(tagWALLCOL_SIZE_OR* size) { m_size = *size; }
    using RbBasic::SetSize;
    tagWALLCOL_SIZE_OR* GetSize() { return &m_size; }
    using RbBasic::GetSize;
    void SetWall0(RbWall* wall) { m_pWall = wall; }
    RbWall* GetWall0() const { return m_pWall; }
    RbColumn* GetColumn() const { return m_pColumn; }

private:
    void LoadVersion1(CArchive& ar, WORD version);
    bool HasConstrainedOutline() const { return m_nKind == EDGE_CONSTRAINED && HasVertex(7); }
    // LengthAlongLine of outline vertex i from the wall's shifted far end toward its junction end.
    double FromFarEnd(LONG i);

    RbColumn* m_pColumn;   // not owned
    tagWALLCOL_SIZE_OR m_size;
    RbWall* m_pWall;       // not owned
};
