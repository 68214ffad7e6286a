/*
 * Builds the plan polygon of a wall boundary element in three stages. The entry function empties
 * the caller's array, a switch on the shape type code picks the drawing, and that drawing appends
 * vertices through a frame turned to the wall's direction. The offsets are added last. Vertex
 * order is part of the result, since readers address corners by index.
 */
#include "host/WallColumnOutline.h"

#include "model/members/RbWall.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <cmath>

namespace {

typedef CArray<CPoint2d, const CPoint2d&> Outline;

// A frame at the element's position: u runs along the wall away from the junction, v to its left.
struct ArmFrame
{
    ArmFrame(const CPoint2d& origin, double angle) : origin(origin), ux(std::cos(angle)), uy(std::sin(angle)) {}

    // The point `along` the wall and `left` of it.
    CPoint2d At(double along, double left) const
    {
        // The angle is in radians. At a quarter turn (ux, uy) is (0, 1), so At(100, 20) lands at
        // origin + (-20, 100).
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
    double a = size.dColAlong / 2.0, b = size.dColAcross / 2.0;
    outline.Add(frame.At(-a, b));
    outline.Add(frame.At(-a, -b));
    outline.Add(frame.At(a, -b));
    // The strip goes in before the last corner to keep the ring counter-clockwise, so that corner
    // is vertex 7 here and 3 otherwise. With dColAlong 400 and dLs 300 the strip runs from 200 to
    // 500.
    if (element.GetType() == EDGE_CONSTRAINED) {
        double h = size.dWallThick / 2.0, end = a + size.dLs;
        outline.Add(frame.At(a, -h));
        outline.Add(frame.At(end, -h));
        outline.Add(frame.At(end, h));
        outline.Add(frame.At(a, h));
    }
    outline.Add(frame.At(a, b));
}

// One drawing per shape type code; a shape gains its drawing here.
void DrawShape(RbWallColumn& element, Outline& outline)
{
    switch (element.GetWallColType()) {
    case WALLCOL_RECT:
        // A type code that disagrees with the object's class fails the cast and leaves the outline
        // empty.
        if (auto* rect = dynamic_cast<RbRectWallColumn*>(&element))
            DrawRect(*rect, outline);
        break;
    case WALLCOL_ONE:
        if (auto* one = dynamic_cast<RbOneWallColumn*>(&element))
            DrawOne(*one, outline);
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
    // The shift is along the plan's x and y, not the wall's axes, because the vertices are already
    // rotated.
    CPoint2d shift(offsets->dOffsets[0], offsets->dOffsets[1]);
    for (int i = 0; i < outline->GetSize(); ++i)
        (*outline)[i] += shift;
}
