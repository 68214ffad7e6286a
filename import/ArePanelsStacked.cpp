#include "import/ArePanelsStacked.h"

#include "model/kit/GeUtils.h"

#include <algorithm>
#include <cmath>

namespace {

const double kTolerance = 5.0;

bool Equal(double a, double b) { return IsDoubleEqual(a, b, kTolerance); }

bool StandsOver(const CPoint3d& p, const CPoint3d& q) { return Equal(p.x, q.x) && Equal(p.y, q.y); }

// A vertical panel: its top and bottom levels and its two top corners (plan extent).
struct Panel
{
    bool vertical = false;
    double top = 0.0;
    double bottom = 0.0;
    CPoint3d end1, end2;
};

// The corners of a panel split into a top pair (t1, t2) and a bottom pair (b1, b2), and the two ways
// in which each top corner may stand over a bottom corner.
struct Split
{
    int t1, t2, b1, b2;
    int first[4];    // top, bottom, top, bottom
    int second[4];
};

// The six splits in the order they are tried; the first level split with its top higher is final.
const Split kSplits[] = {
    {0, 1, 2, 3, {0, 2, 1, 3}, {0, 3, 1, 2}},
    {0, 2, 1, 3, {0, 1, 2, 3}, {0, 3, 2, 1}},
    {0, 3, 1, 2, {0, 1, 3, 2}, {0, 2, 3, 1}},
    {1, 2, 0, 3, {1, 0, 2, 3}, {2, 0, 1, 3}},
    {1, 3, 0, 2, {1, 0, 3, 2}, {1, 2, 3, 0}},
    {2, 3, 0, 1, {2, 0, 3, 1}, {2, 1, 3, 0}},
};

bool Pairs(const CPoint3d* c, const int (&pairing)[4])
{
    return StandsOver(c[pairing[0]], c[pairing[1]]) && StandsOver(c[pairing[2]], c[pairing[3]]);
}

Panel Classify(const CPoint3d* c)
{
    Panel panel;
    for (const Split& s : kSplits) {
        if (!Equal(c[s.t1].z, c[s.t2].z) || !Equal(c[s.b1].z, c[s.b2].z) || !(c[s.t1].z - c[s.b1].z > kTolerance))
            continue;
        panel.vertical = Pairs(c, s.first) || Pairs(c, s.second);
        panel.top = c[s.t1].z;
        panel.bottom = c[s.b1].z;
        panel.end1 = c[s.t1];
        panel.end2 = c[s.t2];
        break;
    }
    return panel;
}

// Labels of spandrels repeat from story to story, so a panel of the same label elsewhere in plan
// must not count as the other piece: the two plan extents lie on one line and overlap.
bool SharePlanLine(const Panel& a, const Panel& b)
{
    const double dx = a.end2.x - a.end1.x, dy = a.end2.y - a.end1.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > kTolerance))
        return false;
    const double ux = dx / length, uy = dy / length;
    auto across = [&](const CPoint3d& p) { return std::fabs((p.x - a.end1.x) * uy - (p.y - a.end1.y) * ux); };
    auto along = [&](const CPoint3d& p) { return (p.x - a.end1.x) * ux + (p.y - a.end1.y) * uy; };
    if (across(b.end1) > kTolerance || across(b.end2) > kTolerance)
        return false;
    const double low = std::max(0.0, std::min(along(b.end1), along(b.end2)));
    const double high = std::min(length, std::max(along(b.end1), along(b.end2)));
    return high - low > kTolerance;
}

}  // namespace

bool ArePanelsStacked(CPoint3d c1, CPoint3d c2, CPoint3d c3, CPoint3d c4, CPoint3d c5, CPoint3d c6, CPoint3d c7,
                      CPoint3d c8)
{
    const CPoint3d a[4] = {c1, c2, c3, c4};
    const CPoint3d b[4] = {c5, c6, c7, c8};
    const Panel pa = Classify(a);
    const Panel pb = Classify(b);
    if (!pa.vertical || !pb.vertical)
        return false;
    const bool level = pa.top - pb.top <= kTolerance ? Equal(pb.bottom, pa.top) : Equal(pa.bottom, pb.top);
    return level && SharePlanLine(pa, pb);
}
