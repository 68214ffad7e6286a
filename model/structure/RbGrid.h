// RbGrid: one axis grid line of the analysis model, its label, its coordinate system, its kind and
// its position in plan. Grids only describe the building: no member refers to them.
#pragma once

#include "model/kit/Point2d.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;

// The kind of a grid line, from the grid-direction letter of the analysis model; 0 for a new grid.
// Archived as one byte, so any value 0 to 255 may come back from an archive.
enum GRID_TYPE : int
{
    GRID_TYPE_NONE = 0,
    GRID_TYPE_Y = 1,
    GRID_TYPE_X = 2,
    GRID_TYPE_T = 3,
    GRID_TYPE_R = 4,  // the only kind that is not a straight line
};

class RbGrid
{
public:
    RbGrid();
    RbGrid(const RbGrid& other) = default;
    RbGrid& operator=(const RbGrid& other) = default;
    virtual ~RbGrid() {}

    // Archive block: type byte, name, owner, the three points, primary, reserved byte.
    virtual void Save(CArchive& ar) const;
    // One layout for every version; a short archive throws and leaves the grid as it was.
    virtual void Load(CArchive& ar, WORD version);

    // Label, coordinate system and kind
    void SetName(const char* name) { m_strName = name; }
    CString GetName() const { return m_strName; }
    void SetOwner(const char* owner) { m_strOwner = owner; }
    CString GetOwner() const { return m_strOwner; }
    void SetType(GRID_TYPE type) { m_nType = type; }
    GRID_TYPE GetType() const { return m_nType; }
    int IsLinear() const { return m_nType != GRID_TYPE_R ? 1 : 0; }
    void SetPrimary(int primary) { m_nPrimary = primary; }
    int IsPrimary() const { return m_nPrimary; }

    // Position: a null p3 leaves point 3 as it is; GetPosition needs all three outputs and returns the type.
    void SetPosition(const CPoint2d& p1, const CPoint2d& p2, const CPoint2d* p3);
    int GetPosition(CPoint2d* p1, CPoint2d* p2, CPoint2d* p3) const;

private:
    GRID_TYPE m_nType;
    CString m_strName;
    CString m_strOwner;
    CPoint2d m_pt1;
    CPoint2d m_pt2;
    CPoint2d m_pt3;
    int m_nPrimary;
    int m_nReserved;  // nothing reads or sets it; copied and archived with the grid
};
