// The shape builders of the element where three walls in a T end at a column.
#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The reinforced strip of a constrained element's arm beyond the column's face.
const double kArmLs = 300.0;
const double kQuarterTurn = 1.5707963267948966;

}  // namespace

// Finds which of the three walls is the web, then orders the other two around it, so callers may
// pass the walls in any order. A null wall, an unknown story or three walls without a parallel
// pair ends the call before a name is counted.
RbOTWallColumn* RbWallColumnBuilder::BuildOTWallColumn(RbWall* w0, RbWall* w1, RbWall* w2, LONG f0, LONG f1,
                                                       LONG f2, RbColumn* column, LONG kind, CString storyName,
                                                       CPoint2d pos, LONG grade)
{
    if (w0 == nullptr || w1 == nullptr || w2 == nullptr)
        return nullptr;
    RbStory* story = StoryNamed(storyName);
    if (story == nullptr)
        return nullptr;
    double tol = AngleTolerance();
    double a0 = DirectionByFlag(*w0, f0), a1 = DirectionByFlag(*w1, f1), a2 = DirectionByFlag(*w2, f2);
    // p and q are the parallel pair in the order they were passed; only p's direction is kept,
    // since q lies on the opposite side of the web.
    RbWall *web = nullptr, *p = nullptr, *q = nullptr;
    double aWeb = 0.0, aP = 0.0;
    LONG webFlag = 0;
    // The first parallel pair found decides, and the wall left over is the web with its own flag
    // and direction. With w0 at 0, w1 at pi/2 and w2 at pi, the second test holds: w1 is the web,
    // w0 is p and w2 is q.
    if (AngleRelation(a0, a1, tol) == 2)
        web = w2, webFlag = f2, aWeb = a2, p = w0, aP = a0, q = w1;
    else if (AngleRelation(a0, a2, tol) == 2)
        web = w1, webFlag = f1, aWeb = a1, p = w0, aP = a0, q = w2;
    else if (AngleRelation(a1, a2, tol) == 2)
        web = w0, webFlag = f0, aWeb = a0, p = w1, aP = a1, q = w2;
    else
        return nullptr;   // no parallel pair: not a T
    // In that example the web's direction plus a quarter turn is pi while p lies at 0, so the
    // order is reversed: w2 becomes wall0 and w0 wall1.
    bool inOrder = std::fabs(NormalizeAngle(aWeb + kQuarterTurn) - aP) < tol;
    RbWall* first = inOrder ? p : q;
    RbWall* second = inOrder ? q : p;
    if (m_pOwner->IsTallBuilding() == 0)
        return BuildOTWallColumnKZ(first, second, web, column, webFlag, kind, grade, &pos, story);
    return BuildOTWallColumnGG(first, second, web, column, webFlag, kind, grade, &pos, story);
}

RbOTWallColumn* RbWallColumnBuilder::BuildOTWallColumnKZ(RbWall* first, RbWall* second, RbWall* web,
                                                         RbColumn* column, LONG webFlag, LONG kind, LONG grade,
                                                         CPoint2d* pos, RbStory* story)
{
    return BuildOTByRules(0, first, second, web, column, webFlag, kind, grade, pos, story);
}

RbOTWallColumn* RbWallColumnBuilder::BuildOTWallColumnGG(RbWall* first, RbWall* second, RbWall* web,
                                                         RbColumn* column, LONG webFlag, LONG kind, LONG grade,
                                                         CPoint2d* pos, RbStory* story)
{
    return BuildOTByRules(1, first, second, web, column, webFlag, kind, grade, pos, story);
}

// Both rule sets share this body; tall only selects the lc rule and is handed on to the As and Asv
// calculations. The caller must have told web from flanges and ordered the flanges, as neither is
// checked here.
RbOTWallColumn* RbWallColumnBuilder::BuildOTByRules(int tall, RbWall* first, RbWall* second, RbWall* web,
                                                    RbColumn* column, LONG webFlag, LONG kind, LONG grade,
                                                    CPoint2d* pos, RbStory* story)
{
    if (first == nullptr || second == nullptr || web == nullptr || column == nullptr || pos == nullptr ||
        story == nullptr)
        return nullptr;
    RbOTWallColumn* element = new RbOTWallColumn;
    element->SetOwner(story);
    element->m_pColumn = column;
    // Making the name advances the counter, so the id has to be read after it to carry the same
    // number.
    element->SetName(MakeEdgeMemberName(kind));
    element->SetID(m_nNameCounter);
    element->SetWall012(first, second, web);
    element->SetWallColType(WALLCOL_OT);
    element->m_nKind = kind;
    element->m_ptPos = *pos;
    // The web sets the element's angle, and the column's extents below are measured from it.
    element->m_dAngle = DirectionByFlag(*web, webFlag);

    // Starts at zero, so an element that is not constrained keeps lc and ls of 0 on all three
    // arms. Unlike the OL element, a constructional one gets no lc under the KZ rules either.
    double s[OT_SIZE_COUNT] = {};
    s[OT_WALL0_THICK] = WallThickness(*first), s[OT_WALL0_LENGTH] = WallLength(*first);
    s[OT_WALL1_THICK] = WallThickness(*second), s[OT_WALL1_LENGTH] = WallLength(*second);
    s[OT_WEB_THICK] = WallThickness(*web), s[OT_WEB_LENGTH] = WallLength(*web);
    ColumnExtents(*column, element->m_dAngle, s[OT_COL_ALONG_WEB], s[OT_COL_ALONG_FLANGES]);
    if (kind == EDGE_CONSTRAINED) {
        int i = Intensity();
        auto rule = tall ? ColumnTwoFlangeLcGG : ColumnTwoFlangeLcKZ;
        s[OT_WALL0_LS] = s[OT_WALL1_LS] = s[OT_WEB_LS] = kArmLs;
        // Each arm's column extents along it, then across; the other arms each as length, thickness.
        s[OT_WEB_LC] = rule(grade, i, s[OT_WEB_THICK], s[OT_WEB_LENGTH], s[OT_COL_ALONG_WEB], s[OT_COL_ALONG_FLANGES],
                            s[OT_WALL0_LENGTH], s[OT_WALL0_THICK], s[OT_WALL1_LENGTH], s[OT_WALL1_THICK]);
        // For a flange the column's two extents change places compared with the web's call. The
        // arm's own wall goes in as thickness, length but the other two as length, thickness,
        // which is easy to upset when editing.
        s[OT_WALL0_LC] = rule(grade, i, s[OT_WALL0_THICK], s[OT_WALL0_LENGTH], s[OT_COL_ALONG_FLANGES],
                              s[OT_COL_ALONG_WEB], s[OT_WALL1_LENGTH], s[OT_WALL1_THICK], s[OT_WEB_LENGTH],
                              s[OT_WEB_THICK]);
        s[OT_WALL1_LC] = rule(grade, i, s[OT_WALL1_THICK], s[OT_WALL1_LENGTH], s[OT_COL_ALONG_FLANGES],
                              s[OT_COL_ALONG_WEB], s[OT_WEB_LENGTH], s[OT_WEB_THICK], s[OT_WALL0_LENGTH],
                              s[OT_WALL0_THICK]);
    }
    std::copy(s, s + OT_SIZE_COUNT, element->m_size.d);

    // With ls at 0 this is the column's area alone. A 600 by 500 column with three walls 200 thick
    // gives 300000, and a constrained element adds 3 * 300 * 200 for 480000.
    double ac = s[OT_COL_ALONG_WEB] * s[OT_COL_ALONG_FLANGES] + s[OT_WEB_LS] * s[OT_WEB_THICK] +
                s[OT_WALL1_LS] * s[OT_WALL1_THICK] + s[OT_WALL0_LS] * s[OT_WALL0_THICK];
    float asw = first->GetAswValue() + second->GetAswValue() + web->GetAswValue();
    element->m_dAs = EdgeMinAs(tall, kind, grade, ac, asw, story->IsReinforce(), element);
    // Needs the walls set on the element beforehand, since the concrete and stirrup values are
    // asked of the element and not passed in.
    element->m_dAsv = EdgeAsv(tall, kind, element->WallsMaxConcreteFc(), element->WallsMinStirrupFyv());

    RefreshWallColumn(element);
    // Added only after the refresh, so the story receives the element with its trimmed sizes and
    // final As and Asv.
    story->GetOTWallColumnArray().Add(element);
    return element;
}
