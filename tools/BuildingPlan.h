// BuildingPlan: the parametric building that the export generator writes: a regular frame of
// X by Y bays on a number of stories, optionally with a wall core around the middle bay, with the
// loads and support reactions that a design of it would give. Lengths in m, forces in kN, as the
// export states them (units KN-M).
#pragma once

#include <string>
#include <vector>

struct BuildingSize
{
    int stories = 6;
    int baysX = 3;
    int baysY = 3;
    bool core = false;
    double spanX = 7.2;   // m, the bays along x
    double spanY = 6.6;   // m, the bays along y
};

struct PlanStory
{
    std::string name;     // "STORY1" at the bottom; "BASE" for the ground row
    double height;        // m
    double elevation;     // m, of the story's top floor
    std::string similarTo;
};

// A plan point that carries a member at every story and a support at the base.
struct PlanPoint
{
    std::string label;
    double x, y;         // m
    bool wall;           // on the core's walls (otherwise a column stands on it)
    double tributary;    // m2 of floor carried per story
};

// The six reaction components of one support for one load.
struct Reaction
{
    double fx, fy, fz, mx, my, mz;
};

class BuildingPlan
{
public:
    explicit BuildingPlan(const BuildingSize& size);

    const BuildingSize& Size() const { return m_size; }
    // From the top story down to "BASE", as ETABS lists them.
    const std::vector<PlanStory>& Stories() const { return m_stories; }
    const std::vector<PlanPoint>& Points() const { return m_points; }
    const std::vector<double>& GridX() const { return m_gridX; }
    const std::vector<double>& GridY() const { return m_gridY; }

    // The static load cases: name and ETABS type (DEAD, LIVE, QUAKE).
    struct LoadCase { const char* name; const char* type; };
    static const std::vector<LoadCase>& LoadCases();
    // The additive combinations: name and the factor of each load case, in LoadCases order.
    struct Combination { const char* name; std::vector<double> factors; };
    static const std::vector<Combination>& Combinations();
    // The envelope of every additive combination; its support rows read "<name> MAX" and "<name> MIN".
    static const char* EnvelopeName() { return "ENVE"; }

    // The base reaction of point p for load case c (index into LoadCases).
    Reaction CaseReaction(size_t p, size_t c) const;
    // The base reaction of point p for combination k (index into Combinations).
    Reaction CombinationReaction(size_t p, size_t k) const;

private:
    void PlanStories();
    void PlanGrid();
    void PlanPoints();
    bool InCore(size_t ix, size_t iy) const;
    double Tributary(size_t ix, size_t iy) const;
    double Weight() const;

    BuildingSize m_size;
    std::vector<PlanStory> m_stories;
    std::vector<double> m_gridX, m_gridY;
    std::vector<PlanPoint> m_points;
};
