// RbStory: one storey of the building. It owns the members that lie on it and carries the storey's
// name; its members reach the structure, its axis-node map and its section records through GetOwner.
#pragma once

#include "model/kit/CMyArray.h"
#include "model/kit/CQuilArray.h"
#include "model/kit/Point2d.h"
#include "platform/CString.h"
#include "platform/Types.h"

class RbBeamGroup;
class RbBeamSpan;
class RbBeamSustain;
class RbColumn;
class RbStructure;
class RbWall;

class RbStory
{
public:
    // owner: the structure that holds this story (may be null for a story not yet placed).
    explicit RbStory(RbStructure* owner);
    RbStory(const RbStory&) = delete;
    RbStory& operator=(const RbStory&) = delete;
    // Deletes every member, the beam supports included.
    virtual ~RbStory();

    RbStructure* GetOwner() const { return m_pOwner; }
    CString GetName() const { return m_strName; }
    void SetName(const char* name) { m_strName = name; }

    // Member arrays (owning, except where noted)
    CMyArray<RbBeamGroup*, RbBeamGroup*>& GetBeamGroupArray() { return m_arBeamGroups; }
    // Beam spans after division at supports.
    CMyArray<RbBeamSpan*, RbBeamSpan*>& GetBeamSpanArray() { return m_arBeamSpans; }
    CMyArray<RbColumn*, RbColumn*>& GetColumnArray() { return m_arColumns; }
    CMyArray<RbWall*, RbWall*>& GetWallArray() { return m_arWalls; }
    // The support points of the beam groups; the story deletes them, they are never archived.
    CQuilArray<RbBeamSustain*, RbBeamSustain*>& GetBeamSustainArray() { return m_arBeamSustains; }

    // Look-ups by node (axis-node ids of the owner's map; a node the map lacks finds nothing).
    // The id of the first column whose section rectangle holds the node's point, else 0.
    int HasColumn(int nodeId) const;
    int HasColumn(CPoint2d pt) const;
    // 6 when the node's point lies on a wall axis (within the merge tolerance), else 0; on a hit
    // *angle, when angle is not null, receives that wall's direction.
    int HasWall(int nodeId, double* angle) const;

private:
    bool GetNodePoint(int nodeId, CPoint2d& point) const;

    RbStructure* m_pOwner;
    CString m_strName;   // compared ignoring case by the structure's name lookups
    CMyArray<RbBeamGroup*, RbBeamGroup*> m_arBeamGroups;
    CMyArray<RbBeamSpan*, RbBeamSpan*> m_arBeamSpans;
    CMyArray<RbColumn*, RbColumn*> m_arColumns;
    CMyArray<RbWall*, RbWall*> m_arWalls;
    CQuilArray<RbBeamSustain*, RbBeamSustain*> m_arBeamSustains;
};
