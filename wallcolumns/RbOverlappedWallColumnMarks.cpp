// The dimension and mark data that the host draws for an overlap group: a mark at every free wall
// and one label, the group's mark, placed beside the wall that carries it; and the column sections
// of the group.
#include "wallcolumns/RbOverlappedWallColumn.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbModelState.h"
#include "wallcolumns/RbTWallColumn.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

CPoint2d PosOf(RbWallColumn* element)
{
    CPoint2d* pos = element != nullptr ? element->GetPos() : nullptr;
    return pos != nullptr ? *pos : CPoint2d(0.0, 0.0);
}

// The direction in which wall leaves the point p: from its start when the start is p, else from
// its end.
double LeavingAngle(RbWall* wall, const CPoint2d& p)
{
    CPoint2d start = wall->StartPoint(), end = wall->EndPoint();
    return start == p ? LineAngle(start, end, 1) : LineAngle(end, start, 1);
}

double WallLength(RbWall* wall)
{
    return PointDistance(wall->StartPoint(), wall->EndPoint());
}

bool HasColumn(RbWallColumn* element)
{
    LONG code = element->GetWallColType();
    return code == WALLCOL_ONE || code == WALLCOL_OL || code == WALLCOL_OT;
}

// A constructional element held by a column: its walls carry no free-end mark of their own.
bool IsConstructionalWithColumn(RbWallColumn* element)
{
    return element->GetType() == EDGE_CONSTRUCTIONAL && HasColumn(element);
}

bool SameName(RbWall* a, RbWall* b)
{
    return a != nullptr && b != nullptr && a->GetName() == b->GetName();
}

// The index in list, from index from on, of the element nearest to p (the first on ties); -1 for none.
int Nearest(const CWallColList& list, int from, const CPoint2d& p)
{
    int best = -1;
    double bestDist = 1.0e10;
    for (int i = from; i < list.GetSize(); ++i) {
        double d = PointDistance(PosOf(list[i]), p);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Queries

CPoint2d RbOverlappedWallColumn::ChoicePoint(CPoint2d a, CPoint2d b, double angle)
{
    const double kAbs = 0.1, kRel = 0.00001;
    if (IsDoubleEqualRel(angle, 0.0, kAbs, kRel))
        return a.y <= b.y ? a : b;
    if (IsDoubleEqualRel(angle, kPi, kAbs, kRel))
        return a.y > b.y ? a : b;
    if (angle > 0.0 && angle < kPi)
        return a.x > b.x ? a : b;
    if (angle > kPi && angle < 2.0 * kPi)
        return a.x <= b.x ? a : b;
    return CPoint2d(0.0, 0.0);
}

int RbOverlappedWallColumn::Is2WallT(RbWallColumn* element)
{
    if (element == nullptr || element->GetWallColType() != WALLCOL_T)
        return 0;
    RbWall* w0 = element->WallItem(0);
    RbWall* w1 = w0 != nullptr ? element->WallItem(1) : nullptr;
    RbWall* w2 = w1 != nullptr ? element->WallItem(2) : nullptr;
    return SameName(w0, w1) || SameName(w0, w2) || SameName(w1, w2) ? 1 : 0;
}

int RbOverlappedWallColumn::IsFreeWall(RbWall* wall)
{
    for (int i = 0; i < m_arFrees.GetSize(); ++i) {
        if (SameName(m_arFrees[i].pWall, wall))
            return 1;
    }
    return 0;
}

LONG RbOverlappedWallColumn::GetWallCol(CWallColList& elements, RbWall* wall)
{
    for (int i = 0; i < m_arElems.GetSize(); ++i) {
        RbWallColumn* member = m_arElems[i];
        if (member == nullptr)
            continue;
        RbWall* item;
        for (LONG k = 0; (item = member->WallItem(k)) != nullptr; ++k) {
            if (SameName(item, wall))
                elements.Add(member);
        }
    }
    return elements.GetSize();
}

RbWall* RbOverlappedWallColumn::LookupMarkWall()
{
    RbWall* best = nullptr;
    double bestLs = 0.0;
    for (int i = 0; i < m_arElems.GetSize(); ++i) {
        RbWallColumn* member = m_arElems[i];
        if (member == nullptr || Is2WallT(member))
            continue;
        RbWall* wall;
        for (LONG k = 0; (wall = member->WallItem(k)) != nullptr; ++k) {
            if (IsFreeWall(wall))
                continue;
            if (member->GetWallColType() == WALLCOL_RECT)
                return wall;
            double ls = member->GetLs(wall);
            if (ls > bestLs) {
                bestLs = ls;
                best = wall;
            }
        }
    }
    return best;
}

// The mark stands off the member's junction by what the wall keeps clear of the column or the wall
// end, on the side of the wall that ChoicePoint picks for its direction.
CPoint2d RbOverlappedWallColumn::FindMarkPos(RbWall* wall, double& angle)
{
    CWallColList cols;
    if (wall == nullptr || GetWallCol(cols, wall) == 0)
        return CPoint2d(0.0, 0.0);
    bool withColumn = false;
    RbWallColumn* chosen = cols[0];
    for (int i = 0; i < cols.GetSize(); ++i) {
        withColumn = withColumn || HasColumn(cols[i]);
        if (cols[i]->GetWallColType() == WALLCOL_RECT)
            chosen = cols[i];
    }
    CPoint2d p = PosOf(chosen);
    RbWall* first = chosen->WallItem(0);
    if (first != nullptr) {
        double l = WallLength(first) - (withColumn ? 300.0 : 450.0) - 200.0;
        if (l > 0.0)
            MovePoints(LeavingAngle(first, p), l, 1, &p);
    }
    angle = LineAngle(wall->StartPoint(), wall->EndPoint(), 1);
    double h = static_cast<double>(wall->GetSize() & 0xFFFF) * 0.5;
    CPoint2d r(p.x + h * std::cos(angle + kPi / 2), p.y + h * std::sin(angle + kPi / 2));
    CPoint2d s(p.x + h * std::cos(angle - kPi / 2), p.y + h * std::sin(angle - kPi / 2));
    return ChoicePoint(r, s, angle);
}

// ---------------------------------------------------------------------------------------------
// Release candidates

void RbOverlappedWallColumn::ReleaseCandidates(RbWallColumn* member, RbWall* arg, CPoint2d out[2])
{
    out[0].Set(0.0, 0.0);
    out[1].Set(0.0, 0.0);
    if (member == nullptr || arg == nullptr)
        return;
    LONG count = 2;
    member->ReleaseWall(arg, -member->GetLs(arg), out, &count, nullptr);
}

CPoint2d RbOverlappedWallColumn::ChoiceOfArm(RbWallColumn* member, RbWall* arg, double angle)
{
    CPoint2d candidates[2];
    ReleaseCandidates(member, arg, candidates);
    return ChoicePoint(candidates[0], candidates[1], angle);
}

// On a 2-wall T the arm of the through wall toward angle is asked by its selector text.
CPoint2d RbOverlappedWallColumn::ChoiceOfSelector(RbWallColumn* tee, double angle)
{
    RbWall selector;
    RbTWallColumn* t = dynamic_cast<RbTWallColumn*>(tee);
    selector.SetName(t != nullptr ? t->Get2WallTString(angle) : CString());
    return ChoiceOfArm(tee, &selector, angle);
}

RbWall* RbOverlappedWallColumn::ArmArgument(const tagFREE_WALL_INFO& record, RbWall& selector)
{
    if (!Is2WallT(record.pWallCol))
        return record.pWall;
    selector.SetName(record.nEnd == -1 ? "start" : record.nEnd == 1 ? "end" : "");
    return &selector;
}

void RbOverlappedWallColumn::SplitTees(CWallColList& cols, CWallColList& tees)
{
    for (int i = cols.GetSize() - 1; i >= 0; --i) {
        if (Is2WallT(cols[i])) {
            tees.Add(cols[i]);
            cols.RemoveAt(i);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The group's mark

// The mark on the wall that carries it: beside the first member on it, moved to the wall's far side
// when a Rect member is on it, and to the side of a 2-wall T when one is.
void RbOverlappedWallColumn::MarkOfWall(RbWall* mark, CPoint2d& point, double& angle)
{
    CWallColList cols, tees;
    GetWallCol(cols, mark);
    SplitTees(cols, tees);
    if (cols.GetSize() > 0) {
        RbWallColumn* first = cols[0];
        if (IsConstructionalWithColumn(first)) {
            point = FindMarkPos(mark, angle);
        } else {
            angle = NormalizeAngle(LeavingAngle(mark, PosOf(first)));
            point = ChoiceOfArm(first, mark, angle);
        }
    }
    ModelState().dOverlapMarkLength = WallLength(mark);

    RbWallColumn* rect = nullptr;
    for (int i = 0; i < cols.GetSize() && rect == nullptr; ++i) {
        if (cols[i]->GetWallColType() == WALLCOL_RECT)
            rect = cols[i];
    }
    if (rect != nullptr) {
        RbWallColumn* other = nullptr;
        for (int i = 0; i < cols.GetSize() && other == nullptr; ++i) {
            if (cols[i]->GetName() != rect->GetName() && !IsConstructionalWithColumn(cols[i]))
                other = cols[i];
        }
        if (other != nullptr) {
            angle = NormalizeAngle(LeavingAngle(mark, PosOf(other)));
            point = ChoiceOfArm(other, mark, angle);
        } else {
            angle = NormalizeAngle(LeavingAngle(mark, PosOf(rect)) + kPi);
            point = ChoiceOfArm(rect, mark, angle);
        }
    }

    int k = tees.GetSize() > 0 ? Nearest(cols, 0, PosOf(tees[0])) : -1;
    if (k >= 0) {
        angle = LineAngle(PosOf(tees[0]), PosOf(cols[k]), 1);
        point = ChoiceOfSelector(tees[0], angle);
    }
}

// With no wall to carry the mark, it goes on the wall most members share, beside a 2-wall T there.
// Where no 2-wall T has a partner, it stands beside the wall's first member (or its only 2-wall T)
// in the wall's leaving direction, with the wall's length.
void RbOverlappedWallColumn::MarkOfSharedWall(CPoint2d& point, double& angle)
{
    CArray<RbWall*, RbWall*> walls;
    CArray<int, int> counts;
    for (int i = 0; i < m_arElems.GetSize(); ++i) {
        if (m_arElems[i] == nullptr)
            continue;
        RbWall* wall;
        for (LONG k = 0; (wall = m_arElems[i]->WallItem(k)) != nullptr; ++k) {
            bool kept = false;
            for (int j = 0; j < walls.GetSize() && !kept; ++j)
                kept = SameName(walls[j], wall);
            if (!kept) {
                walls.Add(wall);
                counts.Add(0);
            }
        }
    }
    int shared = -1;
    for (int j = 0; j < walls.GetSize(); ++j) {
        CWallColList carriers;
        GetWallCol(carriers, walls[j]);
        for (int i = 0; i < carriers.GetSize(); ++i) {
            if (i == 0 || carriers[i] != carriers[i - 1])   // a member counts once
                ++counts[j];
        }
        if (shared < 0 || counts[j] > counts[shared])
            shared = j;
    }
    if (shared < 0) {
        ModelState().dOverlapMarkLength = 0.0;
        return;
    }
    RbWall* wall = walls[shared];
    CWallColList cols, tees;
    GetWallCol(cols, wall);
    SplitTees(cols, tees);

    RbWallColumn* anchor = cols.GetSize() > 0 ? cols[0] : tees.GetSize() > 0 ? tees[0] : nullptr;
    int from = cols.GetSize() > 0 ? 0 : 1;
    int t = anchor != nullptr ? Nearest(tees, from, PosOf(anchor)) : -1;
    if (t < 0) {
        angle = NormalizeAngle(LeavingAngle(wall, PosOf(anchor)));
        point = Is2WallT(anchor) ? ChoiceOfSelector(anchor, angle) : ChoiceOfArm(anchor, wall, angle);
        ModelState().dOverlapMarkLength = WallLength(wall);
        return;
    }
    angle = LineAngle(PosOf(tees[t]), PosOf(anchor), 1);
    point = ChoiceOfSelector(tees[t], angle);
    ModelState().dOverlapMarkLength = PointDistance(PosOf(anchor), PosOf(tees[t]));
}

// ---------------------------------------------------------------------------------------------
// The host's arrays

void RbOverlappedWallColumn::GetFreeWallPosAngleArray(CArray<CPoint2d, const CPoint2d&>& positions,
                                                      CArray<double, double&>& angles)
{
    for (int i = 0; i < m_arFrees.GetSize(); ++i) {
        const tagFREE_WALL_INFO& record = m_arFrees[i];
        double angle = 0.0;
        CPoint2d point(0.0, 0.0);
        if (record.pWall != nullptr && record.pWallCol != nullptr) {
            CPoint2d pos = PosOf(record.pWallCol);
            if (record.nEnd == -1)
                angle = LineAngle(pos, record.pWall->StartPoint(), 1);
            else if (record.nEnd == 1)
                angle = LineAngle(pos, record.pWall->EndPoint(), 1);
            else
                angle = LeavingAngle(record.pWall, pos);
            RbWall selector;
            point = ChoiceOfArm(record.pWallCol, ArmArgument(record, selector), angle);
        }
        positions.Add(point);
        angles.Add(angle);
    }

    CPoint2d point(0.0, 0.0);
    double angle = 0.0;
    RbWall* mark = LookupMarkWall();
    if (mark != nullptr)
        MarkOfWall(mark, point, angle);
    else
        MarkOfSharedWall(point, angle);
    positions.Add(point);
    angles.Add(angle);
}

void RbOverlappedWallColumn::AppendArmValues(CArray<double, double&>& values, double (RbWallColumn::*measure)(RbWall*),
                                             double last)
{
    for (int i = 0; i < m_arFrees.GetSize(); ++i) {
        RbWall selector;
        RbWallColumn* member = m_arFrees[i].pWallCol;
        double value = member != nullptr ? (member->*measure)(ArmArgument(m_arFrees[i], selector)) : 0.0;
        values.Add(value);
    }
    values.Add(last);
}

void RbOverlappedWallColumn::GetFreeWallLsArray(CArray<double, double&>& values)
{
    AppendArmValues(values, &RbWallColumn::GetLs, ModelState().dOverlapMarkLength);
}

void RbOverlappedWallColumn::GetFreeWallLcArray(CArray<double, double&>& values)
{
    AppendArmValues(values, &RbWallColumn::GetLc, 0.0);
}

void RbOverlappedWallColumn::GetColPloygon(CArray<CPoint2d, const CPoint2d&>& points, CArray<int, int>& counts)
{
    points.RemoveAll();
    counts.RemoveAll();
    for (int i = 0; i < m_arElems.GetSize(); ++i) {
        RbWallColumn* member = m_arElems[i];
        if (member == nullptr || !HasColumn(member))
            continue;
        CWallColOutline polygon;
        KeepingOutline(*member, [member, &polygon] {
            member->GetColPolygon(polygon);
            return polygon.GetSize();
        });
        if (polygon.GetSize() > 2) {
            points.Append(polygon);
            counts.Add(polygon.GetSize());
        }
    }
}
