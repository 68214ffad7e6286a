#include "wallcolumns/WallColumnOutline.h"

#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbXLWallColumn.h"
#include "wallcolumns/RbXTWallColumn.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

typedef CArray<CPoint2d, const CPoint2d&> Outline;

// A frame at the element's position: u runs along the wall away from the junction, v to its left.
struct ArmFrame
{
    ArmFrame(const CPoint2d& position, double angle) : origin(position), ux(std::cos(angle)), uy(std::sin(angle)) {}

    // The point `along` the wall and `left` of it.
    CPoint2d At(double along, double left) const
    {
        return CPoint2d(origin.x + along * ux - left * uy, origin.y + along * uy + left * ux);
    }

    CPoint2d origin;
    double ux, uy;
};

void DrawRect(RbRectWallColumn& element, Outline& outline)
{
    RbWall* wall = element.WallItem(0);
    if (wall == nullptr)
        return;
    ArmFrame frame(*element.GetPos(), element.GetAngle());
    double half = WallThickness(*wall) / 2.0, ls = element.GetLs();
    outline.Add(frame.At(0.0, half));
    outline.Add(frame.At(0.0, -half));
    outline.Add(frame.At(ls, -half));
    outline.Add(frame.At(ls, half));
}

void DrawOne(RbOneWallColumn& element, Outline& outline)
{
    const tagWALLCOL_SIZE_OR& size = *element.GetSize();
    ArmFrame frame(*element.GetPos(), element.GetAngle());
    double a = size.d[OR_COL_ALONG] / 2.0, b = size.d[OR_COL_ACROSS] / 2.0;
    outline.Add(frame.At(-a, b));
    outline.Add(frame.At(-a, -b));
    outline.Add(frame.At(a, -b));
    if (element.GetType() == EDGE_CONSTRAINED) {
        double h = size.d[OR_WALL_THICK] / 2.0, end = a + size.d[OR_LS];
        outline.Add(frame.At(a, -h));
        outline.Add(frame.At(end, -h));
        outline.Add(frame.At(end, h));
        outline.Add(frame.At(a, h));
    }
    outline.Add(frame.At(a, b));
}

// u along wall0 (angle0), v along wall1; the column col0 along u by col1 along v.
void DrawOL(RbOLWallColumn& element, Outline& outline)
{
    ArmFrame frame(*element.GetPos(), element.GetAngle0());
    double a = element.GetColumnAlong(0) / 2.0, b = element.GetColumnAlong(1) / 2.0;
    if (element.GetType() != EDGE_CONSTRAINED) {
        for (const CPoint2d& pt : {frame.At(-a, b), frame.At(-a, -b), frame.At(a, -b), frame.At(a, b)})
            outline.Add(pt);
        return;
    }
    double h0 = element.GetWallThick(0) / 2.0, h1 = element.GetWallThick(1) / 2.0;
    double end0 = a + element.GetArmLs(0), end1 = b + element.GetArmLs(1);
    for (const CPoint2d& pt : {frame.At(-h1, end1), frame.At(-h1, b), frame.At(-a, b), frame.At(-a, -b),
                               frame.At(a, -b), frame.At(a, -h0), frame.At(end0, -h0), frame.At(end0, h0),
                               frame.At(a, h0), frame.At(a, b), frame.At(h1, b), frame.At(h1, end1)})
        outline.Add(pt);
}

// u along the web (the element's angle), v along wall0; the column size 12 along u by 13 along v.
void DrawOT(RbOTWallColumn& element, Outline& outline)
{
    const double* s = element.GetSize()->d;
    ArmFrame frame(*element.GetPos(), element.GetAngle());
    double a = s[OT_COL_ALONG_WEB] / 2.0, b = s[OT_COL_ALONG_FLANGES] / 2.0;
    if (element.GetType() != EDGE_CONSTRAINED) {
        for (const CPoint2d& pt : {frame.At(-a, b), frame.At(-a, -b), frame.At(a, -b), frame.At(a, b)})
            outline.Add(pt);
        return;
    }
    double h0 = s[OT_WALL0_THICK] / 2.0, h1 = s[OT_WALL1_THICK] / 2.0, h2 = s[OT_WEB_THICK] / 2.0;
    double end0 = b + s[OT_WALL0_LS], end1 = b + s[OT_WALL1_LS], end2 = a + s[OT_WEB_LS];
    for (const CPoint2d& pt : {frame.At(-h0, end0), frame.At(-h0, b), frame.At(-a, b), frame.At(-a, -b),
                               frame.At(-h1, -b), frame.At(-h1, -end1), frame.At(h1, -end1), frame.At(h1, -b),
                               frame.At(a, -b), frame.At(a, -h2), frame.At(end2, -h2), frame.At(end2, h2),
                               frame.At(a, h2), frame.At(a, b), frame.At(h0, b), frame.At(h0, end0)})
        outline.Add(pt);
}

// The L: u along wall0, v along wall1 (wall0's direction + 90°); each arm reaches ls beyond the
// other wall's face.
void DrawL(RbLWallColumn& element, Outline& outline)
{
    RbWall* wall0 = element.GetWall0();
    if (wall0 == nullptr || element.GetWall1() == nullptr)
        return;
    const double* s = element.GetSize()->d;
    ArmFrame frame(*element.GetPos(), WallDirectionFrom(*wall0, *element.GetPos()));
    double h0 = s[0] / 2.0, h1 = s[4] / 2.0, end0 = h1 + s[2], end1 = h0 + s[7];
    outline.Add(frame.At(end0, -h0));
    outline.Add(frame.At(end0, h0));
    outline.Add(frame.At(h1, h0));
    outline.Add(frame.At(h1, end1));
    outline.Add(frame.At(-h1, end1));
    outline.Add(frame.At(-h1, -h0));
}

// The T: u along the web, v along wall0 (the web's direction + 90°). The flange, of the thicker
// flange wall's thickness, reaches ls beyond the web's faces; the web ls beyond the flange's face.
void DrawT(RbTWallColumn& element, Outline& outline)
{
    RbWall* web = element.GetWall2();
    if (web == nullptr)
        return;
    const double* s = element.GetSize()->d;
    ArmFrame frame(*element.GetPos(), WallDirectionFrom(*web, *element.GetPos()));
    double hf = std::max(s[0], s[4]) / 2.0, hw = s[8] / 2.0;
    double end0 = hw + s[2], end1 = hw + s[6], webEnd = hf + s[11];
    outline.Add(frame.At(-hf, -end1));
    outline.Add(frame.At(hf, -end1));
    outline.Add(frame.At(hf, -hw));
    outline.Add(frame.At(webEnd, -hw));
    outline.Add(frame.At(webEnd, hw));
    outline.Add(frame.At(hf, hw));
    outline.Add(frame.At(hf, end0));
    outline.Add(frame.At(-hf, end0));
}

// One arm of an oblique junction: its direction away from the junction, half its thickness and its
// ls beyond the farther of its two corners.
struct Arm
{
    double angle, half, ls;
};

// The corner between arm a and the next arm b counter-clockwise: where a's left face meets b's
// right face (relative to the junction); on the junction's cross-section when the faces run parallel.
CPoint2d ArmCorner(const Arm& a, const Arm& b)
{
    double n1x = -std::sin(a.angle), n1y = std::cos(a.angle), c1 = a.half;     // a's left face
    double n2x = std::sin(b.angle), n2y = -std::cos(b.angle), c2 = b.half;     // b's right face
    double det = n1x * n2y - n1y * n2x;
    if (std::fabs(det) < 1e-12)
        return CPoint2d((n1x * c1 + n2x * c2) / 2.0, (n1y * c1 + n2y * c2) / 2.0);
    return CPoint2d((c1 * n2y - c2 * n1y) / det, (n1x * c2 - n2x * c1) / det);
}

// Arms in counter-clockwise order. For each arm: the corner with the arm before it, then the two
// corners of its free end, right face first.
void DrawArms(const CPoint2d& pos, const Arm* arms, int count, Outline& outline)
{
    for (int i = 0; i < count; ++i) {
        const Arm& arm = arms[i];
        CPoint2d before = ArmCorner(arms[(i + count - 1) % count], arm);
        CPoint2d after = ArmCorner(arm, arms[(i + 1) % count]);
        ArmFrame frame(CPoint2d(0, 0), arm.angle);
        auto along = [&](const CPoint2d& p) { return p.x * frame.ux + p.y * frame.uy; };
        double end = std::max(along(before), along(after)) + arm.ls;
        outline.Add(CPoint2d(pos.x + before.x, pos.y + before.y));
        outline.Add(frame.At(end, -arm.half) + pos);
        outline.Add(frame.At(end, arm.half) + pos);
    }
}

// The XL: wall0, then wall1 the wall angle counter-clockwise of it.
void DrawXL(RbXLWallColumn& element, Outline& outline)
{
    const double* s = element.GetSize()->d;
    const Arm arms[2] = {{element.GetAngle(), s[0] / 2.0, s[2]},
                         {element.GetAngle() + element.GetWallAngle(), s[4] / 2.0, s[7]}};
    DrawArms(*element.GetPos(), arms, 2, outline);
}

// The XT: wall1, the web, wall0, counter-clockwise.
void DrawXT(RbXTWallColumn& element, Outline& outline)
{
    const double* s = element.GetSize()->d;
    double web = element.GetAngle();
    const Arm arms[3] = {{web - element.GetWebToWall1Angle(), s[4] / 2.0, s[6]},
                         {web, s[8] / 2.0, s[11]},
                         {web + element.GetWebToWall0Angle(), s[0] / 2.0, s[2]}};
    DrawArms(*element.GetPos(), arms, 3, outline);
}

// One drawing per shape type code; a shape gains its drawing here.
void DrawShape(RbWallColumn& element, Outline& outline)
{
    switch (element.GetWallColType()) {
    case WALLCOL_RECT:
        if (auto* rect = dynamic_cast<RbRectWallColumn*>(&element))
            DrawRect(*rect, outline);
        break;
    case WALLCOL_ONE:
        if (auto* one = dynamic_cast<RbOneWallColumn*>(&element))
            DrawOne(*one, outline);
        break;
    case WALLCOL_OL:
        if (auto* ol = dynamic_cast<RbOLWallColumn*>(&element))
            DrawOL(*ol, outline);
        break;
    case WALLCOL_OT:
        if (auto* ot = dynamic_cast<RbOTWallColumn*>(&element))
            DrawOT(*ot, outline);
        break;
    case WALLCOL_L:
        if (auto* l = dynamic_cast<RbLWallColumn*>(&element))
            DrawL(*l, outline);
        break;
    case WALLCOL_T:
        if (auto* t = dynamic_cast<RbTWallColumn*>(&element))
            DrawT(*t, outline);
        break;
    case WALLCOL_XL:
        if (auto* xl = dynamic_cast<RbXLWallColumn*>(&element))
            DrawXL(*xl, outline);
        break;
    case WALLCOL_XT:
        if (auto* xt = dynamic_cast<RbXTWallColumn*>(&element))
            DrawXT(*xt, outline);
        break;
    default:
        break;
    }
}

}  // namespace

void WallColumnOutline(RbWallColumn* element, CArray<CPoint2d, const CPoint2d&>* outline,
                       tagWALLCOL_OFFSETS* offsets)
{
    if (outline == nullptr)
        return;
    outline->RemoveAll();
    if (element == nullptr)
        return;
    DrawShape(*element, *outline);
    if (offsets == nullptr)
        return;
    CPoint2d shift(offsets->dOffsets[0], offsets->dOffsets[1]);
    for (int i = 0; i < outline->GetSize(); ++i)
        (*outline)[i] += shift;
}

WALLCOL_OUTLINE_PROC OutlineProcedureOf(const RbDataObj* data)
{
    if (data == nullptr)
        return nullptr;
    return data->m_pfnOutlineProc != nullptr ? data->m_pfnOutlineProc : WallColumnOutline;
}
