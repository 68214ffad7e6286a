// PlanGrid: a spatial index of plan boxes over square cells, by which a story finds the few members
// near a point or a segment among its many. Items are numbered 0, 1, ... by their owner, and a query
// answers, in ascending order and each once, every item whose box meets the query box.
#pragma once

#include <cassert>
#include <cstdint>
#include <unordered_map>
#include <vector>

class PlanGrid
{
public:
    // cellSize in the plan's units (millimetres), above 0.
    explicit PlanGrid(double cellSize) : m_cellSize(cellSize) { assert(cellSize > 0.0); }

    // Adds the next item, numbered Count() before the call, with its box (min corner first; the
    // corners may come in any order). A box that is not finite meets every query.
    int Insert(double x1, double y1, double x2, double y2);
    int Count() const { return static_cast<int>(m_boxes.size()); }
    void Clear();

    // out gets the items whose box meets the query box (edges touching count), ascending. A query box
    // that is not finite meets every item.
    void Query(double x1, double y1, double x2, double y2, std::vector<int>& out) const;

private:
    struct Box
    {
        double xmin, ymin, xmax, ymax;
        bool everywhere;   // not finite: met by every query
    };
    struct CellRange
    {
        int64_t cx0, cy0, cx1, cy1;
        bool ok;            // finite and small enough to walk
    };

    CellRange CellsOf(const Box& box) const;
    static bool Meets(const Box& a, const Box& b);
    static int64_t Key(int64_t cx, int64_t cy);
    void QueryAll(const Box& query, std::vector<int>& out) const;
    // Whether the cells' answer is the one a test of every item gives (the cache checks).
    bool AgreesWithAll(const Box& query, const std::vector<int>& answer) const;

    double m_cellSize;
    std::vector<Box> m_boxes;
    std::unordered_map<int64_t, std::vector<int>> m_cells;
    std::vector<int> m_wide;   // items whose box spans too many cells to be filed cell by cell
};
