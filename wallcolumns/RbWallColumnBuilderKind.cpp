// The edge-member kind of a junction: constrained in the bottom reinforced region (and the story
// above it) for walls of grade I and II, constructional elsewhere.
#include "wallcolumns/RbWallColumnBuilder.h"

#include "model/kit/SeisGrade.h"
#include "model/structure/RbDataObj.h"
#include "wallcolumns/RbWallColumn.h"
#include "wallcolumns/WallColumnSeisGrade.h"

namespace {

enum { kGradeI = 1, kGradeII = 2 };
// Structure types set by the import.
enum { kWithTransferStory = 1, kWithoutTransferStory = 2 };

// The axial compression ratio up to which a grade I or II wall needs no constrained member; -1.0
// for a combination without one.
double AxialRatioLimit(int grade, int intensity)
{
    if (grade == kGradeI && intensity == 8)
        return 0.2;
    if (grade == kGradeI && intensity == 9)
        return 0.1;
    if (grade == kGradeII)
        return 0.3;
    return -1.0;
}

}  // namespace

CString RbWallColumnBuilder::MaxSeisGradeOfWallList(RbWall** walls, LONG count)
{
    CArray<RbWall*, RbWall*> list;
    for (LONG i = 0; walls != nullptr && i < count; ++i)
        list.Add(walls[i]);
    return MaxSeisGradeOfWalls(list);
}

double RbWallColumnBuilder::EdgeAxialRatio(CString grade, int intensity)
{
    double limit = AxialRatioLimit(SeisGradeIndex(grade), intensity);
    return limit < 0.0 ? -1.0 : limit + 1.0;
}

// The reinforce stories, and the one story right above the highest of them.
bool RbWallColumnBuilder::IsBottomRegion(const CString& storyName) const
{
    if (m_pOwner == nullptr)
        return false;
    if (m_pOwner->IsReinforceStory(storyName))
        return true;
    LONG above = m_pOwner->GetMaxReinforceStoryIndex() + 1;
    if (above < 0 || above > m_pOwner->m_arStories.GetSize() - 1)
        return false;
    RbStory* story = m_pOwner->m_arStories[above];
    return story != nullptr && _mbsicmp(story->GetName(), storyName) == 0;
}

LONG RbWallColumnBuilder::DecideEdgeMemberKind(int tallFlag, CString grade, int intensity, CString storyName)
{
    bool bottom = IsBottomRegion(storyName);
    int index = SeisGradeIndex(grade);
    bool severe = index == kGradeI || index == kGradeII;
    LONG type = m_pOwner != nullptr ? m_pOwner->GetStructType() : 0;
    if (tallFlag != 0 || type == kWithTransferStory)
        return bottom && severe ? EDGE_CONSTRAINED : EDGE_CONSTRUCTIONAL;
    if (type != kWithoutTransferStory)
        return -1;
    bool tested = (index == kGradeI && (intensity == 8 || intensity == 9)) || index == kGradeII;
    if (!tested)
        return EDGE_CONSTRUCTIONAL;
    if (EdgeAxialRatio(grade, intensity) <= AxialRatioLimit(index, intensity))
        return EDGE_CONSTRUCTIONAL;
    return bottom ? EDGE_CONSTRAINED : EDGE_CONSTRUCTIONAL;
}
