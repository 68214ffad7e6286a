/*
 * Finds the places in a story where walls meet and chooses the boundary element for each.
 * BuildStoryWallColumns takes the columns first and the remaining wall ends after them; the shared
 * list of handled points keeps an end held by a column from being built again. Each junction's
 * walls pass through BuildJunction, which settles grade and kind, to the Form methods, which
 * choose a shape by wall count, angles and the presence of a column. New elements draw their
 * numbers from m_nNameCounter, and RefreshWallColumn brings outline, sizes and reinforcement into
 * step.
 */
#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/kit/GeUtils.h"
#include "model/kit/SeisGrade.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/CNotification.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbWallColumn.h"
#include "wallcolumns/WallColumnOutline.h"

namespace {

// Two wall ends closer than this on both axes are one handled place.
const double kHandledPointTol = 0.000001;

// These values must match what AngleRelation returns, since its result is compared with them
// directly.
enum { kUnrelated = 0, kSquare = 1, kParallel = 2 };

double WallDirection(RbWall& wall)
{
    // The direction runs from start to end whichever end lies at the junction, so EndFlag is
    // needed as well to tell which way the wall leads away.
    return NormalizeAngle(LineAngle(wall.StartPoint(), wall.EndPoint(), 1));
}

bool IsHandled(const RbWallColumnBuilder::PointList& handled, const CPoint2d& pt)
{
    for (int i = 0; i < handled.GetSize(); ++i) {
        if (handled[i].IsEqual(pt, kHandledPointTol))
            return true;
    }
    return false;
}

// 1 when the wall's start point lies at the junction, 2 when its end point does. At a column the
// wall's end inside the column is the one at the junction, though it may lie off the column's node.
int EndFlag(RbWall& wall, const CPoint2d& pos, RbColumn* column)
{
    CPoint2d start = wall.StartPoint();
    if (start == pos)
        return 1;
    if (column != nullptr && column->PtInPolygon(start) && !column->PtInPolygon(wall.EndPoint()))
        return 1;
    // Also the answer when both ends lie inside the column and the start is not exactly at pos.
    // The end point itself is not tested, so callers must pass only walls that touch the junction.
    return 2;
}

}  // namespace

RbWallColumnBuilder::RbWallColumnBuilder(RbDataObj* owner, int nameCounter)
    : m_pOwner(owner), m_nNameCounter(nameCounter)
{
}

// ---------------------------------------------------------------------------------------------
// Finding the junctions

LONG RbWallColumnBuilder::BuildStoryWallColumns(RbStory* story)
{
    // The value returned is the last number given out, not the number of elements built in this
    // story.
    if (story == nullptr)
        return m_nNameCounter;
    PointList handled;
    CMyArray<RbColumn*, RbColumn*>& columns = story->GetColumnArray();
    for (int i = 0; i < columns.GetSize(); ++i)
        RebuildWallColumnsAtColumn(story, columns[i], &handled);
    CMyArray<RbWall*, RbWall*>& walls = story->GetWallsForReifBriefArray();
    for (int i = 0; i < walls.GetSize(); ++i) {
        if (walls[i] == nullptr)
            continue;
        for (const CPoint2d& end : {walls[i]->StartPoint(), walls[i]->EndPoint()}) {
            if (IsHandled(handled, end))
                continue;
            // Marked before the build and whatever its result, so a place that yields no element
            // is not tried again for the next wall ending there.
            handled.Add(end);
            RebuildWallColumns(story, end);
        }
    }
    return m_nNameCounter;
}

RbWallColumn* RbWallColumnBuilder::RebuildWallColumnsAtColumn(RbStory* story, RbColumn* column, PointList* handled)
{
    if (story == nullptr || column == nullptr)
        return nullptr;
    WallList taken;
    CMyArray<RbWall*, RbWall*>& walls = story->GetWallsForReifBriefArray();
    CPoint2d centre;
    double radius = 0.0;
    const bool bounded = column->GetOutlineBound(centre, radius);
    auto holds = [&](const CPoint2d& p) {
        // The distance to the centre rules out far points before the polygon test is made. A
        // column without a bound holds no point, and so takes no walls.
        return bounded && centre.DistanceTo(p) <= radius && column->PtInPolygon(p) != 0;
    };
    for (int i = 0; i < walls.GetSize(); ++i) {
        RbWall* wall = walls[i];
        if (wall == nullptr)
            continue;
        CPoint2d start = wall->StartPoint(), end = wall->EndPoint();
        const CPoint2d* inside = holds(start) ? &start : holds(end) ? &end : nullptr;
        if (inside == nullptr)
            continue;
        taken.Add(wall);
        // The wall's own end is recorded, not the column's node, because the wall pass looks up
        // wall ends and these may lie off the node. When both ends are inside, only the start is
        // recorded.
        if (handled != nullptr)
            handled->Add(*inside);
    }
    CPoint2d node;
    // The junction is placed at the column's node, found by the column's ID. The ends are already
    // marked by now, so a missing node also keeps the wall pass away from them.
    if (taken.GetSize() == 0 || m_pOwner == nullptr || !m_pOwner->m_mapAxisNode.GetPointOfId(column->GetID(), &node))
        return nullptr;
    return BuildJunction(story, taken, column, node);
}

RbWallColumn* RbWallColumnBuilder::RebuildWallColumns(RbStory* story, CPoint2d point)
{
    if (story == nullptr || m_pOwner == nullptr)
        return nullptr;
    WallList taken;
    CMyArray<RbWall*, RbWall*>& walls = story->GetWallsForReifBriefArray();
    for (int i = 0; i < walls.GetSize(); ++i) {
        RbWall* wall = walls[i];
        if (wall != nullptr && (wall->StartPoint() == point || wall->EndPoint() == point))
            taken.Add(wall);
    }
    if (taken.GetSize() == 0)
        return nullptr;
    // With a null column, FormWallColumns turns to the Rect builder for one wall, L for two square
    // walls and T for three.
    return BuildJunction(story, taken, nullptr, point);
}

RbWallColumn* RbWallColumnBuilder::BuildJunction(RbStory* story, WallList& walls, RbColumn* column, CPoint2d pos)
{
    CString grade = MaxSeisGradeOfWallList(walls.GetData(), walls.GetSize());
    LONG gradeIndex = SeisGradeIndex(grade);
    // The grade is the most severe among the walls, so one seismic wall is enough to go on; index
    // 0 means that none of them is seismic.
    if (gradeIndex == 0) {
        ReportNonSeismicJunction(walls);
        return nullptr;
    }
    // m_pOwner is used without a test here; both callers have already returned when it is null.
    LONG kind = DecideEdgeMemberKind(m_pOwner->IsTallBuilding(), grade, Intensity(), story->GetName());
    // The plain shapes need walls that are all parallel or square to one another. Walls at 0°, 90°
    // and 0° count 3 of 3 and pass; at 0°, 45° and 90° the middle one drops out, 2 of 3, and the
    // cross-wall path is taken.
    if (CountAlignedWalls(walls.GetData(), walls.GetSize()) == walls.GetSize())
        return FormWallColumns(walls, column, &pos, kind, gradeIndex, story);
    return FormCrossWallColumns(walls, column, &pos, kind, gradeIndex, story);
}

void RbWallColumnBuilder::ReportNonSeismicJunction(const WallList& walls)
{
    CString text;
    for (int i = 0; i < walls.GetSize(); ++i) {
        if (!text.IsEmpty())
            text += ";";
        text += walls[i]->GetName();
        text += "的抗震等级为：";
        text += walls[i]->GetSeisGrade();
    }
    text += "。 所有墙肢都不参与抗震，不能形成边缘构件。";
    // Not seismic, the walls need no boundary element: the model leaves it out on purpose.
    SendReport(m_pOwner != nullptr ? m_pOwner->getNotification() : nullptr, ReportClass::Note, text);
}

// ---------------------------------------------------------------------------------------------
// Choosing the shape

LONG RbWallColumnBuilder::CountAlignedWalls(RbWall** walls, LONG count)
{
    if (walls == nullptr || count <= 0 || walls[0] == nullptr)
        return 0;
    WallList copy, out;
    for (LONG i = 0; i < count; ++i)
        copy.Add(walls[i]);
    return CollectAlignedWalls(walls[0], copy, out);
}

LONG RbWallColumnBuilder::CollectAlignedWalls(RbWall* first, WallList& walls, WallList& out)
{
    out.RemoveAll();
    out.Add(first);
    double tol = AngleTolerance();
    for (int i = 0; i < walls.GetSize(); ++i) {
        RbWall* wall = walls[i];
        // first is already in out and stands in walls too; skipping its name keeps it from being
        // counted twice. The comparison is case-sensitive.
        if (wall == nullptr || _mbscmp(wall->GetName(), first->GetName()) == 0)
            continue;
        double angle = WallDirection(*wall);
        bool aligned = true;
        // A wall must fit each wall accepted so far, not just first, so small deviations cannot
        // add up. With a tolerance of 1°, walls at 45°, 45.8° and 44.2° count 2: the last fits the
        // first but is 1.6° from the second.
        for (int j = 0, n = out.GetSize(); j < n && aligned; ++j)
            aligned = AngleRelation(WallDirection(*out[j]), angle, tol) != kUnrelated;
        if (aligned)
            out.Add(wall);
    }
    return out.GetSize();
}

RbWallColumn* RbWallColumnBuilder::FormWallColumns(WallList& walls, RbColumn* column, CPoint2d* pos, LONG kind,
                                                   LONG grade, RbStory* story)
{
    if (pos == nullptr || story == nullptr)
        return nullptr;
    CString storyName = story->GetName();
    double tol = AngleTolerance();
    switch (walls.GetSize()) {
    case 1: {
        RbWall* w0 = walls[0];
        int f0 = EndFlag(*w0, *pos, column);
        // With a column at 30°, a wall at 120° is square to it and takes the One shape. A wall at
        // 75° is neither parallel nor square and takes Rect, as does a wall without a column.
        if (column != nullptr && AngleRelation(column->GetAngle(), WallDirection(*w0), tol) != kUnrelated)
            return BuildOneWallColumn(w0, column, f0, kind, storyName, *pos, grade);
        return BuildRectWallColumn(f0, w0, kind, storyName, *pos, grade);
    }
    case 2: {
        RbWall* w0 = walls[0];
        RbWall* w1 = walls[1];
        int f0 = EndFlag(*w0, *pos, column), f1 = EndFlag(*w1, *pos, column);
        int relation = AngleRelation(WallDirection(*w0), WallDirection(*w1), tol);
        if (relation == kSquare && column != nullptr)
            return BuildOLWallColumn(w0, w1, f0, f1, column, kind, storyName, *pos, grade);
        if (relation == kSquare)
            return BuildLWallColumn(w0, w1, f0, f1, kind, storyName, *pos, grade);
        // Two parallel walls pass the alignment test but make no corner, so they leave the L and
        // OL shapes here.
        return FormCrossWallColumns(walls, column, pos, kind, grade, story);
    }
    case 3:
        return FormThreeWallColumn(walls, column, pos, kind, grade, story);
    default:   // a lone point or a cross of four or more walls: no shape of the model
        return nullptr;
    }
}

RbWallColumn* RbWallColumnBuilder::FormThreeWallColumn(WallList& walls, RbColumn* column, CPoint2d* pos, LONG kind,
                                                       LONG grade, RbStory* story)
{
    RbWall* w0 = walls[0];
    RbWall* w1 = walls[1];
    RbWall* w2 = walls[2];
    double a0 = WallDirection(*w0), a1 = WallDirection(*w1), a2 = WallDirection(*w2), tol = AngleTolerance();
    auto parallel = [tol](double a, double b) { return AngleRelation(a, b, tol) == kParallel; };
    auto square = [tol](double a, double b) { return AngleRelation(a, b, tol) == kSquare; };
    // Two walls must be parallel and the third square to one of them; each clause tries another
    // pair. At 0°, 90° and 0° the first fails on a0 and a1, and the second holds with w1 as the
    // web. Three parallel walls satisfy none.
    bool tee = (parallel(a0, a1) && square(a2, a1)) || (parallel(a0, a2) && square(a2, a1)) ||
               (parallel(a1, a2) && square(a0, a1));
    if (!tee)
        return nullptr;
    int f0 = EndFlag(*w0, *pos, column), f1 = EndFlag(*w1, *pos, column), f2 = EndFlag(*w2, *pos, column);
    // The walls go on in list order with their end flags; which pair matched above is not passed
    // along.
    if (column != nullptr)
        return BuildOTWallColumn(w0, w1, w2, f0, f1, f2, column, kind, story->GetName(), *pos, grade);
    return BuildTWallColumn(w0, w1, w2, f0, f1, f2, kind, story->GetName(), *pos, grade);
}

// ---------------------------------------------------------------------------------------------
// Names and refresh

CString RbWallColumnBuilder::MakeEdgeMemberName(LONG kind)
{
    // Raised before use and shared by both kinds: from 4, a constrained element gets number 5 and
    // a constructional one after it 6.
    ++m_nNameCounter;
    CString name;
    name.Format(kind == EDGE_CONSTRAINED ? "YAZ<%d>" : "GAZ<%d>", static_cast<int>(m_nNameCounter));
    return name;
}

void RbWallColumnBuilder::StartElement(RbWallColumn* element, RbStory* story, LONG kind, LONG type)
{
    // The owner leads to the structure and its outline procedure; without it RecalVertext would
    // leave the outline empty.
    element->SetOwner(story);
    element->SetName(MakeEdgeMemberName(kind));
    // Must come after MakeEdgeMemberName, which raises the counter; set earlier, the ID would be
    // one below the number in the name.
    element->SetID(m_nNameCounter);
    element->SetWallColType(type);
}

void RbWallColumnBuilder::RefreshWallColumn(RbWallColumn* element)
{
    if (element == nullptr)
        return;
    DrawOutline(element);
    // Sizes are trimmed against the outline, so one has to be drawn beforehand. Trimming can make
    // it stale, hence the second drawing before As and Asv are computed.
    element->RecalcSize();
    element->GetOutLineVetext().RemoveAll();
    DrawOutline(element);
    element->CalcAs();
    element->CalcAsv();
}

void RbWallColumnBuilder::DrawOutline(RbWallColumn* element)
{
    tagWALLCOL_OFFSETS block;
    FillWallOffsetBlock(element, &block);
    WALLCOL_OUTLINE_PROC draw = OutlineProcedureOf(m_pOwner);
    if (draw != nullptr)
        draw(element, &element->GetOutLineVetext(), &block);
}

double RbWallColumnBuilder::AngleTolerance() const
{
    return AngleToleranceRadians();
}

int RbWallColumnBuilder::Intensity() const
{
    const COptions* options = m_pOwner != nullptr ? m_pOwner->GetOptions() : nullptr;
    // Without an owner or options the answer is 0xFF, which BuildJunction hands to
    // DecideEdgeMemberKind like any other intensity.
    return options != nullptr ? options->m_byIntensity : 0xFF;
}

RbStory* RbWallColumnBuilder::StoryNamed(const CString& name) const
{
    if (m_pOwner == nullptr)
        return nullptr;
    LONG index = m_pOwner->GetStoryIndexByName(name);
    // kNoStory is tested before indexing, so an unknown name gives null instead of a read outside
    // m_arStories.
    return index == RbStructure::kNoStory ? nullptr : m_pOwner->m_arStories[index];
}
