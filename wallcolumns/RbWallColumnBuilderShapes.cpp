// The shape builders of the rectangular and the one-wall element.
#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>

namespace {

// The least ls of a rectangular element, and of a constrained one-wall element's wall strip.
const double kMinRectLs = 400.0;
// The ls of a constrained one-wall element, taken as it stands whatever the wall thickness.
const double kOneWallLs = 300.0;

}  // namespace

// Both null returns come before the allocation and the naming, so a failed call creates no element
// and takes no name. The element joins the story found by the name of the wall's owner.
RbRectWallColumn* RbWallColumnBuilder::BuildRectWallColumn(int endFlag, RbWall* wall, LONG kind, CString storyName,
                                                           CPoint2d pos, LONG grade)
{
    if (wall == nullptr || wall->GetOwner() == nullptr)
        return nullptr;
    RbStory* story = StoryNamed(wall->GetOwner()->GetName());
    if (story == nullptr)
        return nullptr;
    int tall = m_pOwner->IsTallBuilding();
    double asw = wall->GetAswValue();

    RbRectWallColumn* element = new RbRectWallColumn;
    element->SetOwner(story);
    element->SetName(MakeEdgeMemberName(kind));
    element->SetID(m_nNameCounter);
    element->m_pWall = wall;
    element->SetWallColType(WALLCOL_RECT);
    element->m_dBw = WallThickness(*wall);
    element->m_dHw = WallLength(*wall);
    element->m_ptPos = pos;
    element->m_nKind = kind;
    element->m_dAngle = DirectionByFlag(*wall, endFlag);

    // The least ls is the wall thickness but at least 400. With bw 200 and lc 1000 the least is
    // 400, so the tall-building rules give ls 500 and the others 400; with bw 500 and lc 900 both
    // give 500, because half of lc is then below the thickness.
    double bw = element->m_dBw, least = std::max(bw, kMinRectLs);
    if (kind == EDGE_CONSTRAINED) {
        int intensity = Intensity();
        element->m_dLc = tall ? RectLcGG(grade, intensity, element->m_dHw, bw) : RectLcKZ(grade, intensity, element->m_dHw, bw);
        // The tall-building rules shade half the member where that is more than the least.
        element->m_dLs = tall && element->m_dLc / 2.0 > least ? element->m_dLc / 2.0 : least;
    } else if (kind == EDGE_CONSTRUCTIONAL) {
        element->m_dLc = element->m_dLs = least;
    }
    // As rests on the shaded area ls * bw, so ls has to be settled first: 500 by 200 gives 100000.
    element->m_dAs = EdgeMinAs(tall, kind, grade, element->m_dLs * bw, asw, story->IsReinforce(), element);
    element->m_dAsv = EdgeAsv(tall, kind, WallConcreteFc(*wall), WallStirrupFyv(*wall));

    RefreshWallColumn(element);
    story->GetRectWallColumnArray().Add(element);
    return element;
}

RbOneWallColumn* RbWallColumnBuilder::BuildOneWallColumn(RbWall* wall, RbColumn* column, int flag, LONG kind,
                                                         CString storyName, CPoint2d pos, LONG grade)
{
    if (wall == nullptr || column == nullptr)
        return nullptr;
    RbStory* story = StoryNamed(storyName);
    if (story == nullptr)
        return nullptr;
    int tall = m_pOwner->IsTallBuilding();

    RbOneWallColumn* element = new RbOneWallColumn;
    element->SetOwner(story);
    element->m_pColumn = column;
    element->SetName(MakeEdgeMemberName(kind));
    element->SetID(m_nNameCounter);
    element->m_pWall = wall;
    element->SetWallColType(WALLCOL_ONE);
    element->m_ptPos = pos;
    element->m_nKind = kind;
    element->m_dAngle = DirectionByFlag(*wall, flag);

    tagWALLCOL_SIZE_OR size;
    double* s = size.d;
    // The extents are measured against the element's direction, so m_dAngle must be set before
    // this call.
    ColumnExtents(*column, element->m_dAngle, s[OR_COL_ALONG], s[OR_COL_ACROSS]);
    s[OR_WALL_THICK] = WallThickness(*wall);
    s[OR_WALL_LENGTH] = WallLength(*wall);
    if (kind == EDGE_CONSTRAINED) {
        auto rule = tall ? ColumnLcGG : ColumnLcKZ;
        s[OR_LS] = kOneWallLs;
        s[OR_LC] = rule(grade, Intensity(), s[OR_WALL_THICK], s[OR_WALL_LENGTH], s[OR_COL_ALONG], s[OR_COL_ACROSS]);
    }
    element->m_size = size;
    // The area is the wall strip plus the whole column: a strip of 300 by 200 and a column of 500
    // by 600 give 60000 + 300000 = 360000.
    double ac = s[OR_LS] * s[OR_WALL_THICK] + s[OR_COL_ACROSS] * s[OR_COL_ALONG];
    element->m_dAs = EdgeMinAs(tall, kind, grade, ac, wall->GetAswValue(), m_pOwner->IsReinforceStory(storyName), element);
    element->m_dAsv = EdgeAsv(tall, kind, WallConcreteFc(*wall), WallStirrupFyv(*wall));

    RefreshWallColumn(element);
    story->GetOneWallColumnArray().Add(element);
    return element;
}

// Flag 1 means that the wall starts at the junction, and any other value that it ends there, so
// the angle points away from the junction. BuildTWallColumnByRules picks the web's far end by the
// same rule; the two must agree.
double RbWallColumnBuilder::DirectionByFlag(const RbWall& wall, LONG flag)
{
    return flag == 1 ? NormalizeAngle(LineAngle(wall.StartPoint(), wall.EndPoint(), 1))
                     : NormalizeAngle(LineAngle(wall.EndPoint(), wall.StartPoint(), 1));
}

// The size packs two dimensions into one DWORD, and the high word lies along the column's own
// angle. For 0x025801F4 the low word is 500 and the high word 600: a parallel direction gives
// along 600 and across 500, and every other relation, oblique ones included, gives along 500 and
// across 600.
void RbWallColumnBuilder::ColumnExtents(RbColumn& column, double angle, double& along, double& across) const
{
    DWORD columnSize = column.GetSize();
    double low = static_cast<double>(columnSize & 0xFFFF), high = static_cast<double>(columnSize >> 16);
    bool parallel = AngleRelation(angle, column.GetAngle(), AngleTolerance()) == 2;
    along = parallel ? high : low;
    across = parallel ? low : high;
}
