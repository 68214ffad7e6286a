// The data object's generation pass: a story's boundary elements built by the generator, then
// grouped where they overlap.
#include "model/structure/RbDataObj.h"

#include "model/structure/RbStory.h"
#include "wallcolumns/RbWallColumnBuilder.h"

LONG RbDataObj::GetWallColSpanData(int storyIndex, int withGroups)
{
    RbStory* story = StoryAt(storyIndex);
    if (story == nullptr)
        return 0;
    LONG result = 0;
    if (story->GetFlag() & STORY_WALLCOL_BUILD_PENDING) {
        // A story that still holds numbered elements or groups is numbered on above them.
        RbWallColumnBuilder builder(this, story->GetHighestWallColNumber());
        builder.BuildStoryWallColumns(story);
        story->ResetSetFlag(STORY_WALLCOL_BUILD_PENDING, STORY_WALLCOL_BUILT);
        result = 1;
    }
    if (withGroups == 0)
        return result;
    LONG firstGroupId = story->GetWallColSize();
    if ((story->GetFlag() & STORY_WALLCOL_GROUP_PENDING) == 0)
        return result;
    story->OverlappedWallCol(firstGroupId);
    story->ResetSetFlag(STORY_WALLCOL_GROUP_PENDING, STORY_WALLCOL_GROUPED);
    return 2;
}
