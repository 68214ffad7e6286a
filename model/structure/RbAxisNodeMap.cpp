#include "model/structure/RbAxisNodeMap.h"

#include "model/kit/GeUtils.h"
#include "platform/CArchive.h"
#include "platform/CRect.h"
#include "platform/CacheCheck.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
const double kPi = 3.14159265358979323846;

// The point image of the archive: 8 bytes that carry nothing (written as zeros), then x and y.
const int kImageFillerBytes = 8;

struct ArchivedNode
{
    int id;
    CPoint2d point;
};

CPoint2d ToDouble(const CPoint& p) { return CPoint2d(p.x, p.y); }

// The framework's point-in-rectangle test: left and top edges in, right and bottom out.
bool InSquareAbout(const CPoint& p, const CPoint& centre, int tol)
{
    CRect box(centre.x - tol, centre.y - tol, centre.x + tol, centre.y + tol);
    return box.PtInRect(p) != FALSE;
}

int PtOnLineExact(const CPoint& p, const CPoint& a, const CPoint& b)
{
    if (p == a) return 1;
    if (p == b) return 2;
    // 64-bit products: coordinate differences in millimetres pass 46 m long before they pass 2^31.
    int64_t abx = int64_t(b.x) - a.x, aby = int64_t(b.y) - a.y;
    int64_t apx = int64_t(p.x) - a.x, apy = int64_t(p.y) - a.y;
    int64_t bpx = int64_t(p.x) - b.x, bpy = int64_t(p.y) - b.y;
    if (abx * apy != aby * apx) return 0;
    if (bpy * apy + bpx * apx > 0) return 0;
    double there = RbAxisNodeMap::Direction(ToDouble(a), ToDouble(p));
    double onward = RbAxisNodeMap::Direction(ToDouble(p), ToDouble(b));
    return std::fabs(there - onward) < 0.001 ? 3 : 0;
}

// p turned into the frame of a -> b must fall in the band of half-width tol along the segment.
int PtOnLineWithin(const CPoint& p, const CPoint& a, const CPoint& b, int tol)
{
    if (InSquareAbout(p, a, tol)) return 1;
    if (InSquareAbout(p, b, tol)) return 2;
    double theta = RbAxisNodeMap::Direction(ToDouble(a), ToDouble(b));
    double length = RbAxisNodeMap::Length(ToDouble(a), ToDouble(b));
    CRect band(a.x - tol, a.y - tol, a.x + static_cast<int>(length) + tol, a.y + tol);
    band.NormalizeRect();
    double d = RbAxisNodeMap::Length(ToDouble(a), ToDouble(p));
    double delta = RbAxisNodeMap::Direction(ToDouble(a), ToDouble(p)) - theta;
    CPoint turned(a.x + static_cast<int>(d * std::cos(delta)), a.y + static_cast<int>(d * std::sin(delta)));
    return band.PtInRect(turned) ? 3 : 0;
}
}  // namespace

// ---- Entries

CPoint2d& RbAxisNodeMap::Store(int id)
{
    auto found = m_index.find(id);
    if (found != m_index.end()) return *found->second;
    // The index knows the id is new: the bucket's chain, a seventeenth of the nodes, is not walked.
    CPoint2d& slot = CMap::InsertAbsent(id);
    m_index.emplace(id, &slot);
    return slot;
}

void RbAxisNodeMap::RemoveAll()
{
    CMap::RemoveAll();
    m_index.clear();
    m_nMaxId = 0;
}

void RbAxisNodeMap::SetAt(int id, CPoint2d point)
{
    Store(id) = point;
    if (id > m_nMaxId) m_nMaxId = id;
}

CPoint2d& RbAxisNodeMap::operator[](int id) { return Store(id); }

BOOL RbAxisNodeMap::RemoveKey(int id)
{
    m_index.erase(id);
    return CMap::RemoveKey(id);
}

const CPoint2d* RbAxisNodeMap::Indexed(int id) const
{
    auto found = m_index.find(id);
    const CPoint2d* point = found != m_index.end() ? found->second : nullptr;
    RC_CHECK_CACHE("axis node id index", AgreesWithMap(id, point));
    return point;
}

bool RbAxisNodeMap::AgreesWithMap(int id, const CPoint2d* indexed) const
{
    if (m_index.size() != static_cast<size_t>(GetCount())) return false;
    CPoint2d stored;
    if (!CMap::Lookup(id, stored)) return indexed == nullptr;
    // Bit for bit: a point read from a damaged archive may hold a NaN.
    return indexed != nullptr && std::memcmp(&stored.x, &indexed->x, sizeof(double)) == 0 &&
           std::memcmp(&stored.y, &indexed->y, sizeof(double)) == 0;
}

BOOL RbAxisNodeMap::Lookup(int id, CPoint2d& point) const
{
    const CPoint2d* found = Indexed(id);
    if (found == nullptr) return FALSE;
    point = *found;
    return TRUE;
}

int RbAxisNodeMap::GetPointOfId(int id, CPoint2d* out) const
{
    const CPoint2d* found = Indexed(id);
    if (found == nullptr) return 0;
    out->x = found->x;
    out->y = found->y;
    return 1;
}

int RbAxisNodeMap::GetIdOfPoint(const CPoint2d& point) const
{
    POSITION pos = GetStartPosition();
    while (pos != nullptr) {
        int id;
        CPoint2d stored;
        GetNextAssoc(pos, id, stored);
        if (stored == point) return id;
    }
    return 0;
}

int RbAxisNodeMap::GetAvailId() { return ++m_nMaxId; }

int RbAxisNodeMap::Add(const CPoint2d& point)
{
    int id = GetIdOfPoint(point);
    if (id != 0) return id;
    id = GetAvailId();
    SetAt(id, point);
    return id;
}

double RbAxisNodeMap::Direction(int a, int b) const
{
    CPoint2d pa, pb;
    if (a == b || !GetPointOfId(a, &pa) || !GetPointOfId(b, &pb)) return -1.0;
    return Direction(pa, pb);
}

// ---- Archive

void RbAxisNodeMap::Save(CArchive& ar) const
{
    ar.WriteCount(static_cast<DWORD>(GetCount()));
    const BYTE filler[kImageFillerBytes] = {};
    POSITION pos = GetStartPosition();
    while (pos != nullptr) {
        int id;
        CPoint2d point;
        GetNextAssoc(pos, id, point);
        ar << static_cast<int32_t>(id);
        ar.Write(filler, kImageFillerBytes);
        ar << point.x << point.y;
    }
    ar << static_cast<int32_t>(m_nMaxId);
}

void RbAxisNodeMap::Load(CArchive& ar, WORD version)
{
    // Everything is read before anything is stored, so that a short archive changes nothing.
    DWORD count = ar.ReadCount();
    std::vector<ArchivedNode> nodes;
    for (DWORD i = 0; i < count; ++i) {
        ArchivedNode node;
        int32_t id;
        BYTE filler[kImageFillerBytes];
        ar >> id;
        ar.Read(filler, kImageFillerBytes);
        ar >> node.point.x >> node.point.y;
        node.id = id;
        nodes.push_back(node);
    }
    int32_t maxId;
    ar >> maxId;
    // The base insertion: the highest id follows the archive, not the ids loaded.
    for (const ArchivedNode& node : nodes) Store(node.id) = node.point;
    m_nMaxId = maxId;
}

// ---- Plan primitives

double RbAxisNodeMap::Direction(CPoint2d a, CPoint2d b)
{
    if (a == b) return -1.0;
    double dx = a.x - b.x;
    double dy = a.y - b.y;
    double length;
    if (dx == 0.0)
        length = std::fabs(dy);
    else if (dy == 0.0)
        length = std::fabs(dx);
    else
        length = 1000.0 * std::sqrt((0.001 * dx) * (0.001 * dx) + (0.001 * dy) * (0.001 * dy));
    double s = (b.y - a.y) / length;
    // The scaled length can round just below |dx|; acos must not see a ratio past 1.
    double c = (b.x - a.x) / length;
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    double t = std::acos(c);
    return s < -0.001 ? 2.0 * kPi - t : t;
}

double RbAxisNodeMap::Length(CPoint2d a, CPoint2d b)
{
    double dx = 0.001 * (b.x - a.x);
    double dy = 0.001 * (b.y - a.y);
    return 1000.0 * std::sqrt(dx * dx + dy * dy);
}

int RbAxisNodeMap::Flag(CPoint2d p, CPoint2d a, CPoint2d b)
{
    double k = 0.000001 * ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y));
    if (std::fabs(k) < 0.00000001) return 0;
    return k > 0.0 ? 1 : -1;
}

int RbAxisNodeMap::PtOnLine(CPoint2d p, CPoint2d a, CPoint2d b, double tol)
{
    if (tol < 0.00001) return IsPointOnLineFine(&p, &a, &b, true) ? 3 : 0;
    // On or inside the circle of radius tol about an end, as the circle classifies a point; tested
    // on the distance itself, since this test runs for every pair of members a pass compares.
    if (a.DistanceTo(p) <= tol) return 1;
    if (b.DistanceTo(p) <= tol) return 2;
    return IsPointOnLine(&p, &a, &b, tol, true) ? 3 : 0;
}

int RbAxisNodeMap::PtOnLine(CPoint p, CPoint a, CPoint b, int tol)
{
    return tol == 0 ? PtOnLineExact(p, a, b) : PtOnLineWithin(p, a, b, tol);
}
