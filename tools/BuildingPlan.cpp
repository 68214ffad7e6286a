#include "tools/BuildingPlan.h"

#include <algorithm>
#include <cstdio>

namespace {

const double kFirstStoryHeight = 4.5;   // m: a taller ground floor, as in most frames
const double kStoryHeight = 3.3;        // m
const double kDeadLoad = 8.0;           // kN/m2 per floor: slab, finishes, beams and columns
const double kLiveLoad = 2.0;           // kN/m2 per floor: offices
const double kBaseShearRatio = 0.05;    // of the seismic weight (intensity 7)
const double kWallStiffness = 4.0;      // share of the base shear of a wall point against a column's 1

// The component-wise sum a + f * b.
Reaction Add(Reaction a, double f, const Reaction& b)
{
    a.fx += f * b.fx;
    a.fy += f * b.fy;
    a.fz += f * b.fz;
    a.mx += f * b.mx;
    a.my += f * b.my;
    a.mz += f * b.mz;
    return a;
}

}  // namespace

BuildingPlan::BuildingPlan(const BuildingSize& size) : m_size(size)
{
    PlanStories();
    PlanGrid();
    PlanPoints();
}

void BuildingPlan::PlanStories()
{
    std::vector<PlanStory> bottomUp;
    double elevation = 0.0;
    for (int i = 1; i <= m_size.stories; ++i) {
        double height = i == 1 ? kFirstStoryHeight : kStoryHeight;
        elevation += height;
        // The typical floors repeat story 2; the first, second and top stories are masters.
        bool master = i <= 2 || i == m_size.stories;
        bottomUp.push_back({"STORY" + std::to_string(i), height, elevation, master ? "None" : "STORY2"});
    }
    m_stories.assign(bottomUp.rbegin(), bottomUp.rend());
    m_stories.push_back({"BASE", 0.0, 0.0, "None"});
}

void BuildingPlan::PlanGrid()
{
    for (int i = 0; i <= m_size.baysX; ++i) m_gridX.push_back(i * m_size.spanX);
    for (int i = 0; i <= m_size.baysY; ++i) m_gridY.push_back(i * m_size.spanY);
}

// The core stands around the middle bay, its corners on the grid.
bool BuildingPlan::InCore(size_t ix, size_t iy) const
{
    if (!m_size.core) return false;
    size_t cx = static_cast<size_t>(m_size.baysX / 2), cy = static_cast<size_t>(m_size.baysY / 2);
    return (ix == cx || ix == cx + 1) && (iy == cy || iy == cy + 1);
}

double BuildingPlan::Tributary(size_t ix, size_t iy) const
{
    double left = ix > 0 ? m_gridX[ix] - m_gridX[ix - 1] : 0.0;
    double right = ix + 1 < m_gridX.size() ? m_gridX[ix + 1] - m_gridX[ix] : 0.0;
    double below = iy > 0 ? m_gridY[iy] - m_gridY[iy - 1] : 0.0;
    double above = iy + 1 < m_gridY.size() ? m_gridY[iy + 1] - m_gridY[iy] : 0.0;
    return (left + right) / 2.0 * (below + above) / 2.0;
}

void BuildingPlan::PlanPoints()
{
    int label = 0;
    // The core's walls carry half of the middle bay between their corners and their midpoints.
    double coreShare = m_size.spanX * m_size.spanY / 8.0;
    for (size_t iy = 0; iy < m_gridY.size(); ++iy)
        for (size_t ix = 0; ix < m_gridX.size(); ++ix) {
            bool wall = InCore(ix, iy);
            double tributary = Tributary(ix, iy) - (wall ? coreShare : 0.0);
            m_points.push_back({std::to_string(++label), m_gridX[ix], m_gridY[iy], wall, tributary});
        }
    if (!m_size.core) return;
    size_t cx = static_cast<size_t>(m_size.baysX / 2), cy = static_cast<size_t>(m_size.baysY / 2);
    double x0 = m_gridX[cx], x1 = m_gridX[cx + 1], y0 = m_gridY[cy], y1 = m_gridY[cy + 1];
    const double mids[4][2] = {{(x0 + x1) / 2, y0}, {x1, (y0 + y1) / 2}, {(x0 + x1) / 2, y1}, {x0, (y0 + y1) / 2}};
    for (const auto& mid : mids) m_points.push_back({std::to_string(++label), mid[0], mid[1], true, coreShare});
}

const std::vector<BuildingPlan::LoadCase>& BuildingPlan::LoadCases()
{
    static const std::vector<LoadCase> cases = {
        {"DEAD", "DEAD"}, {"LIVE", "LIVE"}, {"EX", "QUAKE"}, {"EY", "QUAKE"}};
    return cases;
}

const std::vector<BuildingPlan::Combination>& BuildingPlan::Combinations()
{
    // The basic and the seismic combinations of the Chinese load code.
    static const std::vector<Combination> combinations = {
        {"COMB1", {1.35, 0.98, 0.0, 0.0}}, {"COMB2", {1.2, 1.4, 0.0, 0.0}},
        {"COMB3", {1.2, 0.6, 1.3, 0.0}},   {"COMB4", {1.2, 0.6, -1.3, 0.0}},
        {"COMB5", {1.2, 0.6, 0.0, 1.3}},   {"COMB6", {1.2, 0.6, 0.0, -1.3}}};
    return combinations;
}

double BuildingPlan::Weight() const
{
    double area = 0.0;
    for (const PlanPoint& point : m_points) area += point.tributary;
    return area * m_size.stories * (kDeadLoad + 0.5 * kLiveLoad);
}

Reaction BuildingPlan::CaseReaction(size_t p, size_t c) const
{
    const PlanPoint& point = m_points[p];
    Reaction r{0, 0, 0, 0, 0, 0};
    double floors = m_size.stories;
    if (c == 0) r.fz = point.tributary * floors * kDeadLoad;
    if (c == 1) r.fz = point.tributary * floors * kLiveLoad;
    if (c != 2 && c != 3) return r;

    // A seismic case: the base shear shared by stiffness, the overturning moment carried as axial
    // forces about the plan's centre.
    bool alongX = c == 2;
    double stiffness = 0.0, centre = 0.0, inertia = 0.0;
    for (const PlanPoint& other : m_points) {
        stiffness += other.wall ? kWallStiffness : 1.0;
        centre += alongX ? other.x : other.y;
    }
    centre /= m_points.size();
    for (const PlanPoint& other : m_points) {
        double d = (alongX ? other.x : other.y) - centre;
        inertia += d * d;
    }
    double shear = kBaseShearRatio * Weight() * (point.wall ? kWallStiffness : 1.0) / stiffness;
    double height = m_stories.front().elevation;
    double overturning = kBaseShearRatio * Weight() * height * 2.0 / 3.0;
    double d = (alongX ? point.x : point.y) - centre;
    double axial = inertia > 0.0 ? overturning * d / inertia : 0.0;
    double moment = shear * kFirstStoryHeight / 2.0;
    if (alongX) {
        r.fx = -shear;
        r.my = -moment;
    } else {
        r.fy = -shear;
        r.mx = moment;
    }
    r.fz = axial;
    return r;
}

Reaction BuildingPlan::CombinationReaction(size_t p, size_t k) const
{
    Reaction r{0, 0, 0, 0, 0, 0};
    const std::vector<double>& factors = Combinations()[k].factors;
    for (size_t c = 0; c < factors.size(); ++c)
        if (factors[c] != 0.0) r = Add(r, factors[c], CaseReaction(p, c));
    return r;
}
