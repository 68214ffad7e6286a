/*
 * Looks over the structure that the import has filled and turns what it finds into Doubtful
 * reports to the context's sink. The first check needs the story list alone; the second needs the
 * members and axis nodes too, so it belongs after the steps that add them. A model without stories
 * is reported by the first and passed over by the second. Both dereference the context's
 * pStructure, which must be set before either call.
 */
#include "import/ModelImportWarnings.h"

#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The first story of each name (without case) and how many stories bear it, in story order.
struct tagStoryName
{
    CString name;
    int count = 0;
};

std::vector<tagStoryName> StoryNames(const CMyArray<RbStory*, RbStory*>& stories)
{
    std::vector<tagStoryName> names;
    std::map<std::string, size_t> byKey;
    for (int i = 0; i < stories.GetSize(); ++i) {
        if (stories[i] == nullptr) continue;
        CString key = stories[i]->GetName();
        key.MakeUpper();
        // The map holds an index into names, and emplace leaves an existing key alone, so a
        // repeated name finds its first entry: F1, f1, F2 give {F1, 2} and {F2, 1}.
        auto found = byKey.emplace(std::string(key.c_str(), key.GetLength()), names.size());
        if (found.second) names.push_back(tagStoryName{stories[i]->GetName(), 0});
        ++names[found.first->second].count;
    }
    return names;
}

bool HasMembers(RbStory& story)
{
    return story.GetBeamSpanArray().GetSize() > 0 || story.GetColumnArray().GetSize() > 0 ||
           story.GetWallArray().GetSize() > 0 || story.GetSpandrelArray().GetSize() > 0;
}

// TRUE when the map holds no two points apart (CPoint2d equality).
bool AllNodesAtOnePlace(const RbAxisNodeMap& nodes)
{
    // Each point is compared with the first one visited. A map with no node or one node also gives
    // true, so the caller checks the count first.
    POSITION pos = nodes.GetStartPosition();
    bool first = true;
    CPoint2d place;
    while (pos != nullptr) {
        int id = 0;
        CPoint2d point;
        nodes.GetNextAssoc(pos, id, point);
        if (first) {
            place = point;
            first = false;
        } else if (!(point == place)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void WarnAboutStories(const CModelImportContext& context)
{
    const CMyArray<RbStory*, RbStory*>& stories = context.pStructure->m_arStories;
    if (stories.GetSize() == 0) {
        context.Report(ReportClass::Doubtful, "警告：表[Story Data]中除BASE外没有楼层，模型没有楼层，构件都无法导入\n");
        // With an empty list allLevel would stay true and a second warning would speak of 0
        // stories.
        return;
    }
    bool allLevel = true;
    // A null entry counts as having no height; the first story with a height ends the loop.
    for (int i = 0; i < stories.GetSize() && allLevel; ++i)
        allLevel = stories[i] == nullptr || stories[i]->GetLevel().wHeight == 0;
    if (allLevel) {
        CString text;
        text.Format("警告：表[Story Data]中全部%d个楼层的Height都为0，模型的楼层都没有高度\n", stories.GetSize());
        context.Report(ReportClass::Doubtful, text);
    }
    for (const tagStoryName& story : StoryNames(stories)) {
        if (story.count < 2) continue;
        CString text;
        text.Format("警告：表[Story Data]中有%d个楼层名为“%s”（不分大小写），按楼层名读入的构件都归入其中最低的一层\n",
                    story.count, story.name.c_str());
        context.Report(ReportClass::Doubtful, text);
    }
}

void WarnAboutEmptyModel(const CModelImportContext& context)
{
    RbStructure& structure = *context.pStructure;
    // Leaves before the node checks as well, so a model without stories gets no warning about its
    // points here.
    if (structure.m_arStories.GetSize() == 0) return;   // said after the stories step
    bool members = false;
    for (int i = 0; i < structure.m_arStories.GetSize() && !members; ++i)
        members = structure.m_arStories[i] != nullptr && HasMembers(*structure.m_arStories[i]);
    if (!members) {
        context.Report(ReportClass::Doubtful, "警告：所有楼层都没有构件（梁、柱、墙、连梁），导入的模型为空\n");
    }
    if (structure.m_mapAxisNode.GetCount() == 0) {
        context.Report(ReportClass::Doubtful, "警告：表[Point Coordinates]中没有可用的点，构件没有位置\n");
    } else if (structure.m_mapAxisNode.GetCount() > 1 && AllNodesAtOnePlace(structure.m_mapAxisNode)) {
        context.Report(ReportClass::Doubtful, "警告：表[Point Coordinates]中所有的点都在同一位置，构件长度都为零，墙都被舍去\n");
    }
}
