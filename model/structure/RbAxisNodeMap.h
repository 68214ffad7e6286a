// RbAxisNodeMap: the structure's axis nodes, id to plan point (millimetres), in the framework's hash
// map, whose iteration order decides which node a point look-up finds. Also carries the static plan
// primitives (direction, length, side and point-on-segment) that the story and member code share.
// Id look-ups are answered from an index beside the map's buckets (a point look-up walks a chain
// of about a seventeenth of the nodes); every change of the map below keeps the index right.
#pragma once

#include "model/kit/Point2d.h"
#include "platform/CMap.h"
#include "platform/Types.h"

#include <unordered_map>

class CArchive;
class CPoint;

class RbAxisNodeMap : public CMap<int, int, CPoint2d, CPoint2d>
{
public:
    RbAxisNodeMap() : m_nMaxId(0) {}
    virtual ~RbAxisNodeMap() {}

    // Entries; id 0 never names a node.
    void RemoveAll() override;
    // Stores or replaces the point of id; the highest id follows the largest id set.
    void SetAt(int id, CPoint2d point) override;
    // The map's own entry operations, kept beside the index. operator[] does not move the highest id.
    CPoint2d& operator[](int id);
    BOOL RemoveKey(int id);
    BOOL Lookup(int id, CPoint2d& point) const;
    // 1 and *out set when id is present, else 0 with *out untouched (callers initialise it).
    int GetPointOfId(int id, CPoint2d* out) const;
    // The first id in iteration order whose point equals point (within 0.0001, strictly); 0 when none.
    int GetIdOfPoint(const CPoint2d& point) const;
    // Takes the next id, whether or not a point is ever stored under it.
    int GetAvailId();
    // The id of an equal point, or a new id stored with point.
    int Add(const CPoint2d& point);
    // Direction of node a -> node b in [0, 2*pi); -1.0 when a equals b or either is missing.
    double Direction(int a, int b) const;

    // Archive: the count form, then per entry its id and a 24-byte point image, then the highest id.
    void Save(CArchive& ar) const;
    // Adds the archived entries to those held (a repeated id is replaced); throws CArchiveException
    // on a short archive and then leaves the map as it was.
    void Load(CArchive& ar, WORD version);

    // Plan primitives
    // Direction of a -> b in [0, 2*pi), or -1.0 for coincident points.
    static double Direction(CPoint2d a, CPoint2d b);
    static double Length(CPoint2d a, CPoint2d b);
    // +1 when p lies left of a -> b, -1 right of it, 0 on it.
    static int Flag(CPoint2d p, CPoint2d a, CPoint2d b);
    // 0 off, 1 at a, 2 at b, 3 on the segment (below 0.00001 tol: 3 at the ends too).
    static int PtOnLine(CPoint2d p, CPoint2d a, CPoint2d b, double tol);
    // The same on integer points; tol 0 asks for exact collinearity.
    static int PtOnLine(CPoint p, CPoint a, CPoint b, int tol);

private:
    // The entry's point, where the map keeps it (entries stay in place until they are removed).
    CPoint2d& Store(int id);
    // The index's answer for id (null when absent), compared with the map's own search in builds
    // with the cache checks on (platform/CacheCheck.h); a change made through the base map's
    // operations, which the index does not follow, stops there with the index's name.
    const CPoint2d* Indexed(int id) const;
    bool AgreesWithMap(int id, const CPoint2d* indexed) const;

    int m_nMaxId;
    std::unordered_map<int, CPoint2d*> m_index;
};
