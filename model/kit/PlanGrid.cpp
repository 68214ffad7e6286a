/*
 * Files each box under the square cells it covers, so that a query tests only the boxes in its own
 * cells. Insert stores the box in m_boxes and files its index either in m_cells or, when it covers
 * too many cells or none can be numbered, in m_wide. Query gathers candidates from both and tests
 * their real boxes, or goes to QueryAll when walking cells would cost more. The indices in both
 * containers point into m_boxes, so Clear empties all three together.
 */
#include "model/kit/PlanGrid.h"

#include "platform/CacheCheck.h"

#include <algorithm>
#include <cmath>

namespace {

// Cell numbers stay well inside 32 bits, so that two of them make one 64-bit key.
const double kMaxCellNumber = 1.0e9;
// An item spanning more cells than this is kept in one list that every query looks through.
const int64_t kMaxCellsPerItem = 64;

}  // namespace

// cx takes the upper 32 bits and cy the lower. Narrowing cy first keeps a negative one from
// sign-extending over cx: cell (1, -1) gives 0x00000001FFFFFFFF.
int64_t PlanGrid::Key(int64_t cx, int64_t cy)
{
    return static_cast<int64_t>((static_cast<uint64_t>(cx) << 32) ^ static_cast<uint32_t>(cy));
}

bool PlanGrid::Meets(const Box& a, const Box& b)
{
    if (a.everywhere || b.everywhere) return true;
    return a.xmin <= b.xmax && b.xmin <= a.xmax && a.ymin <= b.ymax && b.ymin <= a.ymax;
}

PlanGrid::CellRange PlanGrid::CellsOf(const Box& box) const
{
    CellRange range{0, 0, 0, 0, false};
    if (box.everywhere) return range;
    // floor, since a cast would round toward zero: with cells of 1000, x = -500 belongs to cell -1
    // and x = 500 to cell 0.
    const double c[4] = {std::floor(box.xmin / m_cellSize), std::floor(box.ymin / m_cellSize),
                         std::floor(box.xmax / m_cellSize), std::floor(box.ymax / m_cellSize)};
    // The negated comparison rejects NaN too, and comes before the casts because converting a
    // double outside the range of int64_t is undefined.
    for (double v : c)
        if (!(std::fabs(v) <= kMaxCellNumber)) return range;
    range.cx0 = static_cast<int64_t>(c[0]);
    range.cy0 = static_cast<int64_t>(c[1]);
    range.cx1 = static_cast<int64_t>(c[2]);
    range.cy1 = static_cast<int64_t>(c[3]);
    range.ok = true;
    return range;
}

int PlanGrid::Insert(double x1, double y1, double x2, double y2)
{
    Box box{std::fmin(x1, x2), std::fmin(y1, y2), std::fmax(x1, x2), std::fmax(y1, y2), false};
    box.everywhere = !(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2));
    const int item = Count();
    m_boxes.push_back(box);
    const CellRange cells = CellsOf(box);
    // Both ends count: cells 0 to 7 each way make 64 and are still filed, 0 to 8 by 0 to 7 make 72
    // and go to m_wide.
    if (!cells.ok || (cells.cx1 - cells.cx0 + 1) * (cells.cy1 - cells.cy0 + 1) > kMaxCellsPerItem) {
        m_wide.push_back(item);
        return item;
    }
    for (int64_t cx = cells.cx0; cx <= cells.cx1; ++cx)
        for (int64_t cy = cells.cy0; cy <= cells.cy1; ++cy)
            m_cells[Key(cx, cy)].push_back(item);
    return item;
}

void PlanGrid::Clear()
{
    m_boxes.clear();
    m_cells.clear();
    m_wide.clear();
}

void PlanGrid::QueryAll(const Box& query, std::vector<int>& out) const
{
    for (int item = 0; item < Count(); ++item)
        if (Meets(m_boxes[item], query)) out.push_back(item);
}

void PlanGrid::Query(double x1, double y1, double x2, double y2, std::vector<int>& out) const
{
    out.clear();
    Box query{std::fmin(x1, x2), std::fmin(y1, y2), std::fmax(x1, x2), std::fmax(y1, y2), false};
    query.everywhere = !(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2));
    const CellRange cells = CellsOf(query);
    // A query over more cells than there are items reads the items themselves.
    if (!cells.ok || (cells.cx1 - cells.cx0 + 1) * (cells.cy1 - cells.cy0 + 1) > static_cast<int64_t>(Count())) {
        QueryAll(query, out);
        return;
    }
    for (int64_t cx = cells.cx0; cx <= cells.cx1; ++cx)
        for (int64_t cy = cells.cy0; cy <= cells.cy1; ++cy) {
            auto found = m_cells.find(Key(cx, cy));
            if (found == m_cells.end()) continue;
            for (int item : found->second)
                if (Meets(m_boxes[item], query)) out.push_back(item);
        }
    // Wide items are in no cell, so the walk above cannot have met them.
    for (int item : m_wide)
        if (Meets(m_boxes[item], query)) out.push_back(item);
    // An item filed in several of the query's cells was added once for each; std::unique drops
    // only neighbouring repeats, so the sort must come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    RC_CHECK_CACHE("plan grid cells", AgreesWithAll(query, out));
}

bool PlanGrid::AgreesWithAll(const Box& query, const std::vector<int>& answer) const
{
    std::vector<int> all;
    QueryAll(query, all);
    return all == answer;
}
