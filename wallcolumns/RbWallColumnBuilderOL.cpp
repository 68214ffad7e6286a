// The shape builders of the element where two perpendicular walls end at a column.
#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <cmath>

namespace {

// The reinforced strip of a constrained element's arm beyond the column's face.
const double kArmLs = 300.0;
const double kQuarterTurn = 1.5707963267948966;

}  // namespace

// Puts the pair in order for the rule-set builders, which trust the order they are given. The
// column is not tested here: a null one is turned away in BuildOLByRules, before an element is
// made or a name counted.
RbOLWallColumn* RbWallColumnBuilder::BuildOLWallColumn(RbWall* w0, RbWall* w1, LONG f0, LONG f1, RbColumn* column,
                                                       LONG kind, CString storyName, CPoint2d pos, LONG grade)
{
    if (w0 == nullptr || w1 == nullptr)
        return nullptr;
    RbStory* story = StoryNamed(storyName);
    if (story == nullptr)
        return nullptr;
    double a0 = DirectionByFlag(*w0, f0), a1 = DirectionByFlag(*w1, f1);
    bool inOrder = std::fabs(NormalizeAngle(a0 + kQuarterTurn) - a1) < AngleTolerance();
    // w0 at 0 and w1 at pi/2 keep their order; w0 at pi/2 and w1 at 0 are exchanged. No third
    // outcome exists, so walls that are not perpendicular would also be exchanged rather than
    // refused.
    RbWall* first = inOrder ? w0 : w1;
    RbWall* second = inOrder ? w1 : w0;
    // The flag must follow the wall chosen as first, because the element's angle is measured from
    // that wall's junction end.
    LONG flag = inOrder ? f0 : f1;
    if (m_pOwner->IsTallBuilding() == 0)
        return BuildOLWallColumnKZ(first, second, column, flag, kind, grade, &pos, story);
    return BuildOLWallColumnGG(first, second, column, flag, kind, grade, &pos, story);
}

RbOLWallColumn* RbWallColumnBuilder::BuildOLWallColumnKZ(RbWall* first, RbWall* second, RbColumn* column, LONG flag,
                                                         LONG kind, LONG grade, CPoint2d* pos, RbStory* story)
{
    return BuildOLByRules(0, first, second, column, flag, kind, grade, pos, story);
}

RbOLWallColumn* RbWallColumnBuilder::BuildOLWallColumnGG(RbWall* first, RbWall* second, RbColumn* column, LONG flag,
                                                         LONG kind, LONG grade, CPoint2d* pos, RbStory* story)
{
    return BuildOLByRules(1, first, second, column, flag, kind, grade, pos, story);
}

RbOLWallColumn* RbWallColumnBuilder::BuildOLByRules(int tall, RbWall* first, RbWall* second, RbColumn* column,
                                                    LONG flag, LONG kind, LONG grade, CPoint2d* pos, RbStory* story)
{
    if (first == nullptr || second == nullptr || column == nullptr || pos == nullptr || story == nullptr)
        return nullptr;
    RbOLWallColumn* element = new RbOLWallColumn;
    element->SetOwner(story);
    element->m_pColumn = column;
    // The name comes before the id because making it advances the counter: from 4, the element is
    // number 5 in both.
    element->SetName(MakeEdgeMemberName(kind));
    element->SetID(m_nNameCounter);
    element->SetWall01(first, second);
    element->SetWallColType(WALLCOL_OL);
    element->m_nKind = kind;
    element->m_ptPos = *pos;
    element->m_dBw0 = WallThickness(*first);
    element->m_dHw0 = WallLength(*first);
    element->m_dBw1 = WallThickness(*second);
    element->m_dHw1 = WallLength(*second);
    element->m_dAngle = DirectionByFlag(*first, flag);
    // Measured along the first wall, so m_dCol0 runs along wall0 and m_dCol1, across it, runs
    // along the perpendicular wall1.
    ColumnExtents(*column, element->m_dAngle, element->m_dCol0, element->m_dCol1);

    RbOLWallColumn& e = *element;
    // A constructional element of the KZ rules is given its lc all the same; the refresh clears it.
    if (kind == EDGE_CONSTRAINED || (kind == EDGE_CONSTRUCTIONAL && !tall)) {
        int intensity = Intensity();
        auto rule = tall ? ColumnFlangeLcGG : ColumnFlangeLcKZ;
        // Own wall, other wall, then the column's extent along the arm and across it. For the
        // second arm all three pairs change places, the column's included.
        e.m_dLc0 = rule(grade, intensity, e.m_dBw0, e.m_dHw0, e.m_dBw1, e.m_dHw1, e.m_dCol0, e.m_dCol1);
        e.m_dLc1 = rule(grade, intensity, e.m_dBw1, e.m_dHw1, e.m_dBw0, e.m_dHw0, e.m_dCol1, e.m_dCol0);
    }
    if (kind == EDGE_CONSTRAINED)
        e.m_dLs0 = e.m_dLs1 = kArmLs;
    // The column's full area, to which only a constrained element adds its arms, by ls and not lc.
    // A 500 by 500 column with walls 200 thick gives 250000, or 250000 + 2 * 300 * 200 = 370000
    // when constrained.
    double ac = e.m_dCol0 * e.m_dCol1;
    if (kind == EDGE_CONSTRAINED)
        ac += e.m_dLs0 * e.m_dBw0 + e.m_dLs1 * e.m_dBw1;
    float asw = first->GetAswValue() + second->GetAswValue();
    // First values only: the refresh below works out As and Asv again after trimming the sizes to
    // the outline.
    e.m_dAs = EdgeMinAs(tall, kind, grade, ac, asw, story->IsReinforce(), element);
    e.m_dAsv = EdgeAsv(tall, kind, element->WallsMaxConcreteFc(), element->WallsMinStirrupFyv());

    RefreshWallColumn(element);
    // The array and the caller share this one object, so the returned pointer is not the caller's
    // to delete.
    story->GetOLWallColumnArray().Add(element);
    return element;
}
