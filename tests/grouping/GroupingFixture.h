// A small building in memory for the grouping tests: stories of beam groups (chains of spans along
// y = 0 and y = 6000 on columns), columns, reinforcement values, and the data object's merge set.
// The process-wide state of the model and of the grouping is put back after each case, and the INI
// file of the envelopes is one that does not exist unless a case writes it.
#pragma once

#include "grouping/CIniReader.h"
#include "grouping/GroupingState.h"
#include "grouping/RbMergeIterator.h"
#include "grouping/RbMergeSet.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class GroupingTest : public ::testing::Test
{
protected:
    GroupingTest()
    {
        ResetGroupingState();
        CIniReader::SetPathOverride((folder.Path() + "none.ini").c_str());
        // Section record 0: a steel section, which members without an own size refer to.
        CSectionRecord* steel = new CSectionRecord;
        steel->SetSectionName("W12");
        steel->SetMaterial("STEEL");
        steel->SetMaterialType(3);
        data.m_arSections.Add(steel);
    }
    ~GroupingTest() override
    {
        ResetGroupingState();
        ResetModelState();
    }

    RbStory* AddStory(const char* name)
    {
        RbStory* story = new RbStory(&data);
        story->SetName(name);
        const int index = data.m_arStories.Add(story);
        story->GetLevel().byNumber = static_cast<BYTE>(index + 1);
        story->GetLevel().wHeight = 3000;
        story->GetLevel().byBelow = static_cast<BYTE>(index);
        return story;
    }

    int NodeAt(double x, double y) { return data.m_mapAxisNode.Add(CPoint2d(x, y)); }

    // A span of depth × width (0 × 0: the steel record) between the nodes at two points.
    RbBeamSpan* AddSpan(RbStory& story, int id, CPoint2d a, CPoint2d b, int depth = 600, int width = 300)
    {
        RbBeamSpan* span = new RbBeamSpan;
        span->SetOwner(&story);
        span->SetID(id);
        span->SetStartNode(NodeAt(a.x, a.y));
        span->SetEndNode(NodeAt(b.x, b.y));
        span->SetSize((static_cast<DWORD>(depth) << 16) | static_cast<DWORD>(width));
        story.GetBeamSpanArray().Add(span);
        return span;
    }

    RbBeamGroup* AddGroup(RbStory& story, int id, std::vector<int> spanIds, BYTE type)
    {
        RbBeamGroup* group = new RbBeamGroup;
        group->SetOwner(&story);
        group->SetID(id);
        group->SetType(type);
        group->SetSpan(static_cast<int>(spanIds.size()));
        for (int spanId : spanIds)
            group->GetBeamIds().Add(spanId);
        story.GetBeamGroupArray().Add(group);
        return group;
    }

    // A beam group of n spans of 6000 mm along y from x0, with a 500 × 500 column at every node.
    RbBeamGroup* AddChain(RbStory& story, int groupId, double y, int spans, BYTE type = 1, int depth = 600,
                          double x0 = 0.0)
    {
        std::vector<int> ids;
        for (int k = 0; k < spans; ++k) {
            const int id = groupId * 100 + k;
            AddSpan(story, id, CPoint2d(x0 + 6000.0 * k, y), CPoint2d(x0 + 6000.0 * (k + 1), y), depth);
            ids.push_back(id);
        }
        for (int k = 0; k <= spans; ++k)
            AddColumnAt(story, x0 + 6000.0 * k, y);
        return AddGroup(story, groupId, ids, type);
    }

    // A column at the point's node unless the story has one there already.
    RbColumn* AddColumnAt(RbStory& story, double x, double y, int size = 500)
    {
        const int node = NodeAt(x, y);
        CMyArray<RbColumn*, RbColumn*>& columns = story.GetColumnArray();
        if (columns.FindIndexByID(node) >= 0)
            return columns[columns.FindIndexByID(node)];
        RbColumn* column = new RbColumn;
        column->SetOwner(&story);
        column->SetNode(node);
        column->SetName("C");
        column->SetSize((static_cast<DWORD>(size) << 16) | static_cast<DWORD>(size));
        columns.Add(column);
        return column;
    }

    // Reinforcement value i of every span of the group.
    void SetSpanRein(RbBeamGroup& group, int i, double value)
    {
        RbBeamGroup::SpanList spans;
        group.GetBeams(&spans);
        for (int k = 0; k < spans.GetSize(); ++k)
            spans[k]->SetRein(i, value);
    }

    // The names of the beam merges in array order.
    std::vector<std::string> BeamNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < set.GetBeamMergeSet().GetSize(); ++i)
            names.push_back(set.GetBeamMergeSet()[i]->GetName().c_str());
        return names;
    }

    static std::vector<std::pair<int, int>> Items(const RbMerge& merge)
    {
        std::vector<std::pair<int, int>> items;
        for (int i = 0; i < merge.Num(); ++i)
            items.push_back({merge.GetMerge(i).nFloor, merge.GetMerge(i).nID});
        return items;
    }

    TempFolder folder;
    RbDataObj data;
    RbMergeSet& set = data.GetMergeSet();
};
