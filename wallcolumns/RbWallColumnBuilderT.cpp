// The shape builders of the T element: three wall arms in a T without a column.
#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/kit/GeUtils.h"
#include "model/members/RbWall.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/WallColumnCodeRules.h"
#include "wallcolumns/WallColumnGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

const double kHalfPi = 1.5707963267948966;
// The least ls of an arm, and the ls and lc of a constructional web.
const double kMinArmLs = 300.0;

// The first sizes of a T element and the area its first As rests on. Constrained: flange ls the
// thickness (at least 300) and lc twice the thickness, the web from the two-flange rule;
// constructional: no flange sizes, a web of 300. Any other kind: thicknesses and lengths only.
tagWALLCOL_SIZE_T TSizes(int tall, LONG kind, LONG grade, int intensity, const RbWall& a, const RbWall& b,
                         const RbWall& web, double& ac)
{
    tagWALLCOL_SIZE_T size;
    double* s = size.d;
    s[T_WALL0_THICK] = WallThickness(a);
    s[T_WALL0_LENGTH] = WallLength(a);
    s[T_WALL1_THICK] = WallThickness(b);
    s[T_WALL1_LENGTH] = WallLength(b);
    s[T_WEB_THICK] = WallThickness(web);
    s[T_WEB_LENGTH] = WallLength(web);
    ac = 0.0;
    if (kind == EDGE_CONSTRAINED) {
        s[T_WALL0_LS] = std::max(s[T_WALL0_THICK], kMinArmLs);
        s[T_WALL0_LC] = 2.0 * s[T_WALL0_THICK];
        s[T_WALL1_LS] = std::max(s[T_WALL1_THICK], kMinArmLs);
        s[T_WALL1_LC] = 2.0 * s[T_WALL1_THICK];
        // The tall-building rules shade a thick web over its thickness.
        s[T_WEB_LS] = tall ? std::max(s[T_WEB_THICK], kMinArmLs) : kMinArmLs;
        auto rule = tall ? TwoFlangeLcGG : TwoFlangeLcKZ;
        s[T_WEB_LC] = rule(grade, intensity, s[T_WEB_THICK], s[T_WEB_LENGTH], s[T_WALL0_THICK], s[T_WALL0_LENGTH],
                           s[T_WALL1_THICK], s[T_WALL1_LENGTH]);
        ac = 2.0 * s[T_WALL0_LS] * s[T_WALL0_THICK] + (s[T_WEB_LS] + s[T_WALL0_THICK]) * s[T_WEB_THICK];
    } else if (kind == EDGE_CONSTRUCTIONAL) {
        s[T_WEB_LC] = s[T_WEB_LS] = kMinArmLs;
        ac = (s[T_WALL0_THICK] + kMinArmLs) * s[T_WEB_THICK];
    }
    return size;
}

}  // namespace

RbTWallColumn* RbWallColumnBuilder::BuildTWallColumn(RbWall* w0, RbWall* w1, RbWall* w2, int f0, int f1, int f2,
                                                     LONG kind, CString storyName, CPoint2d pos, LONG grade)
{
    if (w0 == nullptr || w1 == nullptr || w2 == nullptr)
        return nullptr;
    RbStory* story = StoryNamed(storyName);
    if (story == nullptr)
        return nullptr;
    RbWall* walls[3] = {w0, w1, w2};
    const int flags[3] = {f0, f1, f2};
    double dirs[3];
    for (int i = 0; i < 3; ++i)
        dirs[i] = DirectionByFlag(*walls[i], flags[i]);
    double tol = AngleTolerance();

    // The first parallel pair are the flanges; the third wall is the web.
    const int pairs[3][3] = {{0, 1, 2}, {1, 2, 0}, {0, 2, 1}};
    const int* pair = nullptr;
    for (const int* candidate : pairs) {
        if (AngleRelation(dirs[candidate[0]], dirs[candidate[1]], tol) == 2) {
            pair = candidate;
            break;
        }
    }
    if (pair == nullptr)
        return nullptr;
    // Flange A, the one at the web's direction + 90°, becomes wall0; only the first of the pair is
    // tested, by the difference as it stands.
    int web = pair[2];
    bool firstIsA = std::fabs(dirs[pair[0]] - NormalizeAngle(dirs[web] + kHalfPi)) < tol;
    RbWall* flangeA = walls[firstIsA ? pair[0] : pair[1]];
    RbWall* flangeB = walls[firstIsA ? pair[1] : pair[0]];
    if (m_pOwner->IsTallBuilding())
        return BuildTWallColumnGG(flangeA, flangeB, walls[web], flags[web], kind, grade, &pos, story);
    return BuildTWallColumnKZ(flangeA, flangeB, walls[web], flags[web], kind, grade, &pos, story);
}

RbTWallColumn* RbWallColumnBuilder::BuildTWallColumnKZ(RbWall* flangeA, RbWall* flangeB, RbWall* web, int webFlag,
                                                       LONG kind, LONG grade, const CPoint2d* pos, RbStory* story)
{
    return BuildTWallColumnByRules(0, flangeA, flangeB, web, webFlag, kind, grade, pos, story);
}

RbTWallColumn* RbWallColumnBuilder::BuildTWallColumnGG(RbWall* flangeA, RbWall* flangeB, RbWall* web, int webFlag,
                                                       LONG kind, LONG grade, const CPoint2d* pos, RbStory* story)
{
    return BuildTWallColumnByRules(1, flangeA, flangeB, web, webFlag, kind, grade, pos, story);
}

RbTWallColumn* RbWallColumnBuilder::BuildTWallColumnByRules(int tall, RbWall* flangeA, RbWall* flangeB, RbWall* web,
                                                            int webFlag, LONG kind, LONG grade, const CPoint2d* pos,
                                                            RbStory* story)
{
    if (flangeA == nullptr || flangeB == nullptr || web == nullptr || pos == nullptr || story == nullptr)
        return nullptr;
    RbTWallColumn* element = new RbTWallColumn;
    StartElement(element, story, kind, WALLCOL_T);
    element->m_pWall0 = flangeA;
    element->m_pWall1 = flangeB;
    element->m_pWall2 = web;
    double ac;
    element->m_size = TSizes(tall, kind, grade, Intensity(), *flangeA, *flangeB, *web, ac);
    element->m_ptPos = *pos;
    element->m_nKind = kind;
    CPoint2d webFar = webFlag == 1 ? web->EndPoint() : web->StartPoint();
    element->m_dAngle = pos->AngleTo(webFar) + kHalfPi;

    // The first As and Asv, held while the host draws the outline; the refresh replaces them. The
    // rules without tall buildings take the strongest stirrups of the walls here.
    element->m_dAs = EdgeMinAs(tall, kind, grade, ac, element->WallsAsw(), story->IsReinforce(), element);
    double fyvs[3] = {WallStirrupFyv(*flangeA), WallStirrupFyv(*flangeB), WallStirrupFyv(*web)};
    double fyv = tall ? *std::min_element(fyvs, fyvs + 3) : *std::max_element(fyvs, fyvs + 3);
    element->m_dAsv = EdgeAsv(tall, kind, element->WallsMaxConcreteFc(), fyv);

    RefreshWallColumn(element);
    story->GetTWallColumnArray().Add(element);
    return element;
}
