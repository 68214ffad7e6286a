// One story with nodes, columns, walls, beam spans and beam groups, for the tests of beam groups and
// their supports. The standard layout: a three-span chain 1 -> 2 -> 3 -> 4 along y = 0 (spans 11,
// 12, 13, group 1), a column at node 1, a wall along the beam beyond node 4, and a second group.
#pragma once

#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSustain.h"
#include "model/members/RbColumn.h"
#include "model/members/RbWall.h"
#include "model/structure/RbModelState.h"
#include "tests/model/BeamSpanFixture.h"

#include <vector>

// Adds supports and groups to the one story of the base fixture. Nodes come first, because walls
// copy their end points from the node map; spans, columns, walls and groups then refer to nodes
// and spans by id. The lookups and list helpers below read the state back after the code under
// test has changed it.
class BeamGroupFixture : public BeamSpanFixture
{
protected:
    // The model state is shared by the whole process, so it is reset before and after a test; no
    // test then sees settings left by another.
    BeamGroupFixture() { ResetModelState(); }
    ~BeamGroupFixture() override { ResetModelState(); }

    // The id is chosen by the caller and lastNode is not advanced. Node() counts on from lastNode,
    // so a test that uses both must keep their ids apart.
    int NodeAt(int id, double x, double y)
    {
        structure.m_mapAxisNode.SetAt(id, CPoint2d(x, y));
        return id;
    }

    RbColumn* AddColumn(int node, int sizeX, int sizeY = 0, RbStory* in = nullptr)
    {
        RbColumn* column = new RbColumn;
        column->SetOwner(in != nullptr ? in : story.get());
        column->SetNode(node);
        // The size is packed with sizeY in the high word and sizeX in the low one: 400 by 600
        // gives 600 * 65536 + 400 = 39322000. sizeX must fit in 16 bits, or it would spill into
        // sizeY.
        column->SetSize((static_cast<DWORD>(sizeY) << 16) | static_cast<DWORD>(sizeX));
        (in != nullptr ? in : story.get())->GetColumnArray().Add(column);
        return column;
    }

    RbWall* AddWall(int start, int end, int thickness, RbStory* in = nullptr)
    {
        RbWall* wall = new RbWall;
        wall->SetOwner(in != nullptr ? in : story.get());
        wall->SetWallData(start, end, thickness);
        // Both nodes must already be in the map, since the end points are filled from it here.
        structure.m_mapAxisNode.GetPointOfId(start, &wall->m_ptStart);
        structure.m_mapAxisNode.GetPointOfId(end, &wall->m_ptEnd);
        (in != nullptr ? in : story.get())->GetWallArray().Add(wall);
        return wall;
    }

    RbBeamGroup* AddGroup(int id, std::vector<int> spanIds, BYTE type = 1, RbStory* in = nullptr)
    {
        RbBeamGroup* group = new RbBeamGroup;
        group->SetOwner(in != nullptr ? in : story.get());
        group->SetID(id);
        group->SetType(type);
        // The span count is taken from the id list, so the two agree at the start. The ids are
        // stored in the given order and are not checked against the story's spans.
        group->SetSpan(static_cast<int>(spanIds.size()));
        for (int spanId : spanIds)
            group->GetBeamIds().Add(spanId);
        (in != nullptr ? in : story.get())->GetBeamGroupArray().Add(group);
        return group;
    }

    // The standard layout; returns the chain's group.
    RbBeamGroup* StandardStory()
    {
        // Nodes 1 to 4 stand at x = 0, 6000, 12000 and 18000. Node 5 at 21000 makes the wall 3000
        // long, and node 6 lets span 21 leave the chain at node 2 at a right angle.
        for (int i = 1; i <= 4; ++i)
            NodeAt(i, 6000.0 * (i - 1), 0.0);
        NodeAt(5, 21000.0, 0.0);
        NodeAt(6, 6000.0, 6000.0);
        AddSpan("B11", 11, 1, 2);
        AddSpan("B12", 12, 2, 3);
        AddSpan("B13", 13, 3, 4);
        AddSpan("B21", 21, 2, 6);
        AddColumn(1, 400, 400);
        AddWall(4, 5, 200);
        RbBeamGroup* chain = AddGroup(1, {11, 12, 13});
        AddGroup(2, {21}, 2);
        return chain;
    }

    // Searches the fixture's own story only; an id that is gone gives null, so a test can check
    // that a span was removed.
    RbBeamSpan* Span(int id)
    {
        CMyArray<RbBeamSpan*, RbBeamSpan*>& spans = story->GetBeamSpanArray();
        int index = spans.FindIndexByID(id);
        return index >= 0 ? spans[index] : nullptr;
    }

    RbBeamGroup* Group(int id)
    {
        CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = story->GetBeamGroupArray();
        int index = groups.FindIndexByID(id);
        return index >= 0 ? groups[index] : nullptr;
    }

    // Returns a copy in stored order, which can be compared with a plain list and does not follow
    // later changes to the group.
    static std::vector<int> Ids(const RbBeamGroup& group)
    {
        std::vector<int> ids;
        for (int k = 0; k < group.GetBeamIds().GetSize(); ++k)
            ids.push_back(group.GetBeamIds()[k]);
        return ids;
    }

    std::vector<int> GroupIds()
    {
        std::vector<int> ids;
        for (int k = 0; k < story->GetBeamGroupArray().GetSize(); ++k)
            ids.push_back(story->GetBeamGroupArray()[k]->GetID());
        return ids;
    }

    std::vector<std::string> SpanNames()
    {
        std::vector<std::string> names;
        for (int k = 0; k < story->GetBeamSpanArray().GetSize(); ++k)
            names.push_back(story->GetBeamSpanArray()[k]->GetName().c_str());
        return names;
    }

    static std::vector<std::pair<int, int>> PieceNodes(const RbBeamSpan& span)
    {
        std::vector<std::pair<int, int>> nodes;
        // A span without a container gives an empty list, as the null test stops the loop before
        // its first pass.
        RbBeamElements* c = Container(span);
        for (int i = 0; c != nullptr && i < c->GetPieces().GetSize(); ++i)
            nodes.push_back({c->GetPieces()[i]->GetStartNode(), c->GetPieces()[i]->GetEndNode()});
        return nodes;
    }
};
