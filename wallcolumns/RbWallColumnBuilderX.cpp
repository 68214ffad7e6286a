// The builder of the elements whose walls form neither an L nor a T: XL of two walls, XT of three.
#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbXLWallColumn.h"
#include "wallcolumns/RbXTWallColumn.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPiValue = 3.14159265358979323846;
const double kTurn = 2.0 * kPiValue;

// The angle in [0, pi] between two wall directions.
double AngleBetween(double p, double q)
{
    double d = NormalizeAngle(p - q);
    return d < kTurn - d ? d : kTurn - d;
}

// The walls of an XT: F becomes wall0, E wall1 and S the web.
struct CrossT
{
    RbWall* F = nullptr;
    RbWall* E = nullptr;
    RbWall* S = nullptr;
};

// Three walls spread over the whole turn: the pair with the largest angle runs through and the
// third wall is the web; F is the through wall that lies the web's angle to it further round.
CrossT SpreadWalls(RbWall* const w[3], const double a[3], double d01, double d02, double d12, double tol)
{
    auto near = [tol](double x, double y) { return std::fabs(x - y) < tol; };
    double largest = std::max({d01, d02, d12});
    CrossT t;
    if (near(d01, largest)) {
        t.S = w[2];
        t.F = near(NormalizeAngle(a[2] + d12), a[1]) ? w[1] : w[0];
        t.E = t.F == w[0] ? w[1] : w[0];
    } else if (near(d02, largest)) {
        t.S = w[1];
        t.F = near(NormalizeAngle(a[1] + d01), a[0]) ? w[0] : w[2];
        t.E = t.F == w[0] ? w[2] : w[0];
    } else {
        t.S = w[0];
        t.F = near(NormalizeAngle(a[0] + d01), a[1]) ? w[1] : w[2];
        t.E = t.F == w[1] ? w[2] : w[1];
    }
    return t;
}

// Three walls within a half turn: the middle one is the web, F its neighbour counter-clockwise and
// E its neighbour clockwise. The six orders are tried in turn; none holding leaves the result empty.
CrossT HalfPlaneWalls(RbWall* const w[3], const double a[3], double d01, double d02, double d12, double tol)
{
    auto holds = [tol](double from, double by, double to) { return std::fabs(NormalizeAngle(from + by) - to) < tol; };
    struct Try
    {
        bool ok;
        int s, f, e;
    };
    const Try tries[6] = {
        {holds(a[1], d01, a[0]) && holds(a[0], d02, a[2]), 0, 2, 1},
        {holds(a[2], d02, a[0]) && holds(a[0], d01, a[1]), 0, 1, 2},
        {holds(a[0], d01, a[1]) && holds(a[1], d12, a[2]), 1, 2, 0},
        {holds(a[2], d12, a[1]) && holds(a[1], d01, a[0]), 1, 0, 2},
        {holds(a[0], d02, a[2]) && holds(a[2], d12, a[1]), 2, 1, 0},
        {holds(a[1], d12, a[2]) && holds(a[2], d02, a[0]), 2, 0, 1},
    };
    CrossT t;
    for (const Try& attempt : tries) {
        if (attempt.ok) {
            t.S = w[attempt.s], t.F = w[attempt.f], t.E = w[attempt.e];
            break;
        }
    }
    return t;
}

// Sizes, outline, steel, sizes trimmed to the outline, outline again and steel again: the finish of
// an XL or XT element.
template <class Element, class Draw>
void SizeAndDraw(Element* element, Draw draw)
{
    element->CalcSize();
    draw(element);
    element->CalcAsAsv();
    element->RecalcSize();
    element->GetOutLineVetext().RemoveAll();
    draw(element);
    element->CalcAsAsv();
}

}  // namespace

RbWallColumn* RbWallColumnBuilder::FormCrossWallColumns(CArray<RbWall*, RbWall*>& walls, RbColumn* column,
                                                        CPoint2d* pos, LONG kind, LONG grade, RbStory* story)
{
    if (column != nullptr || pos == nullptr || story == nullptr)
        return nullptr;
    for (int i = 0; i < walls.GetSize(); ++i) {
        if (walls[i] == nullptr)
            return nullptr;
    }
    if (walls.GetSize() == 2)
        return FormXLWallColumn(walls[0], walls[1], pos, kind, story);
    if (walls.GetSize() == 3)
        return FormXTWallColumn(walls[0], walls[1], walls[2], pos, kind, story);
    return nullptr;
}

RbXLWallColumn* RbWallColumnBuilder::FormXLWallColumn(RbWall* first, RbWall* second, CPoint2d* pos, LONG kind,
                                                      RbStory* story)
{
    double tol = AngleTolerance();
    double a0 = WallDirectionFrom(*first, *pos), a1 = WallDirectionFrom(*second, *pos);
    // wall1 lies counter-clockwise of wall0 by less than half a turn.
    double d = NormalizeAngle(a1 - a0);
    bool inOrder = d > 0.0 && d < kPiValue;
    RbWall* wall0 = inOrder ? first : second;
    RbWall* wall1 = inOrder ? second : first;

    RbXLWallColumn* element = new RbXLWallColumn;
    element->SetOwner(story);
    element->SetWallColType(WALLCOL_XL);
    element->SetWall01(wall0, wall1);
    element->m_nKind = kind;
    element->SetName(MakeEdgeMemberName(kind));
    element->SetID(m_nNameCounter);
    element->m_ptPos = *pos;
    double angle0 = WallDirectionFrom(*wall0, *pos);
    element->m_dWallAngle = AngleBetween(std::fabs(WallDirectionFrom(*wall1, *pos) - angle0), 0.0);
    if (std::fabs(element->m_dWallAngle - kPiValue) < tol) {
        // Walls in one line join only at one thickness.
        if (std::fabs(WallThickness(*first) - WallThickness(*second)) >= tol) {
            delete element;
            return nullptr;
        }
        element->m_dWallAngle -= tol * 0.001;
    }
    element->m_dAngle = angle0;

    SizeAndDraw(element, [this](RbWallColumn* e) { DrawOutline(e); });
    story->GetXLWallColumnArray().Add(element);
    return element;
}

RbXTWallColumn* RbWallColumnBuilder::FormXTWallColumn(RbWall* first, RbWall* second, RbWall* third, CPoint2d* pos,
                                                      LONG kind, RbStory* story)
{
    double tol = AngleTolerance();
    RbWall* const w[3] = {first, second, third};
    const double a[3] = {WallDirectionFrom(*first, *pos), WallDirectionFrom(*second, *pos),
                         WallDirectionFrom(*third, *pos)};
    double d01 = AngleBetween(a[0], a[1]), d02 = AngleBetween(a[0], a[2]), d12 = AngleBetween(a[1], a[2]);
    CrossT t = std::fabs(d01 + d02 + d12 - kTurn) < tol ? SpreadWalls(w, a, d01, d02, d12, tol)
                                                        : HalfPlaneWalls(w, a, d01, d02, d12, tol);
    if (t.S == nullptr)
        return nullptr;   // no web can be told from the directions

    RbXTWallColumn* element = new RbXTWallColumn;
    element->SetOwner(story);
    element->SetWallColType(WALLCOL_XT);
    element->SetWall012(t.F, t.E, t.S);
    element->m_nKind = kind;
    element->SetName(MakeEdgeMemberName(kind));
    element->SetID(m_nNameCounter);
    element->m_ptPos = *pos;
    double aS = WallDirectionFrom(*t.S, *pos);
    element->m_dWebToWall0 = AngleBetween(aS, WallDirectionFrom(*t.F, *pos));
    element->m_dWebToWall1 = AngleBetween(aS, WallDirectionFrom(*t.E, *pos));
    if (std::fabs(element->m_dWebToWall0 + element->m_dWebToWall1 - kPiValue) < tol) {
        // Flanges in one line join only at one thickness.
        if (std::fabs(WallThickness(*t.F) - WallThickness(*t.E)) >= tol) {
            delete element;
            return nullptr;
        }
        element->m_dWebToWall0 += tol * 0.001;
    }
    element->m_dAngle = aS;

    SizeAndDraw(element, [this](RbWallColumn* e) { DrawOutline(e); });
    story->GetXTWallColumnArray().Add(element);
    return element;
}
