// The shape builders of the L element: two walls at a right angle without a column.
#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns two walls that meet at a right angle into one L element in the story's L array.
// BuildLWallColumn finds the story, settles which wall is wall0 and picks the rule set; the KZ and
// GG forms only pass that choice on as 0 or 1, and BuildLWallColumnByRules does the work for both.
// Walls and sizes go onto the element before As and Asv are worked out from them, and the element
// joins the story only after its refresh.
const double kHalfPi = 1.5707963267948966;
// The least ls of an arm.
const double kMinArmLs = 300.0;

// The first sizes of an L element by its kind: constrained arms from the flanged-wall rule,
// constructional arms 300; any other kind none at all.
tagWALLCOL_SIZE_L LSizes(int tall, LONG kind, LONG grade, int intensity, const RbWall& wall0, const RbWall& wall1)
{
    tagWALLCOL_SIZE_L size;
    double* s = size.d;
    if (kind != EDGE_CONSTRAINED && kind != EDGE_CONSTRUCTIONAL)
        return size;
    s[L_WALL0_THICK] = WallThickness(wall0);
    s[L_WALL0_LENGTH] = WallLength(wall0);
    s[L_WALL1_THICK] = WallThickness(wall1);
    s[L_WALL1_LENGTH] = WallLength(wall1);
    if (kind == EDGE_CONSTRAINED) {
        auto lc = tall ? FlangeLcGG : FlangeLcKZ;
        // Each arm passes its own wall's thickness and length first and the other wall's after
        // them, so the second call mirrors the first.
        s[L_WALL0_LC] = lc(grade, intensity, s[L_WALL0_THICK], s[L_WALL0_LENGTH], s[L_WALL1_THICK], s[L_WALL1_LENGTH]);
        s[L_WALL1_LC] = lc(grade, intensity, s[L_WALL1_THICK], s[L_WALL1_LENGTH], s[L_WALL0_THICK], s[L_WALL0_LENGTH]);
        // A wall 200 thick gets an ls of 300, one 350 thick an ls of 350.
        s[L_WALL0_LS] = std::max(s[L_WALL0_THICK], kMinArmLs);
        s[L_WALL1_LS] = std::max(s[L_WALL1_THICK], kMinArmLs);
    } else {
        s[L_WALL0_LS] = s[L_WALL0_LC] = s[L_WALL1_LC] = s[L_WALL1_LS] = kMinArmLs;
    }
    return size;
}

}  // namespace

RbLWallColumn* RbWallColumnBuilder::BuildLWallColumn(RbWall* a, RbWall* b, int flagA, int flagB, LONG kind,
                                                     CString storyName, CPoint2d pos, LONG grade)
{
    if (a == nullptr || b == nullptr)
        return nullptr;
    RbStory* story = StoryNamed(storyName);
    if (story == nullptr)
        return nullptr;
    double dirA = DirectionByFlag(*a, flagA), dirB = DirectionByFlag(*b, flagB);
    // wall1 lies at wall0's direction + 90°; the difference is taken as it stands, not modulo a turn.
    bool aFirst = std::fabs(NormalizeAngle(dirA + kHalfPi) - dirB) < AngleTolerance();
    // With dirA 0 and dirB pi/2 the difference is 0 and a becomes wall0; with the directions
    // exchanged it is pi and b does. The second result also covers a pair that fails the test for
    // another reason, so the walls must already be perpendicular on entry.
    RbWall* wall0 = aFirst ? a : b;
    RbWall* wall1 = aFirst ? b : a;
    int flag1 = aFirst ? flagB : flagA;
    if (m_pOwner->IsTallBuilding())
        return BuildLWallColumnGG(wall0, wall1, grade, kind, &pos, flag1, story);
    // Here grade comes before kind, while the OL and OT builders take kind first; both are LONG,
    // so a mix-up would compile.
    return BuildLWallColumnKZ(wall0, wall1, grade, kind, &pos, flag1, story);
}

RbLWallColumn* RbWallColumnBuilder::BuildLWallColumnKZ(RbWall* wall0, RbWall* wall1, LONG grade, LONG kind,
                                                       const CPoint2d* pos, int flag1, RbStory* story)
{
    return BuildLWallColumnByRules(0, wall0, wall1, grade, kind, pos, flag1, story);
}

RbLWallColumn* RbWallColumnBuilder::BuildLWallColumnGG(RbWall* wall0, RbWall* wall1, LONG grade, LONG kind,
                                                       const CPoint2d* pos, int flag1, RbStory* story)
{
    return BuildLWallColumnByRules(1, wall0, wall1, grade, kind, pos, flag1, story);
}

RbLWallColumn* RbWallColumnBuilder::BuildLWallColumnByRules(int tall, RbWall* wall0, RbWall* wall1, LONG grade,
                                                            LONG kind, const CPoint2d* pos, int flag1,
                                                            RbStory* story)
{
    if (wall0 == nullptr || wall1 == nullptr || pos == nullptr || story == nullptr)
        return nullptr;
    RbLWallColumn* element = new RbLWallColumn;
    StartElement(element, story, kind, WALLCOL_L);
    element->m_pWall0 = wall0;
    element->m_pWall1 = wall1;
    element->m_size = LSizes(tall, kind, grade, Intensity(), *wall0, *wall1);
    element->m_ptPos = *pos;
    element->m_nKind = kind;
    // wall1 lies a quarter turn past wall0, so this angle points opposite to wall0: wall0 at 0 and
    // wall1 at pi/2 give pi. The sum is not normalized and can pass 2*pi.
    element->m_dAngle = DirectionByFlag(*wall1, flag1) + kHalfPi;

    // The first As and Asv, held while the host draws the outline; the refresh replaces them.
    const double* s = element->m_size.d;
    // The two arms by their lc, plus the corner where the walls cross. A constructional element of
    // two walls 200 thick gives 60000 + 60000 + 40000 = 160000.
    double ac = s[L_WALL1_LC] * s[L_WALL1_THICK] + s[L_WALL0_LC] * s[L_WALL0_THICK] +
                s[L_WALL0_THICK] * s[L_WALL1_THICK];
    element->m_dAs = EdgeMinAs(tall, kind, grade, ac, element->WallsAsw(), story->IsReinforce(), element);
    element->m_dAsv = element->WallsAsv(tall);

    RefreshWallColumn(element);
    story->GetLWallColumnArray().Add(element);
    return element;
}
