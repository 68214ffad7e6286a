// RbWallColumn: the base of the shear-wall boundary elements (wall-columns) that a story holds in its
// typed arrays: member base, state flags, the plan outline drawn by the host, the shape type code and
// the shape interface through which the story, the overlap grouping and the host see every shape.
#pragma once

#include "model/kit/Point2d.h"
#include "model/members/RbBasic.h"
#include "platform/CArray.h"
#include "platform/Types.h"

class CArchive;
class RbStructure;
class RbWall;

// The wall offsets handed to the host's outline procedure: for the element's walls WallItem(0),
// WallItem(1), WallItem(2), doubles 2i and 2i+1 are the wall's global x and y offsets at its start
// end. Doubles 6 to 9 are always 0.
struct tagWALLCOL_OFFSETS
{
    double dOffsets[10] = {};
};

// Shape type codes (GetWallColType).
enum : LONG
{
    WALLCOL_RECT = 1, WALLCOL_ONE = 2, WALLCOL_L = 3, WALLCOL_OL = 4, WALLCOL_XL = 5,
    WALLCOL_T = 6, WALLCOL_OT = 7, WALLCOL_XT = 8, WALLCOL_OVERLAPPED = 9
};

// Edge-member kinds (each shape's GetType).
enum : LONG { EDGE_CONSTRAINED = 1, EDGE_CONSTRUCTIONAL = 2 };

typedef CArray<CPoint2d, const CPoint2d&> CWallColOutline;

class RbWallColumn : public RbBasic
{
public:
    // No reinforcement values, an empty outline, every flag and the type code 0.
    RbWallColumn();
    // Copies the member base, the deleted and overlapped flags, the outline and the type code; the
    // copy starts unmodified.
    RbWallColumn(const RbWallColumn& other);
    RbWallColumn& operator=(const RbWallColumn&) = delete;
    ~RbWallColumn() override;

    // Persistence: the member block, type code, deleted, overlapped and modified flags, then the
    // outline's vertex count and vertices; one layout for every version. A short or damaged block
    // throws CArchiveException and leaves the element's own fields as they were.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

    // Shape interface. The base answers as an element of no shape: no walls, nothing to compute.
    // The outline, made anew through the host's outline procedure at every call.
    virtual CWallColOutline& GetOutLineVetext();
    // The column's part of the outline (column shapes only).
    virtual void GetColPolygon(CWallColOutline& out);
    virtual double GetAs();
    virtual double GetAsv();
    // ls and lc of the arm on wall; 0.0 for a wall not in the element.
    virtual double GetLs(RbWall* wall);
    virtual double GetLc(RbWall* wall);
    // The junction point; null for the base.
    virtual CPoint2d* GetPos();
    // Recompute, store and return As and the stirrup ratio.
    virtual double CalcAs();
    virtual double CalcAsv();
    // Trims the sizes to what the walls and the outline allow.
    virtual void RecalcSize();
    // The edge-member kind; -1 for the base.
    virtual LONG GetType();
    // Wall i of the element; null past the last. Loops walk i = 0, 1, ... until null.
    virtual RbWall* WallItem(LONG i);
    // 1 when one of the element's walls bears wall's name, ignoring case; 0 for a null wall.
    virtual BOOL IsChildWallItem(RbWall* wall);
    // Moves outline vertex i by dist along its wall, away from the junction: pts[i] when pts is
    // given (the old position is returned), else a copy that is returned moved.
    virtual CPoint2d ReleaseVertex(LONG i, double dist, CPoint2d* pts);
    // Moves the outline vertices at the free end of wall's arm by dist; the moved points go to
    // outPts (at most *outCount of them, *outCount set to the number written). Returns outPts.
    virtual CPoint2d* ReleaseWall(RbWall* wall, double dist, CPoint2d* outPts, LONG* outCount, CPoint2d* pts);

    // Flags and type code
    void SetWallColType(LONG type) { m_nWallColType = type; }
    LONG GetWallColType() const { return m_nWallColType; }
    void SetOverlapped(int overlapped) { m_bOverlapped = overlapped; }
    int IsOverlapped() const { return m_bOverlapped; }
    // Written only by the host; deleted elements take no part in overlap grouping.
    void SetDeleted(int deleted) { m_bDeleted = deleted; }
    int IsDeleted() const { return m_bDeleted; }
    // Saved and loaded for the host; the library never reads it.
    void SetModifiedFlag(int modified) { m_bModified = modified; }
    int IsModified() const { return m_bModified; }

    // Outline. RecalVertext empties the outline and has the host's outline procedure (stored in the
    // data object above the owning story) draw it again; without an owner, a data object or a
    // procedure the outline stays empty.
    CWallColOutline& RecalVertext();
    // The outline as last drawn or loaded, not drawn again.
    const CWallColOutline& GetOutline() const { return m_arOutline; }
    CWallColOutline& GetOutline() { return m_arOutline; }

    // Values over the element's walls
    // Index 0..4 of the most severe grade of the walls; -1 with no wall or no known grade text.
    int GetWallsMaxSeisGrade();
    // The largest concrete grade number of the walls; -1 with no wall.
    int GetWallsMaxConcreteMat();
    double GetAsGouZao() { return 0.0; }

    // The structure above the owning story; null when the element has no owner or the story none.
    RbStructure* GetStructure() const;
    // The structure's tall-building flag (rule set GG when set); 0 without a structure.
    int IsTallBuilding() const;
    // The owning story's reinforce flag; 0 without an owner.
    int IsStoryReinforce() const;

protected:
    // As from the outline drawn anew and the stirrup ratio of an element on the one wall given, by
    // the rule set of the structure's tall-building flag.
    double SingleWallAs(RbWall& wall, LONG kind);
    double SingleWallAsv(RbWall& wall, LONG kind);
    // What every shape's ReleaseVertex does once it knows the vertex and the direction: moves
    // *target by dist along angle and returns old, or, without a target, returns old moved.
    static CPoint2d MoveReleased(const CPoint2d& old, double angle, double dist, CPoint2d* target);
    // The end of every shape's ReleaseWall: copies the first min(*outCount, 2) of r0, r1 to outPts
    // and sets *outCount to that number (nothing without outPts or outCount). Returns outPts.
    static CPoint2d* CopyReleased(const CPoint2d& r0, const CPoint2d& r1, CPoint2d* outPts, LONG* outCount);
    // ReleaseVertex of an arm on wall, seen from the junction pos: the point i of pts (or of the
    // outline) moved along the wall away from the junction; (0, 0) without a wall or such a vertex.
    CPoint2d ReleaseAlongWall(RbWall* wall, const CPoint2d& pos, LONG i, double dist, CPoint2d* pts);
    // ReleaseWall of an arm on wall whose free end is vertices first and second: with pts, dist is
    // capped at the wall beyond outline vertex first (the wall's far end, shifted by its start
    // offsets); both vertices go through ReleaseVertex and are copied out as CopyReleased does.
    CPoint2d* ReleaseArm(RbWall& wall, const CPoint2d& pos, LONG first, LONG second, double dist, CPoint2d* outPts,
                         LONG* outCount, CPoint2d* pts);
    // GetColPolygon of a column shape: out emptied, the outline drawn anew; a constrained element
    // gives the four column corners at these vertices (nothing when the outline has fewer than
    // vertexCount), any other the whole outline.
    void ColumnCorners(CWallColOutline& out, bool constrained, const LONG (&corners)[4], LONG vertexCount);
    // Over the element's walls WallItem(0), WallItem(1), ...: the largest concrete fc and the
    // smallest stirrup fyv (-1.0 with no wall).
    double WallsMaxConcreteFc();
    double WallsMinStirrupFyv();

private:
    void LoadVersion1(CArchive& ar, WORD version);

    int m_bModified;
    int m_bDeleted;
    int m_bOverlapped;
    CWallColOutline m_arOutline;
    LONG m_nWallColType;
};

// Fills block with the start offsets of the element's walls: one wall for codes 1 and 2, two for
// 3 to 5, three for 6 to 8 (a missing wall leaves its pair 0). 0, with the block untouched, for a
// null pointer or a code outside 1..8; else 1.
BOOL FillWallOffsetBlock(RbWallColumn* element, tagWALLCOL_OFFSETS* block);
