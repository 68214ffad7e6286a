// The released outline of a boundary element: its outline pushed out along its walls, by which
// overlap grouping tells neighbours that overlap and a group draws its contour.
#include "model/structure/RbStory.h"

#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbWallColumn.h"

#include <memory>

namespace {

bool NamedIn(const CArray<RbWall*, RbWall*>* walls, const CString& name)
{
    if (walls == nullptr)
        return false;
    for (int i = 0; i < walls->GetSize(); ++i) {
        if ((*walls)[i] != nullptr && (*walls)[i]->GetName() == name)
            return true;
    }
    return false;
}

// Constrained elements are released on every wall; constructional ones only where no column holds
// the element together.
bool IsReleased(RbWallColumn& col)
{
    LONG kind = col.GetType();
    LONG code = col.GetWallColType();
    return kind == EDGE_CONSTRAINED ||
           (kind == EDGE_CONSTRUCTIONAL && (code == WALLCOL_L || code == WALLCOL_RECT || code == WALLCOL_XL));
}

}  // namespace

LONG RbStory::GetReleasedVertex(RbWallColumn* col, double dist, CArray<CPoint2d, const CPoint2d&>* out,
                                CArray<RbWall*, RbWall*>* exclude)
{
    if (col == nullptr)
        return 0;
    CWallColOutline& outline = col->RecalVertext();
    if (IsReleased(*col)) {
        // A 2-wall T's first two wall items are its through wall, whose arms it is asked for by
        // their selectors: the wall itself would name its web, which would go out three times.
        std::unique_ptr<RbWall> selector(Is2WallT(col) ? new RbWall : nullptr);
        RbWall* wall;
        for (LONG i = 0; (wall = col->WallItem(i)) != nullptr; ++i) {
            if (NamedIn(exclude, wall->GetName()))
                continue;
            RbWall* arm = wall;
            if (selector != nullptr && i < 2) {
                selector->SetName(i == 0 ? "start" : "end");
                arm = selector.get();
            }
            col->ReleaseWall(arm, dist, nullptr, nullptr, outline.GetData());
        }
    }
    if (out == nullptr)
        return 0;
    out->Copy(outline);
    return out->GetSize();
}

LONG RbStory::GetReleasedVertexBySetting(RbWallColumn* col, CArray<CPoint2d, const CPoint2d&>* out,
                                         CArray<RbWall*, RbWall*>* exclude)
{
    const RbDataObj* data = dynamic_cast<const RbDataObj*>(GetOwner());
    double dist = data != nullptr ? data->GetOverlappedDist() * 0.5 : 0.0;
    return GetReleasedVertex(col, dist, out, exclude);
}
