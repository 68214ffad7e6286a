#include "grouping/MergeNaming.h"

#include "grouping/RbBeamMerge.h"
#include "grouping/RbColumnMerge.h"
#include "model/kit/CUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {

const BYTE kCantilever = 6;
const BYTE kStartFree = 0x20;
const BYTE kEndFree = 0x40;
const double kRowHeight = 2500.0;   // mm

template <class T>
void Assign(CArray<T*, T*>& merges, const std::vector<T*>& order)
{
    merges.RemoveAll();
    for (T* merge : order)
        merges.Add(merge);
}

// The lowest row of the remaining merges, taken out of them and ordered by x. The lowest merge
// itself always joins the row, so that every call takes at least one merge out whatever the
// positions are: a NaN or an infinite y compares false with every band.
template <class T>
std::vector<T*> TakeLowestRow(std::vector<T*>& remaining, int floor)
{
    std::vector<double> ys;
    size_t lowest = 0;
    for (size_t i = 0; i < remaining.size(); ++i) {
        CPoint2d pt(0.0, 0.0);
        remaining[i]->GetPosition(pt, true, 0.0, 0.0, false, floor, nullptr);
        ys.push_back(pt.y);
        if (pt.y < ys[lowest] || std::isnan(ys[lowest]))
            lowest = i;
    }
    const double minY = ys.empty() ? 0.0 : ys[lowest];
    std::vector<T*> row, rest;
    for (size_t i = 0; i < remaining.size(); ++i)
        (i == lowest || ys[i] - minY < kRowHeight ? row : rest).push_back(remaining[i]);
    remaining.swap(rest);

    std::vector<double> xs;
    for (T* merge : row) {
        CPoint2d pt(0.0, 0.0);
        merge->GetPosition(pt, true, minY, minY + kRowHeight, true, floor, nullptr);
        xs.push_back(pt.x);
    }
    for (size_t i = 0; i < row.size(); ++i) {
        for (size_t j = i + 1; j < row.size(); ++j) {
            if (xs[j] < xs[i]) {
                std::swap(xs[i], xs[j]);
                std::swap(row[i], row[j]);
            }
        }
    }
    return row;
}

template <class T>
void SortInRows(CArray<T*, T*>& merges, int floor)
{
    std::vector<T*> remaining, unplaced, result;
    for (int i = 0; i < merges.GetSize(); ++i) {
        CPoint2d pt(0.0, 0.0);
        const bool placed = merges[i]->GetPosition(pt, true, 0.0, 0.0, false, floor, nullptr) != 0;
        (placed ? remaining : unplaced).push_back(merges[i]);
    }
    while (remaining.size() > 1) {
        std::vector<T*> row = TakeLowestRow(remaining, floor);
        result.insert(result.end(), row.begin(), row.end());
    }
    result.insert(result.end(), remaining.begin(), remaining.end());
    result.insert(result.end(), unplaced.begin(), unplaced.end());
    Assign(merges, result);
}

// Takes the merges that belong to floor f out of remaining, in order, and appends them, ordered
// in rows, to result.
template <class T, class BelongsTo>
void TakeFloor(std::vector<T*>& remaining, int f, int rowFloor, BelongsTo belongs, std::vector<T*>& result)
{
    CArray<T*, T*> batch;
    std::vector<T*> rest;
    for (T* merge : remaining) {
        if (belongs(*merge, f))
            batch.Add(merge);
        else
            rest.push_back(merge);
    }
    remaining.swap(rest);
    if (batch.GetSize() == 0)
        return;
    SortInRows(batch, rowFloor);
    for (int i = 0; i < batch.GetSize(); ++i)
        result.push_back(batch[i]);
}

}  // namespace

CString MakeBeamMergeName(int number, BYTE type, int spans)
{
    const char* label = CUtils::BT_IdToLabel(type);
    CString name;
    if ((type & 0x0F) == kCantilever) {
        name.Format("%s%d", label, number);
        return name;
    }
    const bool startFree = (type & kStartFree) != 0;
    const bool endFree = (type & kEndFree) != 0;
    CString suffix;
    if (!startFree && !endFree)
        suffix.Format("(%d)", spans);
    else if (startFree && endFree)
        suffix.Format("(%dB)", spans);
    else if (spans > 0)
        suffix.Format("(%dA)", spans);
    name.Format("%s%d%s", label, number, suffix.c_str());
    return name;
}

CString MakeColumnMergeName(int number, BYTE type)
{
    const char* label = "KZ%d";
    if (type == 2)
        label = "KZZ%d";
    else if (type == 4)
        label = "LZ%d";
    else if (type == 5)
        label = "QZ%d";
    CString name;
    name.Format(label, number);
    return name;
}

void SortMergesByFloor(BeamMergeList& merges)
{
    int lo = INT_MAX, hi = INT_MIN;
    for (int i = 0; i < merges.GetSize(); ++i) {
        CUIntArray floors;
        merges[i]->Floors(floors);
        for (int k = 0; k < floors.GetSize(); ++k) {
            lo = std::min(lo, static_cast<int>(floors[k]));
            hi = std::max(hi, static_cast<int>(floors[k]));
        }
    }
    std::vector<RbBeamMerge*> remaining(merges.GetData(), merges.GetData() + merges.GetSize());
    std::vector<RbBeamMerge*> result;
    auto onFloor = [](const RbBeamMerge& merge, int f) { return merge.IsOnFloor(f) != 0; };
    for (int f = lo; f <= hi && !remaining.empty(); ++f)
        TakeFloor(remaining, f, f, onFloor, result);
    result.insert(result.end(), remaining.begin(), remaining.end());
    Assign(merges, result);
}

void SortColumnMergesByFloor(ColumnMergeList& merges)
{
    // Going up floor by floor, a merge is taken at its first story (a range that ends below its
    // start at none); only the first stories can take a merge, so only they are visited, and the
    // walk stays short whatever story numbers an archive holds.
    std::set<int> starts;
    std::vector<RbColumnMerge*> remaining, result;
    for (int i = 0; i < merges.GetSize(); ++i) {
        if (merges[i]->Num() == 0)
            continue;
        starts.insert(merges[i]->From());
        remaining.push_back(merges[i]);
    }
    auto startsAt = [](const RbColumnMerge& merge, int f) { return merge.From() <= f && f <= merge.To(); };
    for (auto f = starts.begin(); f != starts.end() && !remaining.empty(); ++f)
        TakeFloor(remaining, *f, -1, startsAt, result);
    result.insert(result.end(), remaining.begin(), remaining.end());
    for (int i = 0; i < merges.GetSize(); ++i) {
        if (merges[i]->Num() == 0)
            result.push_back(merges[i]);
    }
    Assign(merges, result);
}

void SortMergesInRows(BeamMergeList& merges, int floor, bool)
{
    SortInRows(merges, floor);
}

void SortMergesInRows(ColumnMergeList& merges, int floor, bool)
{
    SortInRows(merges, floor);
}
